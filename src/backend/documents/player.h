#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct Player : ServerObjectDocument {
    static constexpr std::string_view VEXLIN_PLAYER = "vexlin_player";
    static constexpr std::string_view REGULAR_PLAYER = "regular_player";
    static constexpr std::string_view GUEST_PLAYER = "guest_player";
    static constexpr std::string_view GHOST_PLAYER = "ghost_player";

    struct Acquisition : ServerObjectBase {
        std::string status;
        std::string source;
        std::string sourceHash;
        std::string campaign;
        std::string campaignHash;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    int64_t lastActive = 0;
    std::string playerType;
    std::vector<Acquisition> acquisition;
    bool recordAnalytics = false;
    /// Hashed.
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string socialBusinessToken;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
