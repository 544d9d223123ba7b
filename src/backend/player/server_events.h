#pragma once

#include <memory>

#include "engine/scene/event.h"

namespace VXServer {

struct Player;

struct ServerEvents {
    /// The back end has created the player, who is null when its answer held none.
    static inline engine::Event<const std::shared_ptr<Player>&> NewPlayer;
    /// A player has arrived with another country than the one before.
    static inline engine::Event<> ServerRecievedCountryCode;

    static void SendNewPlayerEvent(const std::shared_ptr<Player>& player) { NewPlayer.Raise(player); }
    static void SendServerRecievedCountryCodeEvent() { ServerRecievedCountryCode.Raise(); }
};

} // namespace VXServer
