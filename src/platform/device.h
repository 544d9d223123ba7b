#pragma once

#include <functional>
#include <string>

#include "platform/call_log.h"
#include "platform/config.h"

namespace platform {

struct DeviceFacts {
    /// Unique to the machine, or "n/a".
    std::string m_id;
    /// A language tag such as "en" or "pt-BR".
    std::string m_language;
    /// A country code such as "GB"; may be empty.
    std::string m_region;
    int m_memoryMb = 0;
    std::string m_model;
    std::string m_operatingSystem;
    /// The language tags of the installed keyboards.
    std::vector<std::string> m_keyboards;
    /// Empty when the user has switched ad tracking off. This machine has no real one, so all share a stand-in.
    std::string m_advertisingId = "00000000-0000-4000-8000-000000000001";
    bool m_hasStoragePermission = true;
};

/// The config's facts, and the machine's where it gives none.
DeviceFacts ReadDeviceFacts(const Config& config);

/// Opens links outside the game. Each link is recorded as the call "url" / "open".
class UrlOpener {
public:
    explicit UrlOpener(CallLog& calls) : m_calls(calls) {}

    /// False for an empty link and when the handler fails. Leaving for a link pauses and resumes the app, as
    /// it does on a phone.
    bool Open(const std::string& url);

    /// What really opens a link. With none, links are only recorded.
    void SetHandler(std::function<bool(const std::string&)> handler) { m_handler = std::move(handler); }
    /// True once after a link was opened; the app then delivers the pause and the resume.
    bool TakeLeftApp();

private:
    CallLog& m_calls;
    std::function<bool(const std::string&)> m_handler;
    bool m_leftApp = false;
};

} // namespace platform
