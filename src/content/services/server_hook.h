#pragma once

namespace VXServer {
class ServerInterface;
}

namespace content {

/// Gives the hook the force-upgrade pop-up and the list of A/B tests.
void BuildServerHook(VXServer::ServerInterface& hook);

} // namespace content
