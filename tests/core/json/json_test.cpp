/*
 * Pins down the JSON reader and writer, including where they are laxer or stricter than the
 * standard. Read and Write return an optional that is empty on failure, while the two JsonDecode
 * wrappers turn a failure into a value. Some cases send written text back through the reader, so
 * the two must agree on numbers, escapes and depth.
 */
#include "core/json/json.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/json/json_serializer.h"

namespace {

using json::List;
using json::Table;
using json::Value;
using VXCore::JsonSerializer;
using VXServer::JSON;

TEST(Json, ReadsLenientTextAndTypesNumbersByTheirForm) {
    // Stray or missing commas are forgiven inside a list or table, text after a complete value is
    // ignored, and a repeated key takes the later value. Numbers are typed by how they are
    // written: twelve digits make an int64 even when they are worth 7, and so does -2147483648,
    // although it would fit an int.
    const std::pair<const char*, Value> cases[] = {
        {"[,1 2,,3,]", List{1, 2, 3}},
        {R"({,"a":1 "b" : null, "a":[true],} tail)", Table{{"a", List{true}}, {"b", nullptr}}},
        {"falsehood", false},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"2147483648", int64_t{2147483648}},
        {"-2147483648", int64_t{-2147483648}},
        {"000000000007", int64_t{7}},
        {"1.0", 1.0f},
        {"1.5e3", 1500.0f},
        {"1E+15", 1e15f},
        {"1E-05", 1e-5f},
        {"1E+300", 1e300},
        {R"("\"\\\/\b\f\n\r\t\q\é\u00E9\u20ac\ud83d\ude00")", "\"\\/\b\f\n\r\té€😀"},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(json::Read(text) == std::optional(expected)) << text;
}

TEST(Json, RefusesBrokenText) {
    // Leniency ends outside the brackets, so a leading comma is refused here. An integer too large
    // for int64 fails instead of being rounded, and half a surrogate pair is an error.
    for (const char* text : {"",
                             "tru",
                             ",1",
                             "[1",
                             "{",
                             R"({"a" 1})",
                             R"({"a":})",
                             "1-2",
                             "-",
                             "+1",
                             ".5",
                             "99999999999999999999",
                             R"("open)",
                             R"("\)",
                             R"("\u12")",
                             R"("\u12zz")",
                             R"("\ud83d")",
                             R"("\ud83d\ude)",
                             R"("\ud83d\u0041")",
                             R"("\ude00\ude00")"}) {
        EXPECT_FALSE(json::Read(text).has_value()) << text;
        EXPECT_TRUE(JSON::JsonDecode(text).IsNull()) << text;
    }
    // A million open brackets must be turned down by the depth limit before the nesting can
    // exhaust the stack.
    EXPECT_FALSE(json::Read(std::string(1'000'000, '[')).has_value());
}

TEST(Json, SerializerFlagsFailureAndGivesBlanksForLoneBrokenValues) {
    // A broken string on its own gives an empty one and a broken number gives 0, but within a list
    // the whole result is null.
    const std::pair<const char*, Value> cases[] = {{R"("\u12")", ""}, {" 1-2", 0}, {"[1-2]", nullptr}};
    bool success = true;
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(JsonSerializer::JsonDecode(text, success) == expected) << text;
        EXPECT_FALSE(success) << text;
    }
    // A real null also returns null, so the flag is the one way to tell it from a failure, and it
    // must be set back to true.
    JsonSerializer::JsonDecode("null", success);
    EXPECT_TRUE(success);
}

TEST(Json, WritesTheHashedFormAndReadsItBack) {
    // Numbers keep 15 significant digits, so 0.1f shows its float error and integers from 1E+15 up
    // lose their last digits. The broken bytes give three replacement marks: one for the stray
    // byte, one for the encoded surrogate and one for the character cut short.
    const std::pair<Value, const char*> cases[] = {
        {Table{{"z", List{1, nullptr, true}}, {"a", Table{}}}, R"({"z":[1, null, true], "a":{}})"},
        {0.1f, "0.100000001490116"},
        {3.0f, "3"},
        {-0.0f, "0"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {int64_t{999'999'999'999'999}, "999999999999999"},
        {int64_t{1'000'000'000'000'000}, "1E+15"},
        {int64_t{1234567890123456789}, "1.23456789012346E+18"},
        {"a/\"\\\n\x01\x7fé😀", R"("a/\"\\\n\u0001\u007f\u00e9\ud83d\ude00")"},
        {"\xff\xed\xa0\x80\xe2\x82", R"("\ufffd\ufffd\ufffd")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(json::Write(value), text);
        EXPECT_TRUE(json::Read(text).has_value()) << text;
    }
}

TEST(Json, NeverWritesWhatItCouldNotRead) {
    EXPECT_FALSE(json::Write(List{1, std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_FALSE(json::Write(Table{{"a", std::numeric_limits<double>::infinity()}}));

    Value nested = 1;
    // Builds exactly MAX_DEPTH lists around the 1, which both sides accept; one more list is
    // refused by the writer.
    for (int depth = 0; depth < json::MAX_DEPTH; ++depth) nested = List{nested};
    EXPECT_TRUE(json::Read(json::Write(nested).value()).has_value());
    EXPECT_FALSE(json::Write(List{nested}));
}

TEST(Json, TablesKeepInsertionOrderThroughChanges) {
    Table table{{"m", 1}, {"z", 2}, {"a", 3}};
    table["m"] = 4;
    EXPECT_TRUE(table.Remove("z"));
    EXPECT_FALSE(table.Remove("z"));
    // The value comes out of the table that is being added to, and must still be 3 once the table
    // has grown.
    table.Set("b", table.At("a"));
    EXPECT_EQ(json::Write(table), R"({"m":4, "a":3, "b":3})");
}

} // namespace
