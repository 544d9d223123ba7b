#pragma once

#include "backend/client/server.h"
#include "backend/player/client_ab_test_system.h"
#include "engine/scene/component.h"

namespace VXServer {

/// The hook through which the first scene supplies the back-end client with the game's own types and data.
class ServerInterface : public engine::Component, public Server::IDelegate {
public:
    void RegisterServerObjects() override {}
    const engine::Template& GetForceUpgradePopUp() const override { return m_forceUpgradePopUp; }
    const engine::Template& GetForceABScreen() const override { return m_forceABScreen; }
    const ClientABTestScriptable& GetClientAB() const { return m_clientAB; }

    engine::Template m_forceUpgradePopUp;
    engine::Template m_forceABScreen;
    ClientABTestScriptable m_clientAB;
};

} // namespace VXServer
