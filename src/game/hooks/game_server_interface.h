#pragma once

#include "backend/objects/server_object_factory.h"
#include "backend/player/server_interface.h"
#include "game/levels/level.h"

/// The game's back-end hook: it adds the level documents to the types that the client knows.
class GameServerInterface : public VXServer::ServerInterface {
public:
    void RegisterServerObjects() override {
        using VXServer::ServerObjectFactory;
        ServerObjectFactory::RegisterType<GameRequests::Level>("fraywork_level");
        ServerObjectFactory::RegisterType<GameRequests::LevelOrder>("level_order");
        ServerObjectFactory::RegisterType<GameRequests::WeaponTemplate>("fraywork_weapon");
        ServerObjectFactory::RegisterType<GameRequests::UnitTemplate>("fraywork_unit_template");
    }
};
