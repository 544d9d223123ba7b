#include "backend/documents/player.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void Player::Acquisition::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"status", &Acquisition::status},
        {"source", &Acquisition::source},
        {"source_hash", &Acquisition::sourceHash},
        {"campaign", &Acquisition::campaign},
        {"campaign_hash", &Acquisition::campaignHash},
    });
}

void Player::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"country", &Player::country},
        {"push_notification_token", &Player::pushNotificationToken},
        {"status", &Player::status},
        {"last_active", &Player::lastActive},
        {"player_type", &Player::playerType},
        {"acquisition", &Player::acquisition},
        {"record_analytics", &Player::recordAnalytics},
        {"advertising_id", &Player::advertisingID},
        {"vendor_id", &Player::vendorID},
        {"pristine_player", &Player::pristinePlayer},
        {"social_business_token", &Player::socialBusinessToken},
    });
}

} // namespace VXServer
