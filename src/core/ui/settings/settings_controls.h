#pragma once

#include <string>

#include "core/ui/ui_animator.h"

namespace VXUserInterface {

/// Opens the settings pop-up.
class SettingsButton : public engine::Component {
public:
    void OnPress();
};

/// Opens the publisher's link, and hides itself when the settings have none.
class PublishButton : public engine::Component {
public:
    static std::string GetURL();
    void OnPublishPressed();

private:
    void OnStart() override;
};

/// One in a scene gives every button a click.
class AudioAutoButton : public engine::Component {
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

private:
    void OnLateFrame() override;
};

/// Shows on a toggle whether the remote settings have sound switched on.
class AudioEnabledChecker : public engine::Component {
public:
    static bool CheckIsEnabled();

    engine::Ref<VXCore::UIAnimator> m_soundUiAnimator;

private:
    void OnCreate() override;
};

} // namespace VXUserInterface
