// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/control_values.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace ohmrix {
namespace {

// What the page's JSON.stringify writes of its controls is read back value for value.
TEST(ControlValuesTest, ReadsWhatThePageWrites) {
    const std::optional<ControlValues> values =
        ReadControlValues(R"({"CB1":"12","CB2":"3,6","CheckBox1":true,"CheckBox3":false,"CB4":-1,)"
                          R"("RingImage2":105,"Edit1":""})");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 7u);
    EXPECT_EQ(std::get<ControlText>(values->at("CB1")).utf8, "12");
    EXPECT_EQ(std::get<ControlText>(values->at("CB2")).utf8, "3,6");
    EXPECT_EQ(std::get<ControlText>(values->at("Edit1")).utf8, "");
    EXPECT_EQ(std::get<bool>(values->at("CheckBox1")), true);
    EXPECT_EQ(std::get<bool>(values->at("CheckBox3")), false);
    EXPECT_EQ(std::get<int>(values->at("CB4")), -1);
    EXPECT_EQ(std::get<int>(values->at("RingImage2")), 105);
    ASSERT_TRUE(ReadControlValues(" {\n\t} \r\n"));
    EXPECT_TRUE(ReadControlValues("{}")->empty());
}

// A text as typed: its escapes resolved to UTF-8, its length counted as the page counts it,
// in UTF-16 code units (a character beyond the first 65536 counts two).
TEST(ControlValuesTest, ResolvesEscapesAndCountsAsThePage) {
    const struct {
        const char* json;
        std::string utf8;
        std::size_t length;
    } cases[] = {
        {R"("plain")", "plain", 5},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t", 8},
        {R"("\u0000")", std::string(1, '\0'), 1},
        {R"("\u00e4\u00C4")", "äÄ", 2},
        {"\"äÖ€\"", "äÖ€", 3},
        {R"("\u20ac")", "€", 1},
        // Each length of UTF-8 at its edges.
        {R"("\u007f\u0080\u07ff\u0800\uffff")", "\x7f\u0080\u07ff\u0800\uffff", 5},
        {R"("\ud800\udc00\udbff\udfff")", "\U00010000\U0010FFFF", 4},
        {"\"😀\"", "😀", 2},
        {R"("\ud83d\ude00")", "😀", 2},
        // A lone half of a character, as JSON.stringify escapes it, reads as U+FFFD.
        {R"("\ud83d")", "\uFFFD", 1},
        {R"("\ude00x")", "\uFFFDx", 2},
        {R"("\ud83d\u0041")", "\uFFFDA", 2},
        {R"("\ud83d\ud83d\ude00")", "\uFFFD😀", 3},
    };
    for (const auto& c : cases) {
        const std::optional<ControlValues> values =
            ReadControlValues(std::string(R"({"Edit1":)") + c.json + "}");
        ASSERT_TRUE(values) << c.json;
        const ControlText& text = std::get<ControlText>(values->at("Edit1"));
        EXPECT_EQ(text.utf8, c.utf8) << c.json;
        EXPECT_EQ(text.length, c.length) << c.json;
    }
}

TEST(ControlValuesTest, ReadsWholeNumbersOfUpToNineDigits) {
    const struct {
        const char* json;
        int number;
    } cases[] = {{"0", 0},
                 {"-0", 0},
                 {"7", 7},
                 {"-1", -1},
                 {"999999999", 999999999},
                 {"-999999999", -999999999}};
    for (const auto& c : cases) {
        const std::optional<ControlValues> values =
            ReadControlValues(std::string(R"({"CB4":)") + c.json + "}");
        ASSERT_TRUE(values) << c.json;
        EXPECT_EQ(std::get<int>(values->at("CB4")), c.number) << c.json;
    }
}

// Anything but such an object is no reading at all: the page refuses the click as a slip.
TEST(ControlValuesTest, RefusesEveryOtherText) {
    const char* cases[] = {
        "",
        "CB1=12",
        "null",
        "[1]",
        R"("CB1")",
        "{",
        R"({"CB1":"12")",
        R"({"CB1":"12)",
        R"({"CB1":"12\)",
        R"({"CB1":})",
        R"({"CB1" "12"})",
        R"({"CB1":"12",})",
        R"({,})",
        R"({CB1:"12"})",
        R"({"CB1":'12'})",
        R"({"CB1":"12"}{})",
        R"({"CB1":"12"} x)",
        R"({"CB1":"12","CB1":"12"})",
        R"({"CB1":null})",
        R"({"CB1":{}})",
        R"({"CB1":[]})",
        R"({"CB1":truex})",
        R"({"CB1":tru})",
        R"({"CB4":2.5})",
        R"({"CB4":1e2})",
        R"({"CB4":1E2})",
        R"({"CB4":1000000000})",
        R"({"CB4":-1000000000})",
        R"({"CB4":01})",
        R"({"CB4":-})",
        R"({"CB4":+1})",
        R"({"CB4":0x10})",
        R"({"CB1":"\x"})",
        R"({"CB1":"\u12"})",
        R"({"CB1":"\u12G4"})",
        R"({"CB1":"\ud83d\u12"})",
        "{\"CB1\":\"a\nb\"}",
    };
    for (const char* json : cases) {
        EXPECT_FALSE(ReadControlValues(json)) << json;
    }
    // A control character stands escaped in a text, NUL too.
    EXPECT_FALSE(ReadControlValues(std::string_view("{\"CB1\":\"\0\"}", 10)));
}

// What goes back to the page is read there by JSON.parse, and here alike: every character as it
// was, the control characters escaped.
TEST(ControlValuesTest, WritesTextsAsJsonStrings) {
    EXPECT_EQ(JsonString("500,0 Ohm"), R"("500,0 Ohm")");
    EXPECT_EQ(JsonString("\"\\/\b\f\n\r\t\x01\x1f äµ😀"), R"("\"\\/\b\f\n\r\t\u0001\u001f äµ😀")");
    const std::string every = [] {
        std::string text;
        for (int c = 0; c < 0x80; ++c) text += static_cast<char>(c);
        return text + "äµ€😀";
    }();
    const std::optional<ControlValues> back =
        ReadControlValues(R"({"Label2":)" + JsonString(every) + "}");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::get<ControlText>(back->at("Label2")).utf8, every);
}

}  // namespace
}  // namespace ohmrix
