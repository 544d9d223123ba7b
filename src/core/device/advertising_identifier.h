#pragma once

#include <functional>
#include <string>

namespace VXCore {

using AdvertisingIdentifierCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

/// The answer comes in a later frame, so guard the callback with `engine::WhileAlive`.
void RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback);

} // namespace VXCore
