/*
 * Copies the format while replacing numbered placeholders such as "{0}"; inserted values are not
 * scanned again.
 */
#include "core/utils/text_format.h"

#include "platform/log.h"

namespace VXCore {

std::string FillPlaceholders(std::string_view format, std::span<const std::string> values) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; the other is copied below.
            ++i;
        } else if (rest.front() == '{') {
            const size_t close = rest.find('}');
            const auto index = close == rest.npos ? std::nullopt : ParseInteger<size_t>(rest.substr(1, close - 1));
            if (index && *index < values.size()) {
                text += values[*index];
                // Lands on the closing brace, which the loop's own step then passes.
                i += close;
                continue;
            }
            // The brace is then copied as plain text, and so is what follows it.
            platform::LogWarning("a placeholder has no value in \"{}\"", format);
        }
        text += rest.front();
    }
    return text;
}

} // namespace VXCore
