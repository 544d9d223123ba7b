/*
 * Turns a JSON file of named sections into a `Config`. A table maps each section and key to a
 * `Setting`, whose function checks a value's kind and writes it straight into the field. The first
 * problem ends the load with a `SetupError`, so a caller gets a complete config or none.
 */
#include "platform/config.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Stores one value when it is of the right kind.
struct Setting {
    const char* m_expected;
    // Returns false and leaves the field alone when the value does not fit; `LoadConfig` then
    // builds the message from `m_expected`.
    std::function<bool(const Json&)> m_store;
};

// The field may be a plain or an optional string. It is captured by reference, so it must outlive
// the setting.
template <class Field>
Setting Text(Field& field) {
    return {"a text", [&field](const Json& value) {
                if (value.is_string()) field = value.get<std::string>();
                return value.is_string();
            }};
}

template <class Field>
Setting Count(Field& field, int max, const char* expected) {
    return {expected, [&field, max](const Json& value) {
                // The parser marks only whole numbers without a minus sign as unsigned, so -1, 1.5
                // and "80" fail here, and 0 fails the lower bound. The range is checked before the
                // conversion to int, which could otherwise cut a large number down to one that
                // looks valid.
                const bool fits = value.is_number_unsigned() && value >= 1 && value <= max;
                if (fits) field = value.get<int>();
                return fits;
            }};
}

Setting Flag(bool& field) {
    return {"true or false", [&field](const Json& value) {
                if (value.is_boolean()) field = value.get<bool>();
                return value.is_boolean();
            }};
}

} // namespace

Config LoadConfig(const Path& file) {
    const auto fault = [&](const std::string& what) {
        return SetupError(fmt::format("config file {}: {}", file.string(), what));
    };
    const auto text = ReadFile(file);
    if (!text) throw fault("cannot be read");
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next check catches it too.
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) throw fault("is not a JSON object");

    Config config;
    // The settings refer to the fields of this very `config`, so it must stay in place while they
    // are used.
    const std::map<std::string, std::map<std::string, Setting>> sections = {
        {"backend",
         {{"live_host", Text(config.m_liveHost)},
          {"test_host", Text(config.m_testHost)},
          {"port", Count(config.m_port, 65535, "a number from 1 to 65535")},
          {"ca_file", Text(config.m_caFile)}}},
        {"device",
         {{"id", Text(config.m_deviceId)},
          {"language", Text(config.m_language)},
          {"region", Text(config.m_region)},
          {"memory_mb", Count(config.m_memoryMb, INT32_MAX, "a whole number above 0")},
          {"online", Flag(config.m_online)}}},
        {"images", {{"base_url", Text(config.m_imageBaseUrl)}}},
        {"keys", {{"mediation", Text(config.m_mediationKey)}, {"attribution", Text(config.m_attributionKey)}}},
    };

    for (const auto& [name, values] : document.items()) {
        const auto section = sections.find(name);
        // Dumping the name as JSON adds the quotes and escapes line breaks, which keeps the
        // message on one line.
        if (section == sections.end()) throw fault("unknown key " + Json(name).dump());
        if (!values.is_object()) throw fault(Json(name).dump() + " must be an object");
        for (const auto& [key, value] : values.items()) {
            const std::string quoted = Json(fmt::format("{}.{}", name, key)).dump();
            const auto setting = section->second.find(key);
            if (setting == section->second.end()) throw fault("unknown key " + quoted);
            if (!setting->second.m_store(value)) throw fault(quoted + " must be " + setting->second.m_expected);
        }
    }

    if (!config.m_caFile.empty()) {
        // With the config at /srv/game/dev.json, "ca.pem" becomes /srv/game/ca.pem; an absolute
        // path replaces the folder altogether.
        config.m_caFile = std::filesystem::absolute(file).parent_path() / config.m_caFile;
        if (!ReadFile(config.m_caFile)) throw fault("\"backend.ca_file\" " + config.m_caFile + " cannot be read");
    }
    return config;
}

} // namespace platform
