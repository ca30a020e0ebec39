// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode/colour_code_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ohmrix {
namespace {

// The items of the page's lists, as the user sees them; the tests pick colours by name.
const std::vector<std::string_view> kRing1Items = {"Braun", "Rot",     "Orange", "Gelb", "Grün",
                                                   "Blau",  "Violett", "Grau",   "Weiß"};
// The position of an item is its digit, Schwarz being 0. Ring1 has no Schwarz, so there the digit
// is the position plus one.
const std::vector<std::string_view> kDigitItems = {"Schwarz", "Braun", "Rot",     "Orange", "Gelb",
                                                   "Grün",    "Blau",  "Violett", "Grau",   "Weiß"};
// Positions 0 to 9 are powers of ten; Gold and Silber after them divide by 10 and by 100.
const std::vector<std::string_view> kRing4Items = {"Schwarz", "Braun", "Rot",  "Orange",
                                                   "Gelb",    "Grün",  "Blau", "Violett",
                                                   "Grau",    "Weiß",  "Gold", "Silber"};
// "(keiner)" is a real choice that stands for 20%, unlike a list without a selection, which is
// refused.
const std::vector<std::string_view> kRing5Items = {"Braun",   "Rot",  "Grün",   "Blau",
                                                   "Violett", "Gold", "Silber", "(keiner)"};

// An unknown name records a failure but does not stop the test; the index returned is then one
// past the end of the list.
int ItemIndex(const std::vector<std::string_view>& items, std::string_view name) {
    if (name.empty()) return -1;
    const auto found = std::find(items.begin(), items.end(), name);
    EXPECT_NE(found, items.end()) << name;
    return static_cast<int>(found - items.begin());
}

// ring3 is ignored with 4 rings; an empty name is a list without a selection.
ColourCodeSelection Select(int rings, std::string_view ring1, std::string_view ring2,
                           std::string_view ring3, std::string_view ring4, std::string_view ring5) {
    ColourCodeSelection selection;
    selection.bandCount = rings == 5 ? BandCount::Five : BandCount::Four;
    // The order is Ring1 to Ring5 whatever the band count, so the multiplier stays at index 3 and
    // the tolerance at index 4 with 4 rings too.
    selection.ringIndex = {ItemIndex(kRing1Items, ring1), ItemIndex(kDigitItems, ring2),
                           ItemIndex(kDigitItems, ring3), ItemIndex(kRing4Items, ring4),
                           ItemIndex(kRing5Items, ring5)};
    return selection;
}

// A refused selection comes back as an empty optional, so callers assert on the result before they
// read it.
std::optional<DecodedColourCode> Decoded(const ColourCodeSelection& selection, char separator) {
    const DecoderOutcome outcome = DecodeColourCode(selection, separator);
    EXPECT_FALSE(outcome.arithmeticFailure());
    return outcome.value();
}

// Empty when the decoder did not refuse, so comparing the result with an expected refusal fails in
// that case too.
std::optional<DecoderRefusal> Refusal(const ColourCodeSelection& selection) {
    const DecoderOutcome outcome = DecodeColourCode(selection, ',');
    if (const auto* refusal = outcome.refusal()) return *refusal;
    return std::nullopt;
}

// Replaces every comma, so a text with a tolerance suffix has to go through ResultWithSeparator
// instead.
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

// The value line follows the locale; the tolerance suffix after the last ", " does not.
std::string ResultWithSeparator(const std::string& text, char separator) {
    // The decimal comma has no blank after it, so this finds the suffix: "4,7 KOhm, 5%" splits
    // into "4,7 KOhm" and ", 5%", and with a point becomes "4.7 KOhm, 5%". A text without a suffix
    // would make the second substr throw.
    const auto suffix = text.rfind(", ");
    return WithSeparator(text.substr(0, suffix), separator) + text.substr(suffix);
}

struct DecodeRow {
    const char* name;
    ColourCodeSelection selection;
    const char* valueText;  // written with the comma
    double value;
    const char* resultText;
    // In ring order: 100 plus the digit for the digit colours, 110 for Gold, 111 for Silber, and
    // 112 for "(keiner)" and for Ring3 with 4 rings.
    std::array<RingBitmapId, 5> slots;
};

// Each row follows one code through all outputs. Rot, Grün, Gelb with Gelb as multiplier is 254 x
// 10000: the value line reads 2540000, the result line "2,54 MOhm".
const DecodeRow kDecodeRows[] = {
    {"FourSevenKilo",
     Select(4, "Gelb", "Violett", "", "Rot", "Gold"),
     "4700",
     4700,
     "4,7 KOhm, 5%",
     {104, 107, 112, 102, 110}},
    {"SilverBelowOneOhm",
     Select(4, "Gelb", "Violett", "", "Silber", "Braun"),
     "0,47",
     0.47,
     "0,47 Ohm, 1%",
     {104, 107, 112, 111, 101}},
    {"GoldNoTolerance",
     Select(4, "Gelb", "Violett", "", "Gold", "(keiner)"),
     "4,7",
     4.7,
     "4,7 Ohm, 20%",
     {104, 107, 112, 110, 112}},
    {"ExactlyOneOhm",
     Select(4, "Braun", "Schwarz", "", "Gold", "Rot"),
     "1,0",
     1.0,
     "1,0 Ohm, 2%",
     {101, 100, 112, 110, 102}},
    {"TenOhm",
     Select(4, "Braun", "Schwarz", "", "Schwarz", "Grün"),
     "10",
     10,
     "10,0 Ohm, 0.5%",
     {101, 100, 112, 100, 105}},
    {"FiveRingKilo",
     Select(5, "Braun", "Schwarz", "Schwarz", "Braun", "Braun"),
     "1000",
     1000,
     "1,0 KOhm, 1%",
     {101, 100, 100, 101, 101}},
    {"FiveRingGold",
     Select(5, "Rot", "Rot", "Rot", "Gold", "Blau"),
     "22,2",
     22.2,
     "22,2 Ohm, 0.25%",
     {102, 102, 102, 110, 106}},
    // The third digit is no longer rounded away: 1,99 Ohm, not 2,0 Ohm.
    {"FiveRingSilverKeepsThirdDigit",
     Select(5, "Braun", "Weiß", "Weiß", "Silber", "Violett"),
     "1,99",
     1.99,
     "1,99 Ohm, 0.1%",
     {101, 109, 109, 111, 107}},
    {"Largest",
     Select(5, "Weiß", "Weiß", "Weiß", "Weiß", "Silber"),
     "999000000000",
     999e9,
     "999,0 GOhm, 10%",
     {109, 109, 109, 109, 111}},
    {"Smallest",
     Select(4, "Braun", "Schwarz", "", "Silber", "Braun"),
     "0,10",
     0.1,
     "0,10 Ohm, 1%",
     {101, 100, 112, 111, 101}},
    // Below 1 Ohm both decimals stay, even a trailing zero.
    {"HalfOhm",
     Select(4, "Grün", "Schwarz", "", "Silber", "Gold"),
     "0,50",
     0.5,
     "0,50 Ohm, 5%",
     {105, 100, 112, 111, 110}},
    {"ThirdDigitAfterKilo",
     Select(5, "Braun", "Weiß", "Weiß", "Braun", "Gold"),
     "1990",
     1990,
     "1,99 KOhm, 5%",
     {101, 109, 109, 101, 110}},
    {"ThirdDigitAfterMega",
     Select(5, "Rot", "Grün", "Gelb", "Gelb", "Braun"),
     "2540000",
     2.54e6,
     "2,54 MOhm, 1%",
     {102, 105, 104, 104, 101}},
    {"ZeroInTheMiddle",
     Select(5, "Braun", "Schwarz", "Braun", "Gelb", "Braun"),
     "1010000",
     1.01e6,
     "1,01 MOhm, 1%",
     {101, 100, 101, 104, 101}},
    {"FiveRingWholeFigure",
     Select(5, "Rot", "Rot", "Schwarz", "Schwarz", "Gold"),
     "220",
     220,
     "220,0 Ohm, 5%",
     {102, 102, 100, 100, 110}},
    // With 4 rings Ring3 keeps an old selection, which changes nothing.
    {"FourRingsIgnoreRing3",
     Select(4, "Gelb", "Violett", "Weiß", "Rot", "Gold"),
     "4700",
     4700,
     "4,7 KOhm, 5%",
     {104, 107, 112, 102, 110}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeRow; without it a failing row would be printed as raw bytes.
void PrintTo(const DecodeRow& row, std::ostream* os) {
    *os << row.name;
}

class DecodeRows : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeRows, GiveValueResultAndSlots) {
    const DecodeRow& row = GetParam();
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const auto decoded = Decoded(row.selection, separator);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->valueText, WithSeparator(row.valueText, separator));
        // Compared exactly, not within a tolerance: 47 divided by 100 must be the very double that
        // the literal 0.47 gives.
        EXPECT_EQ(decoded->value, row.value);
        // The tolerance suffix carries a point in both locales.
        EXPECT_EQ(decoded->resultText, ResultWithSeparator(row.resultText, separator));
        EXPECT_EQ(decoded->ringBitmaps, row.slots);
    }
}

// The row name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Worked, DecodeRows, ::testing::ValuesIn(kDecodeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeColourCode, WritesTheRingLines) {
    // Ring3 holds Weiß although there are 4 rings: it must produce no line, and the multiplier is
    // still called Ring 4.
    const auto four = Decoded(Select(4, "Gelb", "Violett", "Weiß", "Rot", "Gold"), ',');
    ASSERT_TRUE(four);
    // Gelb is at index 3 of Ring1 but reads as 4, because that list starts at Braun.
    EXPECT_EQ(four->firstRingLine, "Ring 1= 4");
    EXPECT_EQ(four->secondRingLine, "Ring 2= 7");
    EXPECT_FALSE(four->thirdRingLine);
    EXPECT_EQ(four->multiplierLine, "Ring 4= x100");

    const auto five = Decoded(Select(5, "Weiß", "Schwarz", "Grau", "Silber", "Gold"), ',');
    ASSERT_TRUE(five);
    EXPECT_EQ(five->firstRingLine, "Ring 1= 9");
    EXPECT_EQ(five->secondRingLine, "Ring 2= 0");
    EXPECT_EQ(five->thirdRingLine, "Ring 3= 8");
    EXPECT_EQ(five->multiplierLine, "Ring 4= :100");
}

TEST(DecodeColourCode, EveryMultiplierHasItsLineAndFactor) {
    // Digits and tolerance stay fixed, so a wrong row points at the multiplier alone. Factors are
    // written out up to x10000 and shortened with k, M or G from x100k on.
    const struct {
        const char* item;
        const char* line;
        double value;  // of the digits 4, 7
        const char* result;
    } cases[] = {
        {"Schwarz", "Ring 4= x1", 47, "47,0 Ohm, 5%"},
        {"Braun", "Ring 4= x10", 470, "470,0 Ohm, 5%"},
        {"Rot", "Ring 4= x100", 4.7e3, "4,7 KOhm, 5%"},
        {"Orange", "Ring 4= x1000", 4.7e4, "47,0 KOhm, 5%"},
        {"Gelb", "Ring 4= x10000", 4.7e5, "470,0 KOhm, 5%"},
        {"Grün", "Ring 4= x100k", 4.7e6, "4,7 MOhm, 5%"},
        {"Blau", "Ring 4= x1M", 4.7e7, "47,0 MOhm, 5%"},
        {"Violett", "Ring 4= x10M", 4.7e8, "470,0 MOhm, 5%"},
        {"Grau", "Ring 4= x100M", 4.7e9, "4,7 GOhm, 5%"},
        {"Weiß", "Ring 4= x1G", 4.7e10, "47,0 GOhm, 5%"},
        {"Gold", "Ring 4= :10", 4.7, "4,7 Ohm, 5%"},
        {"Silber", "Ring 4= :100", 0.47, "0,47 Ohm, 5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto decoded = Decoded(Select(4, "Gelb", "Violett", "", c.item, "Gold"), ',');
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->multiplierLine, c.line);
        EXPECT_EQ(decoded->value, c.value);
        EXPECT_EQ(decoded->resultText, c.result);
    }
}

TEST(DecodeColourCode, EveryToleranceItemHasItsSuffixAndSlot) {
    const struct {
        const char* item;
        const char* suffix;
        RingBitmapId slot;
    } cases[] = {
        {"Braun", ", 1%", 101},   {"Rot", ", 2%", 102},       {"Grün", ", 0.5%", 105},
        {"Blau", ", 0.25%", 106}, {"Violett", ", 0.1%", 107}, {"Gold", ", 5%", 110},
        {"Silber", ", 10%", 111}, {"(keiner)", ", 20%", 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Digits 1 and 0 times 10 make 100 Ohm in every case, so only the suffix and the last slot
        // vary.
        const auto decoded = Decoded(Select(4, "Braun", "Schwarz", "", "Braun", c.item), ',');
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->resultText, std::string("100,0 Ohm") + c.suffix);
        EXPECT_EQ(decoded->ringBitmaps[4], c.slot);
    }
}

// Every digit of every code reaches the value line, and no decimal is shown that is a bare 0
// after another decimal.
TEST(DecodeColourCode, ValueLineShowsEveryDigitOfEveryCode) {
    for (int rings : {4, 5}) {
        // Ring1 has nine items and the digit rings ten. Together with the twelve multipliers that
        // makes 1080 codes with 4 rings and 10800 with 5.
        for (int first = 0; first < 9; ++first) {
            for (int second = 0; second < 10; ++second) {
                for (int third = 0; third < 10; ++third) {
                    for (int multiplier = 0; multiplier < 12; ++multiplier) {
                        ColourCodeSelection selection;
                        selection.bandCount = rings == 5 ? BandCount::Five : BandCount::Four;
                        // Raw list positions are used here, without names. The tolerance stays at
                        // the first item, as only the number before the unit is examined.
                        selection.ringIndex = {first, second, third, multiplier, 0};
                        const auto decoded = Decoded(selection, ',');
                        ASSERT_TRUE(decoded);
                        // Starts at '1' because index 0 of Ring1 is Braun.
                        std::string digits{static_cast<char>('1' + first),
                                           static_cast<char>('0' + second)};
                        if (rings == 5) digits += static_cast<char>('0' + third);

                        const std::string& line = decoded->resultText;
                        // The number ends at the first blank, so "4,7 KOhm, 1%" gives "4,7".
                        const std::string number = line.substr(0, line.find(' '));
                        const auto comma = number.find(',');
                        // Even whole values carry a decimal, as in "10,0 Ohm". The test has to
                        // stop here if the comma is missing, since the cuts below are made from
                        // its position.
                        ASSERT_NE(comma, std::string::npos) << line;
                        const std::size_t decimals = number.size() - comma - 1;
                        std::string shown = number.substr(0, comma) + number.substr(comma + 1);
                        // Without comma and leading zeros only the significant digits are left:
                        // "0,47" becomes "047" and then "47".
                        shown.erase(0, shown.find_first_not_of('0'));
                        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
                        // Trailing zeros of the code are dropped first because a prefix can hide
                        // them: 100 x 10 is shown as "1,0 KOhm", which leaves "10", shorter than
                        // the "100" of the code.
                        EXPECT_EQ(shown.substr(0, digits.size()), digits) << line;
                        // Whatever follows the digits of the code may only be zeros: "47,0" leaves
                        // "470", and the rest after 47 is a 0.
                        EXPECT_EQ(shown.find_first_not_of('0', digits.size()), std::string::npos)
                            << line;
                        // A second decimal has to earn its place from 1 Ohm up, as in "1,99".
                        // Below that "0,50" keeps its zero, so those values are left out.
                        if (decimals == 2 && decoded->value >= 1) {
                            EXPECT_NE(number.back(), '0') << line;
                        }
                    }
                    if (rings == 4) break;  // Ring3 is not read
                }
            }
        }
    }
}

// The first ring without a choice is named; with 4 rings Ring3 is never read.
TEST(DecodeColourCode, IncompleteSelectionNamesTheFirstRingWithoutAChoice) {
    using enum DecoderInputField;
    // Rings are looked at in order, so with several gaps the earliest is reported. The rows with 4
    // rings all leave Ring3 empty, and none of them may name it.
    const struct {
        ColourCodeSelection selection;
        DecoderInputField ring;
    } cases[] = {
        {Select(4, "", "", "", "", ""), FirstRing},
        {Select(4, "", "Violett", "", "Rot", "Gold"), FirstRing},
        {Select(4, "Gelb", "", "", "Rot", "Gold"), SecondRing},
        {Select(4, "Gelb", "Violett", "", "", "Gold"), MultiplierRing},
        {Select(4, "Gelb", "Violett", "", "Rot", ""), ToleranceRing},
        {Select(5, "Gelb", "Violett", "", "Rot", "Gold"), ThirdRing},
        {Select(5, "Gelb", "Violett", "", "", ""), ThirdRing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(c.selection), (DecoderRefusal{c.ring, RefusalReason::NothingChosen}))
            << static_cast<int>(c.ring);
    }
}

TEST(DecodeColourCode, IndexOutsideItsListCountsAsNoSelection) {
    const ColourCodeSelection base = Select(5, "Gelb", "Violett", "Schwarz", "Rot", "Gold");
    // Shows that the base decodes as it stands, so a refusal below can only come from the one
    // index that was replaced.
    ASSERT_TRUE(Decoded(base, ','));
    // One past the end of Ring1 .. Ring5, and a negative index other than -1.
    const std::array<int, 5> beyond = {9, 10, 10, 12, 8};
    for (int ring = 0; ring < 5; ++ring) {
        for (int index : {beyond[ring], -2}) {
            // A fresh copy for each index keeps an earlier bad ring from being the one reported.
            ColourCodeSelection selection = base;
            selection.ringIndex[ring] = index;
            // The cast relies on the input fields being numbered from 0 in ring order, the same
            // order as ringIndex.
            EXPECT_EQ(Refusal(selection), (DecoderRefusal{static_cast<DecoderInputField>(ring),
                                                          RefusalReason::NothingChosen}))
                << "ring " << ring + 1 << ": " << index;
        }
    }
}

}  // namespace
}  // namespace ohmrix
