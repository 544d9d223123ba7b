/*
 * Lays out JSON tables as indented text and supplies the colour codes and tabs for it.
 * ServerObjectAsString and ValueAsString call each other as tables nest, each passing on the level
 * at which the next lines start.
 */
#include "core/debug/debugger.h"

#include <fmt/format.h>
#include <set>

#include "core/json/text.h"
#include "engine/scene/per_run.h"

namespace VXCore {
namespace {

engine::PerRun<std::set<std::string>> s_ignoreDebug;

std::string NewLine(int level) {
    return "\n" + Debugger::GetTabs(level);
}

std::string PlainText(const json::Value& value) {
    // Text is returned without quotes, other values as JSON, and a value that cannot be written
    // becomes "?".
    return value.Is<std::string>() ? value.TextOrEmpty() : json::Write(value).value_or("?");
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

/// What follows the key of an entry at `level`.
std::string ValueAsString(const json::Value& value, int level) {
    if (const auto* table = value.As<json::Table>()) return " : " + Debugger::ServerObjectAsString(*table, level);
    if (const auto* text = value.As<std::string>()) return " : " + Quoted(*text);
    if (!value.Is<json::List>()) return " : " + PlainText(value);

    std::vector<std::string> items;
    for (const json::Value& item : value.ListOrEmpty()) {
        const auto* table = item.As<json::Table>();
        // Items that are not tables are all quoted, so a 5 in a list prints as "5", while as an
        // entry of a table it prints bare.
        items.push_back(table ? Debugger::ServerObjectAsString(*table, level + 1)
                              : NewLine(level + 1) + Quoted(PlainText(item)));
    }
    return fmt::format(": [{}]", fmt::join(items, ","));
}

} // namespace

void Debugger::IgnoreStackTrace(const std::string& text) {
    s_ignoreDebug->insert(text);
}

const char* Debugger::GetColour(Colour colour) {
    switch (colour) {
        case Colour::RED: return RED;
        case Colour::BLUE: return BLUE;
        case Colour::GREEN: return GREEN;
        case Colour::YELLOW: return YELLOW;
        case Colour::BLACK: return BLACK;
        default: return WHITE;
    }
}

std::string Debugger::GetTabs(int level) {
    // A negative count would turn into a huge unsigned length, so it is raised to 0.
    return std::string(std::max(level, 0), '\t');
}

std::string Debugger::ServerObjectAsString(const json::Table& table, int level) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : table)
        entries.push_back(NewLine(level + 1) + Quoted(key) + ValueAsString(value, level + 1));
    // Doubled braces print as single ones. At level 0 a table with a = 1 gives a line with {, a
    // tabbed line with "a" : 1, and a line with }.
    return fmt::format("{0}{{{1}{0}}}", NewLine(level), fmt::join(entries, ","));
}

} // namespace VXCore
