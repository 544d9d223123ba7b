/*
 * Finds a language's own name by cutting the tag down to its language code and searching a fixed
 * table.
 */
#include "platform/culture.h"

namespace platform {
namespace {

// The codes carry no region and are compared exactly, so a new entry needs a bare lower-case code.
constexpr std::pair<std::string_view, std::string_view> NATIVE_NAMES[] = {
    {"ar", "العربية"},      {"bg", "български"},  {"ca", "català"},     {"cs", "čeština"},   {"da", "dansk"},
    {"de", "Deutsch"},      {"el", "Ελληνικά"},   {"en", "English"},    {"es", "español"},   {"fi", "suomi"},
    {"fr", "français"},     {"he", "עברית"},      {"hi", "हिन्दी"},      {"hr", "hrvatski"},  {"hu", "magyar"},
    {"id", "Indonesia"},    {"it", "italiano"},   {"ja", "日本語"},     {"ko", "한국어"},    {"ms", "Melayu"},
    {"nb", "norsk bokmål"}, {"nl", "Nederlands"}, {"pl", "polski"},     {"pt", "português"}, {"ro", "română"},
    {"ru", "русский"},      {"sk", "slovenčina"}, {"sr", "српски"},     {"sv", "svenska"},   {"th", "ไทย"},
    {"tr", "Türkçe"},       {"uk", "українська"}, {"vi", "Tiếng Việt"}, {"zh", "中文"}};

} // namespace

// "zh-Hant-TW" is cut at the first dash to "zh"; a tag without a dash is used whole. When no code
// matches, the full tag comes back, region included.
std::string NativeLanguageName(std::string_view tag) {
    const std::string_view language = tag.substr(0, tag.find('-'));
    for (const auto& [code, name] : NATIVE_NAMES) {
        if (code == language) return std::string(name);
    }
    return std::string(tag);
}

} // namespace platform
