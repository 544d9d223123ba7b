#pragma once

#include "core/ui/pop_up_base.h"

namespace VXCore {

/// Stays up until the device is online again.
class PopUpForceConnection : public PopUpBase {
public:
    bool AllowHardBackButtonPress() const override { return false; }

private:
    static constexpr float CHECK_TIME = 1;

    void OnFrame() override;

    float m_timer = CHECK_TIME;
};

} // namespace VXCore
