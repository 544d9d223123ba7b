#include "content/services/server_hook.h"

#include "backend/player/server_interface.h"

namespace content {

void BuildServerHook(VXServer::ServerInterface& hook) {
    // Both groups play the same game, which shows how far two groups differ by chance alone.
    hook.m_clientAB.m_clientABTests = {{.m_trevantID = "baseline", .m_groups = {{"baseline_a", 1}, {"baseline_b", 1}}}};
}

} // namespace content
