#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace VXCore {

/// Turns the operating system's notices into events.
class AppDelegateLoudspeaker : public engine::Component {
public:
    /// With the token.
    static inline engine::Event<const std::string&> RegisteredForRemoteNotifications;
    static inline engine::Event<> FailedToRegisterForRemoteNotifications;
    /// With the payload.
    static inline engine::Event<const std::string&> ReceivedRemoteNotification;
    static inline engine::Event<> ReceivedLocalNotification;
    static inline engine::Event<const std::string&> OpenURL;
    static inline engine::Event<> ReceivedMemoryWarning;
    static inline engine::Event<> SignificantTimeChange;
    static inline engine::Event<> WillChangeStatusBarFrame;
    static inline engine::Event<> WillChangeStatusBarOrientation;
    static inline engine::Event<> ApplicationDidFinishLaunching;
    static inline engine::Event<> ApplicationDidBecomeActive;
    static inline engine::Event<> ApplicationWillResignActive;
    static inline engine::Event<> ApplicationWillTerminate;
    static inline engine::Event<> ApplicationReadyToRecieveMessages;

    /// Tells the platform that it may start calling the entry points.
    void SetReadyForMessages();
    static void SendReadyToRecieveMessagesEvent() { ApplicationReadyToRecieveMessages.Raise(); }
    static const char* AndroidCls();

    // The platform calls these by name.
    void _BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification(const std::string& token) {
        RegisteredForRemoteNotifications.Raise(token);
    }
    void _BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification() {
        FailedToRegisterForRemoteNotifications.Raise();
    }
    void _BroadcastUIApplicationDidReceiveRemoteNotificationNotification(const std::string& payload) {
        ReceivedRemoteNotification.Raise(payload);
    }
    void _BroadcastUIApplicationDidReceiveLocalNotificationNotification() { ReceivedLocalNotification.Raise(); }
    void _BroadcastUIApplicationDidOpenURL(const std::string& url) { OpenURL.Raise(url); }
    void _BroadcastUIApplicationDidReceiveMemoryWarningNotification() { ReceivedMemoryWarning.Raise(); }
    void _BroadcastUIApplicationSignificantTimeChangeNotification() { SignificantTimeChange.Raise(); }
    void _BroadcastUIApplicationWillChangeStatusBarFrameNotification() { WillChangeStatusBarFrame.Raise(); }
    void _BroadcastUIApplicationWillChangeStatusBarOrientationNotification() { WillChangeStatusBarOrientation.Raise(); }
    void _BroadcastUIApplicationDidFinishLaunchingNotification() { ApplicationDidFinishLaunching.Raise(); }
    void _BroadcastUIApplicationDidBecomeActiveNotification() { ApplicationDidBecomeActive.Raise(); }
    void _BroadcastUIApplicationWillResignActiveNotification() { ApplicationWillResignActive.Raise(); }
    void _BroadcastUIApplicationWillTerminateNotification() { ApplicationWillTerminate.Raise(); }

private:
    // The notices that the window can give.
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { _BroadcastUIApplicationWillTerminateNotification(); }
};

} // namespace VXCore
