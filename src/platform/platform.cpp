/*
 * Builds the one Platform from its settings and publishes it for `Get` and `GetSdks`, which are
 * valid only while it lives.
 */
#include "platform/platform.h"

#include "platform/sdks/sdks.h"

namespace platform {
namespace {

Platform* s_platform = nullptr;

} // namespace

// Members are built in the order the class declares them, so `m_config` must stay ahead of
// `m_device` and `m_http`, which read it. None of them can use `Get` while being built.
Platform::Platform(const PlatformSettings& settings)
    : m_config(settings.m_config),
      m_directory(settings.m_dataDirectory),
      m_device(ReadDeviceFacts(m_config)),
      m_clock(settings.m_clock),
      m_random(settings.m_seed),
      m_preferences(m_directory.Root() / "preferences.json"),
      m_credentials(m_directory.Root() / "credentials.json", FileAccess::OWNER_ONLY, KeptCopy::CURRENT),
      m_http(m_config.m_caFile),
      m_sdks(std::make_unique<Sdks>()) {
    // Throwing here skips the destructor, so the existing platform stays published.
    if (s_platform) throw std::logic_error("there is a platform already");
    s_platform = this;
    m_http.SetOnline(m_config.m_online);
}

Platform::~Platform() {
    s_platform = nullptr;
}

Platform& Get() {
    return *s_platform;
}

Sdks& GetSdks() {
    return *s_platform->m_sdks;
}

} // namespace platform
