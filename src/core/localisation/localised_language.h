#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {
class Table;
}

namespace VXLocalisation {

/// One loaded language file.
class LocalisedLanguage {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    using TextLists = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// Nothing, with a log line, for text that is not a language file.
    static std::optional<LocalisedLanguage> ParseJsonData(std::string_view json);

    const std::string& ID() const { return m_id; }
    int Version() const { return m_version; }
    /// By dotted path.
    const Texts& Strings() const { return m_strings; }
    /// By dotted path; that of a list at the top begins with the dot.
    const TextLists& Arrays() const { return m_arrays; }
    std::optional<std::string> GetString(std::string_view key) const;
    /// Whether a text or a table of that name lies at the top.
    bool HasTopLevelName(std::string_view name) const;

private:
    void ParseRecursive(const json::Table& table, const std::string& path);

    Texts m_strings;
    TextLists m_arrays;
    std::vector<std::string> m_topLevelNames;
    int m_version = 0;
    std::string m_id;
};

} // namespace VXLocalisation
