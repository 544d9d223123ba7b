#pragma once

#include "engine/scene/event.h"

namespace VXCore {

/// The back key, and the app's pause and quit: high priority before the services hear of them, low priority after.
struct CoreEvents {
    static inline engine::Event<> SystemBackPressed;
    static inline engine::Event<bool> highPriorityOnApplicationPause;
    static inline engine::Event<bool> lowPriorityOnApplicationPause;
    static inline engine::Event<> highPriorityOnApplicationQuit;
    static inline engine::Event<> lowPriorityOnApplicationQuit;

    static void SendSystemBackPressedEvent() { SystemBackPressed.Raise(); }
    static void SendHighPriorityOnApplicationPauseEvent(bool pause) { highPriorityOnApplicationPause.Raise(pause); }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause) { lowPriorityOnApplicationPause.Raise(pause); }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Raise(); }
};

} // namespace VXCore
