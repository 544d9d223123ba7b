/*
 * Hands out the manager pointer itself; callers must check for null.
 */
#pragma once

namespace VXGDPR {
class GDPRManager;
}

namespace VXCore {

struct GDPRAccess {
    VXGDPR::GDPRManager* m_gdprManager = nullptr;
};

} // namespace VXCore
