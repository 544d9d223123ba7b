/*
 * Keeps one location's list of ads, the position in it and the counters that decide when an ad may
 * show. The position and most counters are stored under the location's name, so they carry over to
 * the next run. The index and the current ad are separate on purpose: `BumpIndex` may move on
 * while the views still play the ad that `UpdateAd` picked. `Init` is to be called after the ads
 * are added and the cache has loaded its list.
 */
#include "services/cross_promotion/cross_promotion_location.h"

#include <ctime>

#include "core/facade/vexlin.h"
#include "core/json/json.h"
#include "core/save/service_buckets.h"
#include "core/utils/crypto.h"
#include "core/utils/time_utils.h"
#include "engine/scene/time.h"
#include "platform/platform.h"

namespace VXCrossPromotion {

using CrossPromotionLocationExtension::GetParam;
using Keys = VXCore::BucketCrossPromotion;

int CrossPromotionLocation::GetIntParam(std::string_view param) const {
    // An absent setting reads as 0, so a rule such as `adsBetween` then holds nothing back.
    return GetParam(m_locationInfo.customSettings, param, 0);
}

bool CrossPromotionLocation::GetBoolParam(std::string_view param) const {
    return GetParam(m_locationInfo.customSettings, param, false);
}

const CrossPromotionLocation::Ad& CrossPromotionLocation::GetAd() const {
    static const Ad BLANK;
    return m_currentAd ? *m_currentAd : BLANK;
}

std::optional<std::string> CrossPromotionLocation::GetImage() const {
    if (GetAd().backupImageUrl.empty()) return {};
    return platform::Get().m_config.m_imageBaseUrl + GetAd().backupImageUrl;
}

void CrossPromotionLocation::Init() {
    // With 3 ads and a saved index of 3, `loopList` gives 0; without it the index stays at 3, out
    // of limits, and the location shows nothing until `CheckExpiracy` goes back to 0.
    SetIndex(Wrap(Vexlin::GetInt(Keys::PROMOTION_INDEX, 0, Name())));
    CheckExpiracy();
    if (!IsIndexInLimits()) return;
    // After a refresh in the middle of a run, the ad being played stays current; the shared
    // pointer keeps it alive though `ClearAds` has dropped it from the list.
    if (!m_currentAd) UpdateAd();
    m_cache.CacheVideo(m_ads[m_index]->videoUrl);
}

void CrossPromotionLocation::SetIndex(int index) {
    m_index = index;
    Vexlin::SetInt(Keys::PROMOTION_INDEX, index, Name());
}

void CrossPromotionLocation::CheckExpiracy() {
    json::List ads;
    for (const auto& ad : m_ads) ads.emplace_back(ad->GenerateHashTable(false));
    const std::string digest = VXCore::Encryption::CalculateMD5Hash(VXServer::JSON::JsonEncode(ads).value_or(""));
    const bool changed = digest != Vexlin::GetString(Keys::PROMOTION_HASH, "", Name());
    // `IsNewDay` stores today's date as it answers, so it is asked only when the ads are unchanged
    // and a daily reset is wanted.
    if (!changed && !(m_locationInfo.dailyReset && IsNewDay())) return;
    Vexlin::SetString(Keys::PROMOTION_HASH, digest, Name());
    SetIndex(0);
}

bool CrossPromotionLocation::IsNewDay() const {
    const std::time_t now = VXCore::TimeUtils::GetEpochTimeSeconds();
    std::tm date{};
    localtime_r(&now, &date);
    const int today = date.tm_yday + 1;
    // Today is the fallback, so the first call ever is not a new day.
    const int lastDay = Vexlin::GetInt(Keys::PROMOTION_DAY, today, Name());
    Vexlin::SetInt(Keys::PROMOTION_DAY, today, Name());
    return lastDay != today;
}

void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits()) m_currentAd = m_ads[m_index];
}

int CrossPromotionLocation::BumpIndex() {
    SetIndex(Wrap(m_index + 1));
    return m_index;
}

void CrossPromotionLocation::CacheNext() {
    const int next = Wrap(m_index + 1);
    if (next >= 0 && next < AdsCount()) m_cache.CacheVideo(m_ads[next]->videoUrl);
}

bool CrossPromotionLocation::CanShow_AdsBetween() {
    const bool first = !Vexlin::GetBool(Keys::CROSSPROMO_ADD_FIRST, false, Name());
    const int counter = Vexlin::GetInt(Keys::CROSSPROMO_ADD_COUNTER, 0, Name());
    // The count must reach the limit: with `adsBetween` at 3, counts 0 to 2 refuse and 3 passes.
    // Until the first yes is stored, `adsBeforeFirst` applies instead.
    if (counter < GetIntParam(first ? "adsBeforeFirst" : "adsBetween")) return false;
    if (!first && m_adsThisSession < GetIntParam("minimumAdsBeforePerSession")) return false;
    Vexlin::SetBool(Keys::CROSSPROMO_ADD_FIRST, true, Name());
    Vexlin::SetInt(Keys::CROSSPROMO_ADD_COUNTER, 0, Name());
    return true;
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Vexlin::IncrementAndSetInt(Keys::CROSSPROMO_ADD_COUNTER, Name());
    ++m_adsThisSession;
}

bool CrossPromotionLocation::CanShow_BootsBetween() {
    if (m_bootAnswer) return *m_bootAnswer;
    const bool first = !Vexlin::GetBool(Keys::CROSSPROMO_BOOT_FIRST, false, Name());
    const int counter = Vexlin::GetInt(Keys::CROSSPROMO_BOOT_COUNTER, 0, Name());
    // With `bootsBeforeFirst` at 2, the first two boots see 0 and 1 and are refused; the third
    // sees 2, passes and sets the count back to 0.
    m_bootAnswer = counter >= GetIntParam(first ? "bootsBeforeFirst" : "bootsBetween");
    if (*m_bootAnswer) Vexlin::SetBool(Keys::CROSSPROMO_BOOT_FIRST, true, Name());
    Vexlin::SetInt(Keys::CROSSPROMO_BOOT_COUNTER, *m_bootAnswer ? 0 : counter + 1, Name());
    return *m_bootAnswer;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    return engine::Time().m_real * 1000 > GetIntParam("timeBefore");
}

} // namespace VXCrossPromotion
