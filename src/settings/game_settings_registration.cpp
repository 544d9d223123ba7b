/*
 * Ties an object type name to GameSettings in the factory that creates server objects.
 */
#include "backend/client/server_objects.h"
#include "backend/objects/server_object_factory.h"
#include "settings/game_settings.h"

void VXServer::RegisterGameSettings(std::string_view objectType) {
    ServerObjectFactory::RegisterType<VXGameSettings::GameSettings>(objectType);
}
