/*
 * Gathers the facts about the device, taking each from the config first and from the machine
 * otherwise, and opens links on the game's behalf. `UrlOpener` logs a link, passes it to the
 * handler if there is one, and raises a flag that `TakeLeftApp` reads and clears.
 */
#include "platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

/// The user's locale as a language tag: "pt_BR.UTF-8" gives "pt-BR".
std::string MachineLanguage() {
    // The first variable that is not empty decides, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Drops the encoding and the modifier: "de_DE@euro" gives "de-DE", and "C.UTF-8" gives
        // "C", which counts as English below.
        std::string tag(value, std::strcspn(value, ".@"));
        std::ranges::replace(tag, '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

std::string MachineRegion() {
    const std::string tag = MachineLanguage();
    const size_t dash = tag.find('-');
    // "pt-BR" gives "BR"; a tag with no dash has no region.
    return dash == std::string::npos ? "" : tag.substr(dash + 1);
}

std::string MachineId() {
    const std::string text = ReadFile("/etc/machine-id").value_or("");
    const std::string id = text.substr(0, text.find('\n'));
    return id.empty() ? "n/a" : id;
}

} // namespace

DeviceFacts ReadDeviceFacts(const Config& config) {
    utsname system{};
    uname(&system);
    // The product is taken in 64 bits because bytes overflow an int: 2097152 pages of 4096 bytes
    // are 8589934592 bytes, and the shift by 20 makes that 8192 MB.
    const auto memoryMb = static_cast<int>((int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
    return {.m_id = config.m_deviceId.value_or(MachineId()),
            .m_language = config.m_language.value_or(MachineLanguage()),
            .m_region = config.m_region.value_or(MachineRegion()),
            .m_memoryMb = config.m_memoryMb.value_or(memoryMb),
            .m_model = system.machine,
            .m_operatingSystem = std::string(system.sysname) + " " + system.release,
            .m_keyboards = {config.m_language.value_or(MachineLanguage())}};
}

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) return false;
    // Recorded before the handler runs, so a link that the handler turns down is in the log as
    // well.
    m_calls.Record("url", "open", {url});
    if (m_handler && !m_handler(url)) return false;
    m_leftApp = true;
    return true;
}

bool UrlOpener::TakeLeftApp() {
    // Several links opened before this call still give a single true.
    return std::exchange(m_leftApp, false);
}

} // namespace platform
