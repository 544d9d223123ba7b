#pragma once

#include <string>

namespace VXCore::VendorID {

/// The id by which the back end and the ad network know this device. It is made once and saved.
std::string get();

} // namespace VXCore::VendorID
