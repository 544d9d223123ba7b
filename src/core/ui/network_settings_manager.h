#pragma once

#include "core/ui/core_ui.h"

namespace VXCore {

class NetworkSettings {
public:
    /// True when the device reports no way to the internet.
    bool IsAirplaneMode() const;
};

/// The connection gate: decides whether the player may fight while offline.
class NetworkSettingsManager {
public:
    /// The hook must outlive this.
    void Initialise(CoreUI::IDelegate* del) { m_delegate = del; }
    const NetworkSettings& Settings() const { return m_settings; }
    bool IsInAirplaneMode() const { return m_settings.IsAirplaneMode(); }
    /// When it refuses, it shows the force-connection pop-up, which calls `closeCallback` once back online.
    bool CheckCanPlay(engine::Action closeCallback = {});

private:
    NetworkSettings m_settings;
    CoreUI::IDelegate* m_delegate = nullptr;
};

} // namespace VXCore
