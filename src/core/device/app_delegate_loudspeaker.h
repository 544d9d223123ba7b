/*
 * Gathers operating system notices at one component and raises each as a static event, so a
 * listener subscribes without finding the component. Notices come in by two ways: the platform
 * calls a Broadcast method by name, or the engine calls OnPause, OnQuit or the low-memory handler
 * subscribed in OnCreate. Both ways end in the same Broadcast methods, so a listener can't tell
 * them apart.
 */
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
    // Carries no reason for the failure, unlike the success event, which brings the token.
    static inline engine::Event<> FailedToRegisterForRemoteNotifications;
    /// With the payload.
    static inline engine::Event<const std::string&> ReceivedRemoteNotification;
    static inline engine::Event<> ReceivedLocalNotification;
    static inline engine::Event<const std::string&> OpenURL;
    static inline engine::Event<> ReceivedMemoryWarning;
    static inline engine::Event<> SignificantTimeChange;
    static inline engine::Event<> WillChangeStatusBarFrame;
    static inline engine::Event<> WillChangeStatusBarOrientation;
    // Raised only through its Broadcast method; OnCreate doesn't raise it.
    static inline engine::Event<> ApplicationDidFinishLaunching;
    static inline engine::Event<> ApplicationDidBecomeActive;
    static inline engine::Event<> ApplicationWillResignActive;
    static inline engine::Event<> ApplicationWillTerminate;
    static inline engine::Event<> ApplicationReadyToRecieveMessages;

    /// Tells the platform that it may start calling the entry points.
    void SetReadyForMessages();
    // Raises the event alone. SetReadyForMessages is what also starts the plug-in.
    static void SendReadyToRecieveMessagesEvent() { ApplicationReadyToRecieveMessages.Raise(); }
    static const char* AndroidCls();

    // The platform calls these by name.
    void BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification(const std::string& token) {
        RegisteredForRemoteNotifications.Raise(token);
    }
    void BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification() {
        FailedToRegisterForRemoteNotifications.Raise();
    }
    void BroadcastUIApplicationDidReceiveRemoteNotificationNotification(const std::string& payload) {
        ReceivedRemoteNotification.Raise(payload);
    }
    void BroadcastUIApplicationDidReceiveLocalNotificationNotification() { ReceivedLocalNotification.Raise(); }
    void BroadcastUIApplicationDidOpenURL(const std::string& url) { OpenURL.Raise(url); }
    // Also the handler that OnCreate subscribes to the world's low-memory event, so a change to
    // its parameters must suit that subscription as well.
    void BroadcastUIApplicationDidReceiveMemoryWarningNotification() { ReceivedMemoryWarning.Raise(); }
    void BroadcastUIApplicationSignificantTimeChangeNotification() { SignificantTimeChange.Raise(); }
    void BroadcastUIApplicationWillChangeStatusBarFrameNotification() { WillChangeStatusBarFrame.Raise(); }
    void BroadcastUIApplicationWillChangeStatusBarOrientationNotification() { WillChangeStatusBarOrientation.Raise(); }
    void BroadcastUIApplicationDidFinishLaunchingNotification() { ApplicationDidFinishLaunching.Raise(); }
    void BroadcastUIApplicationDidBecomeActiveNotification() { ApplicationDidBecomeActive.Raise(); }
    void BroadcastUIApplicationWillResignActiveNotification() { ApplicationWillResignActive.Raise(); }
    void BroadcastUIApplicationWillTerminateNotification() { ApplicationWillTerminate.Raise(); }

private:
    // The notices that the window can give.
    void OnCreate() override;
    // True raises ApplicationWillResignActive and false raises ApplicationDidBecomeActive, through
    // the same methods that the platform can call.
    void OnPause(bool paused) override;
    void OnQuit() override { BroadcastUIApplicationWillTerminateNotification(); }
};

} // namespace VXCore
