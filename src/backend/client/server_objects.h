#pragma once

#include <string_view>

namespace VXServer {

/// Gives the object factory the service layer's document classes.
void RegisterServerObjects();

/// Defined beside the settings document, which is built on this folder.
void RegisterGameSettings(std::string_view objectType);

} // namespace VXServer
