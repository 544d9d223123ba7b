/*
 * Announces pop-ups and the subscription screen opening and closing. Nothing is counted here: the
 * sender supplies the number of open pop-ups.
 */
#pragma once

#include "engine/scene/event.h"

namespace VXCore {

struct UIEvents {
    // With the number of pop-ups open afterwards.
    static inline engine::Event<int> PopUpShown;
    // Zero means that the last open pop-up has gone.
    static inline engine::Event<int> PopUpClosed;

    static inline engine::Event<> SubscriptionOpened;
    static inline engine::Event<> SubscriptionClosed;

    static void SendPopUpShownEvent(int totalActivePopUps) { PopUpShown.Raise(totalActivePopUps); }
    static void SendPopUpClosedEvent(int totalActivePopUps) { PopUpClosed.Raise(totalActivePopUps); }
    static void SendSubscriptionOpenedEvent() { SubscriptionOpened.Raise(); }
    static void SendSubscriptionClosedEvent() { SubscriptionClosed.Raise(); }
};

} // namespace VXCore
