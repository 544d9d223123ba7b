/*
 * Returns the saved id, or on the first call makes one and stores it, so that later calls find the
 * same string.
 */
#include "core/utils/vendor_id.h"

#include <fmt/format.h>

#include "core/facade/keystone.h"
#include "core/save/service_buckets.h"
#include "core/utils/crypto.h"
#include "core/utils/time_utils.h"
#include "platform/platform.h"

namespace VXCore::VendorID {
namespace {

std::string Make() {
    const std::string& deviceId = platform::Get().m_device.m_id;
    // Hashing "n/a" would give every device that reports it the same id, so the time and a random
    // value seed the hash instead.
    if (deviceId != "n/a") return Encryption::CalculateMD5Hash(deviceId);
    const std::string seed = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), platform::Rng().Value());
    return "com.fernlow.tarnwick:" + Encryption::CalculateMD5Hash(seed);
}

} // namespace

std::string get() {
    const CoreAccess& core = Keystone::Instance().Core();
    if (auto stored = core.FindString(BucketDevice::VENDOR_ID)) return *stored;
    const std::string id = Make();
    core.SetString(BucketDevice::VENDOR_ID, id);
    return id;
}

} // namespace VXCore::VendorID
