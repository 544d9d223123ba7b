/*
 * Writes coin amounts as text, with a separator chosen by the first two letters of the device's
 * language.
 */
#include "game/progress/coin_format.h"

#include "platform/platform.h"

namespace {

char ThousandsSeparator() {
    const std::string language = platform::Get().m_device.m_language.substr(0, 2);
    if (language == "fr") return ' ';
    return language == "de" || language == "es" || language == "pt" ? '.' : ',';
}

} // namespace

std::string FormatCoins(int64_t amount, std::string_view pattern) {
    std::string text = std::to_string(amount);
    if (pattern.find(',') == pattern.npos) return text;
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 gets separators at 4, then 1.
    // For -123456 the loop stops at 1, leaving none after the minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ThousandsSeparator());
    return text;
}
