#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/json/value.h"

namespace VXCore {

/// The services' verbose log, which shipped builds keep silent. Trouble worth knowing of goes to
/// `platform::LogWarning` instead.
class Debugger {
public:
    enum class Severity { MESSAGE = 1 << 0, WARNING = 1 << 4, ERROR = 1 << 8 };
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    /// One log channel.
    struct System {
        std::string m_name = "DEFAULT";
        std::vector<std::string> m_logs;
        bool m_enableLogging = false;
    };

    static constexpr auto PREFS_IM_GUI_ON = "IM_GUI_ON";
    static constexpr auto LOG_FILE = "log.txt";
    static constexpr auto PREVIOUS_LOG_FILE = "log_previous.txt";
    static constexpr int NO_SYSTEM = -1;

    // RGBA
    static constexpr auto WHITE = "C0C0C0FF";
    static constexpr auto GREEN = "00FF00FF";
    static constexpr auto BLUE = "00FFFFFF";
    static constexpr auto YELLOW = "FFFF00FF";
    static constexpr auto RED = "FF0000FF";
    static constexpr auto BLACK = "000000FF";
    static constexpr auto DEBUG_STRING_WITH_COLOUR = "<color=#{0}>{1}</color>";

    // Silent. A `system` is one of `SharedSystems::Systems`.
    static void Init(const std::type_info& /*systems*/) {}
    static void EnableDebugPopups(bool) {}
    static void CloseFileStream() {}
    static void EnableAllSystems(bool = true) {}
    static void SetLoggingLevel(int) {}
    static void SetLoggingEnabled(bool, int /*system*/) {}
    static void Log(std::string_view, Severity, int /*system*/ = NO_SYSTEM, Colour = Colour::WHITE) {}
    static void Log(std::string_view, int /*system*/, Colour = Colour::WHITE) {}
    static void Warning(std::string_view, int /*system*/ = NO_SYSTEM) {}
    static void Error(std::string_view, int /*system*/ = NO_SYSTEM) {}
    static void LogHashtableAsJson(std::string_view, const json::Table&, int /*system*/ = NO_SYSTEM) {}
    static void PrintHashTableAsServerObject(const json::Table&, std::string_view = "object", int = NO_SYSTEM) {}
    template <class K, class V>
    static void PrintDictionaryAsServerObject(const std::map<K, V>&, std::string_view = "object", int = NO_SYSTEM) {}
    static void PrintHashTableKeys(const json::Table&, std::string_view = "object", int = NO_SYSTEM) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
    static std::optional<std::vector<std::string>> GetSystemLogs(int /*system*/) { return std::nullopt; }

    static void IgnoreStackTrace(const std::string& text);
    static const char* GetColour(Colour colour);
    static std::string GetTabs(int level);
    /// An indented form of a table for people to read, one entry a line.
    static std::string ServerObjectAsString(const json::Table& table, int level = 0);
};

} // namespace VXCore
