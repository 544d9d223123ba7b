#pragma once

#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/utils/time_utils.h"

namespace VXGDPR {

/// The local record of one consent id. Every change is written out at once.
class SavedConsent {
public:
    explicit SavedConsent(std::string id) : m_id(std::move(id)) {}

    const std::string& Id() const { return m_id; }
    /// Only a missing value follows the default that it is read with.
    bool Exists() const { return Agreed() || !Vexlin::GetBool(Keys::AGREED, true, m_id); }
    bool Agreed() const { return Vexlin::GetBool(Keys::AGREED, false, m_id); }
    /// In ms since the Unix epoch; 0 when there is no record.
    int64_t Time() const { return Vexlin::GetLong(Keys::TIME_AGREED, 0, m_id); }

    void Set(bool agreed) const {
        Vexlin::SetBool(Keys::AGREED, agreed, m_id);
        Vexlin::SetLong(Keys::TIME_AGREED, VXCore::TimeUtils::GetEpochTimeMills(), m_id);
        Vexlin::Save();
    }
    void Remove() const {
        for (const char* key : {Keys::AGREED, Keys::TIME_AGREED})
            VXCore::Keystone::Instance().Core().DeleteKey(key, m_id);
        Vexlin::Save();
    }

private:
    using Keys = VXCore::BucketGDPR;

    std::string m_id;
};

} // namespace VXGDPR
