#pragma once

#include <string_view>

namespace json {

/// A backslash and a letter of `ESCAPE_LETTERS` stand for the character at the same place in `ESCAPED_CHARACTERS`.
constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";
constexpr std::string_view ESCAPED_CHARACTERS = "\"\\\b\f\n\r\t";

/// An escape holds one UTF-16 unit, so a character from `FIRST_PAIRED` up takes a high and a low surrogate.
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATES_END = 0xE000;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr int SURROGATE_BITS = 10;

} // namespace json
