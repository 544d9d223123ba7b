#include "backend/client/auth_details.h"

#include "backend/cache/response_object_handler.h"
#include "core/utils/crypto.h"
#include "core/utils/time_utils.h"
#include "platform/platform.h"

namespace VXServer {
namespace {

constexpr auto PLAYER_ID_KEY = "authPlayerId";
constexpr auto RESOURCE_VARIANT_KEY = "authResourceVariant";
constexpr auto FREEZE_KEY = "freezeRequests";
constexpr float INSTALL_SEED_RANGE = 100'000'000;

struct StoredText {
    const char* m_key;
    std::string AuthDetails::*m_field;
    bool m_secret = false;

    platform::Preferences& Store() const { return m_secret ? platform::Get().m_credentials : platform::Prefs(); }
};

constexpr StoredText STORED_TEXTS[] = {
    {"authCreationKey", &AuthDetails::m_authCreationKey, true},
    {"socialAccessToken", &AuthDetails::m_socialAccessToken, true},
    {PLAYER_ID_KEY, &AuthDetails::m_authPlayerId},
    {"authInstallId", &AuthDetails::m_authInstallId},
    {"authGameEditionId", &AuthDetails::m_authGameEditionId},
    {"authGameEditionVersion", &AuthDetails::m_authGameEditionVersion},
};

/// The secrets go first: a preferences flush writes the protected store before itself.
void Flush() {
    platform::Prefs().Flush();
}

} // namespace

void AuthDetails::LoadFromPreferences() {
    // A player id on disk without its key would sign nothing, and this install would never register again. So the id
    // reaches the preferences only once the protected store holds the key, and each preferences flush tries again a
    // write of that store that failed. A key without its id costs at most one more registration.
    platform::Prefs().WaitFor(platform::Get().m_credentials, {PLAYER_ID_KEY});
    for (const StoredText& text : STORED_TEXTS) this->*text.m_field = text.Store().GetString(text.m_key);
    m_authResourceVariant = platform::Prefs().GetString(RESOURCE_VARIANT_KEY);
    m_freezeRequests = platform::Prefs().GetInt(FREEZE_KEY) == 1;
}

void AuthDetails::SaveToPreferences() const {
    for (const StoredText& text : STORED_TEXTS) text.Store().SetString(text.m_key, this->*text.m_field);
    platform::Prefs().SetInt(FREEZE_KEY, m_freezeRequests ? 1 : 0);
    Flush();
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& answer) {
    m_authPlayerId = answer.GetObjectId().value_or("");
    m_authCreationKey = answer.GetCreationKey().value_or("");
    m_authResourceVariant = platform::Prefs().GetString(RESOURCE_VARIANT_KEY);
    SaveToPreferences();
}

void AuthDetails::NewAuthPlayer() {
    m_authInstallId = InitAuthInstallId(static_cast<int>(platform::Rng().Value() * INSTALL_SEED_RANGE));
    m_authGameEditionId = "android";
}

std::string AuthDetails::InitAuthInstallId(int seed) {
    return VXCore::Crypto::GetHMAC(std::to_string(VXCore::TimeUtils::GetEpochTimeMills()), std::to_string(seed));
}

void AuthDetails::Logout() {
    for (const StoredText& text : STORED_TEXTS) text.Store().DeleteKey(text.m_key);
    platform::Prefs().DeleteAll();
    Flush();
}

} // namespace VXServer
