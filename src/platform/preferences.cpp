#include "platform/preferences.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {
namespace {

Path LastGoodCopy(Path file) {
    return file += ".bak";
}

Path UnusedDamagedName(const Path& file) {
    for (int number = 1;; ++number) {
        Path name = Path(file) += fmt::format(".damaged-{}", number);
        if (!FileExists(name)) return name;
    }
}

/// An unreadable file moved beside itself under a damaged name, or left where it was.
struct Aside {
    bool m_moved = false;
    /// For the log: where it went, or why it could not go.
    std::string m_said;
};

Aside MoveAside(const Path& file) {
    const Path aside = UnusedDamagedName(file);
    if (MoveFile(file, aside)) return {true, "was moved to " + aside.filename().string()};
    return {false, fmt::format("cannot be moved aside ({})", std::strerror(errno))};
}

nlohmann::json ToJson(const auto& value) {
    return std::visit([](const auto& typed) { return nlohmann::json(typed); }, value);
}

std::string Dump(const nlohmann::json& json, int indent = -1) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

Preferences::Preferences(Path file, FileAccess access, KeptCopy kept)
    : m_file(std::move(file)), m_access(access), m_kept(kept) {
    // A copy can fall behind through a kill between the two writes, or be left behind by a build that kept the
    // previous file.
    if (Load(m_file)) {
        CatchUpCopy(m_values);
        return;
    }
    const bool found = FileExists(m_file);
    const Aside aside = found ? MoveAside(m_file) : Aside();
    // One left in place is still damage: it must never become the last good copy, and the next start moves it again.
    m_fileDamaged = found && !aside.m_moved;
    // No file at all is a fresh start, or a kill or a failed write after an unreadable one was moved aside.
    const Path copy = LastGoodCopy(m_file);
    m_changed = Load(copy);
    if (found || m_changed) {
        LogWarning("{} is {}; {}", m_file.string(), found ? "unreadable and " + aside.m_said : "missing",
                   m_changed ? "using the last good copy" : "starting afresh");
    }
    // With no copy that reads, the last good one is kept as well, for a person to mend, before a flush replaces it.
    if (!m_changed && FileExists(copy)) LogWarning("{} is unreadable and {}", copy.string(), MoveAside(copy).m_said);
    Flush();
}

bool Preferences::Load(const Path& file) {
    auto values = Read(file);
    if (values) m_values = std::move(*values);
    return values.has_value();
}

std::optional<Preferences::Values> Preferences::Read(const Path& file) {
    const auto document = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) {
        const double size = value.is_number() ? value.get<double>() : 0;
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_float() && std::abs(size) <= std::numeric_limits<float>::max()) {
            values[key] = value.get<float>();
        } else if (value.is_number_integer() && size >= INT32_MIN && size <= INT32_MAX) {
            values[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_values) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Find<int>(key).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Find<float>(key).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Find<std::string>(key).value_or(fallback);
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) return LogWarning("the preference \"{}\" cannot hold {}", key, value);
    Set(key, value);
}

void Preferences::Set(const std::string& key, Value value) {
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value) return;
    m_values[key] = std::move(value);
    m_changed = true;
}

void Preferences::DeleteKey(const std::string& key) {
    m_changed |= m_values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
}

std::string Preferences::Text(const Values& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = ToJson(value);
    return Dump(document, 1) + '\n';
}

void Preferences::CatchUpCopy(const Values& file) {
    if (m_kept == KeptCopy::CURRENT && Read(LastGoodCopy(m_file)) != file) {
        ReplaceFile(LastGoodCopy(m_file), Text(file), m_access);
    }
}

void Preferences::WaitFor(Preferences& other, const std::vector<std::string>& keys) {
    m_waitedOn = &other;
    m_waiting.clear();
    for (const std::string& key : keys) m_waiting[key] = Lookup(m_values, key);
}

Preferences::Values Preferences::HeldBack() const {
    Values values = m_values;
    for (const auto& [key, inFile] : m_waiting) {
        if (inFile) {
            values[key] = *inFile;
        } else {
            values.erase(key);
        }
    }
    return values;
}

bool Preferences::Flush() {
    // A write that the other store failed is tried again at every flush here, until it lands.
    const bool holding = m_waitedOn && !m_waitedOn->Flush();
    if (!m_changed) return true;
    const Values held = holding ? HeldBack() : Values();
    const Values& values = holding ? held : m_values;
    const std::string text = Text(values);

    // The file being replaced lives on as the last good copy; a second name for it costs no write.
    if (const Path copy = LastGoodCopy(m_file); m_kept == KeptCopy::PREVIOUS && !m_fileDamaged && FileExists(m_file)) {
        RemoveFile(copy);
        if (!LinkFile(m_file, copy)) ReplaceFile(copy, text, m_access);
    }
    const bool written = ReplaceFile(m_file, text, m_access);
    m_fileDamaged &= !written;
    if (written) {
        for (auto& [key, inFile] : m_waiting) inFile = Lookup(values, key);
        // Only once the file holds the values: until then the copy is what a start would need.
        CatchUpCopy(values);
    }
    // What was held back is still to be written.
    m_changed = !written || (holding && values != m_values);
    return written;
}

std::optional<std::string> Preferences::FindAsJson(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(Dump(ToJson(found->second)));
}

std::optional<std::string> Preferences::FindInLastGoodCopy(const std::string& key) const {
    const auto copy = Read(LastGoodCopy(m_file));
    return copy ? FindIn<std::string>(*copy, key) : std::nullopt;
}

std::optional<Path> Preferences::KeepAside(const std::string& key, std::string_view text) const {
    for (int number = 1;; ++number) {
        Path name = Path(m_file) += fmt::format(".{}.damaged-{}", key, number);
        if (!FileExists(name)) return ReplaceFile(name, text, m_access) ? std::optional(name) : std::nullopt;
        if (ReadFile(name) == text) return name;
    }
}

} // namespace platform
