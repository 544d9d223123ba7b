#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What a language calls itself, whatever the region: "de-AT" gives "Deutsch". An unknown tag is its own name.
std::string NativeLanguageName(std::string_view tag);

} // namespace platform
