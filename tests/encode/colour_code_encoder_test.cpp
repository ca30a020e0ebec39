// SPDX-License-Identifier: GPL-3.0-or-later
#include "encode/colour_code_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/arithmetic_error.h"

namespace ohmrix {
namespace {

// The value of a selection with no item chosen. It encodes like kNix: the row NoPrefixChosen reads
// 100 as plain ohms, 10 x 10, so its multiplier is Braun.
constexpr int kNoPrefix = -1;
constexpr int kNix = 0;
constexpr int kKilo = 1;
constexpr int kMega = 2;
constexpr int kGiga = 3;
// Not the same as a tolerance of -1: nullopt leaves the box unticked, so no fifth line is
// expected, while -1 is a ticked box whose list has no item chosen.
constexpr std::optional<int> kBoxNotTicked = std::nullopt;
constexpr RingBitmapId kUntouched = 0;  // row marker: slot 5 is not written

// An input of the page with the locale's separator it is read with.
struct Typed {
    EncoderInput input;
    char separator = ',';
};

// Builds the page input from test shorthand. One optional carries both tolerance controls: nullopt
// gives toleranceWanted false, while any number, -1 included, gives true and is passed on as the
// index.
Typed Input(std::string text, int prefix, int rings, std::optional<int> tolerance,
            char separator = ',') {
    Typed typed;
    typed.input.valueText = std::move(text);
    typed.input.prefixIndex = prefix;
    // Any count but 5 falls to four rings, so a mistyped count in a row would pass unnoticed as a
    // four-ring case.
    typed.input.bandCount = rings == 5 ? BandCount::Five : BandCount::Four;
    typed.input.toleranceWanted = tolerance.has_value();
    typed.input.toleranceIndex = tolerance.value_or(-1);
    typed.separator = separator;
    return typed;
}

// The full outcome, which is a value, a refusal or an arithmetic failure. The two helpers below
// each keep one of these; a test that must tell all three apart calls this directly.
EncoderOutcome Encode(const Typed& typed) {
    return EncodeColourCode(typed.input, typed.separator);
}

// Empty for a refusal and for an arithmetic failure alike, so callers assert on it before they
// read a field.
std::optional<EncodedColourCode> Encoded(const Typed& typed) {
    return Encode(typed).value();
}

std::optional<EncoderRefusal> Refusal(const Typed& typed) {
    // The outcome needs a name here because refusal() hands out a pointer; the refusal is copied
    // out before the outcome ends with this function.
    const EncoderOutcome outcome = Encode(typed);
    if (const auto* refusal = outcome.refusal()) return *refusal;
    return std::nullopt;
}

// One accepted input with all the page should get for it. A nullptr line means that the result
// must have no such entry, not that the test skips it.
struct EncodeRow {
    const char* name;
    const char* typed;  // with a point
    int prefix;
    int rings;
    std::optional<int> tolerance;
    const char* first;
    const char* second;
    const char* third;  // nullptr: no third-digit line
    const char* multiplier;
    const char* toleranceLine;  // nullptr: no tolerance line
    // Bitmaps of slots 1 to 5. With four rings the third slot is expected as 112, the bitmap that
    // also stands for the tolerance "(keiner)".
    std::array<RingBitmapId, 5> slots;
};

// In these rows a multiplier of 10^n has bitmap 100 + n, with 110 for :10 and 111 for :100. For
// example, 4.7 K is 4700 = 47 x 10^2, so slot 4 is 102; with five rings 4.7 M is 470 x 10^4, so
// slot 4 is 104. The smallest and largest rows mark both ends of the range: 10 x 0,01 to 99 x 10^9
// for four rings, 100 x 0,01 to 999 x 10^9 for five.
const EncodeRow kEncodeRows[] = {
    {"FortySeven",
     "47",
     kNix,
     4,
     kBoxNotTicked,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     nullptr,
     "4. Ring = Schwarz",
     nullptr,
     {104, 107, 112, 100, kUntouched}},
    {"KiloWithFivePercent",
     "4.7",
     kKilo,
     4,
     5,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     nullptr,
     "4. Ring = Rot",
     "5. Ring = Gold",
     {104, 107, 112, 102, 110}},
    {"NoPrefixChosen",
     "100",
     kNoPrefix,
     4,
     kBoxNotTicked,
     "1. Ring = Braun",
     "2. Ring = Schwarz",
     nullptr,
     "4. Ring = Braun",
     nullptr,
     {101, 100, 112, 101, kUntouched}},
    {"SilverMultiplier",
     "0.47",
     kNix,
     4,
     7,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     nullptr,
     "4. Ring = Silber",
     "5. Ring = (keiner)",
     {104, 107, 112, 111, 112}},
    {"Giga",
     "3.3",
     kGiga,
     4,
     6,
     "1. Ring = Orange",
     "2. Ring = Orange",
     nullptr,
     "4. Ring = Grau",
     "5. Ring = Silber",
     {103, 103, 112, 108, 111}},
    {"MegaFiveRings",
     "4.7",
     kMega,
     5,
     3,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     "3. Ring = Schwarz",
     "4. Ring = Gelb",
     "5. Ring = Braun",
     {104, 107, 100, 104, 101}},
    {"TickedWithoutChoiceIsPointOnePercent",
     "47",
     kNix,
     5,
     -1,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     "3. Ring = Schwarz",
     "4. Ring = Gold",
     "5. Ring = Violett",
     {104, 107, 100, 110, 107}},
    {"KiloFiveRings",
     "15",
     kKilo,
     5,
     1,
     "1. Ring = Braun",
     "2. Ring = Grün",
     "3. Ring = Schwarz",
     "4. Ring = Rot",
     "5. Ring = Blau",
     {101, 105, 100, 102, 106}},
    // The digits 100 carry into the multiplier: 1,0 kOhm rather than 100 Ohm.
    {"CarryIntoTheNextMultiplier",
     "999",
     kNix,
     4,
     kBoxNotTicked,
     "1. Ring = Braun",
     "2. Ring = Schwarz",
     nullptr,
     "4. Ring = Rot",
     nullptr,
     {101, 100, 112, 102, kUntouched}},
    {"GoldWithoutPrefix",
     "4.7",
     kNix,
     4,
     kBoxNotTicked,
     "1. Ring = Gelb",
     "2. Ring = Violett",
     nullptr,
     "4. Ring = Gold",
     nullptr,
     {104, 107, 112, 110, kUntouched}},
    {"SmallestFourRing",
     "0.1",
     kNix,
     4,
     0,
     "1. Ring = Braun",
     "2. Ring = Schwarz",
     nullptr,
     "4. Ring = Silber",
     "5. Ring = Violett",
     {101, 100, 112, 111, 107}},
    {"LargestFourRing",
     "99",
     kGiga,
     4,
     4,
     "1. Ring = Weiß",
     "2. Ring = Weiß",
     nullptr,
     "4. Ring = Weiß",
     "5. Ring = Rot",
     {109, 109, 112, 109, 102}},
    {"SmallestFiveRing",
     "1",
     kNix,
     5,
     2,
     "1. Ring = Braun",
     "2. Ring = Schwarz",
     "3. Ring = Schwarz",
     "4. Ring = Silber",
     "5. Ring = Grün",
     {101, 100, 100, 111, 105}},
    {"LargestFiveRing",
     "999",
     kGiga,
     5,
     kBoxNotTicked,
     "1. Ring = Weiß",
     "2. Ring = Weiß",
     "3. Ring = Weiß",
     "4. Ring = Weiß",
     nullptr,
     {109, 109, 109, 109, kUntouched}},
};

// Rows are written with a point; this turns them into what a user would type. With '.' as the
// separator the text comes back unchanged.
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// GoogleTest finds this by the argument's type, so it must stay in the namespace of EncodeRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const EncodeRow& row, std::ostream* os) {
    *os << row.name;
}

class EncodeRows : public ::testing::TestWithParam<EncodeRow> {};

// Runs each row three times, as the text and the locale can differ in their separators. The middle
// typing requires a point to be read under a comma locale too; the reverse, a comma under a point
// locale, is a refusal row below.
TEST_P(EncodeRows, GiveLinesAndSlots) {
    const EncodeRow& row = GetParam();
    const struct {
        const char* name;
        char separator;
        char typedSeparator;
    } typings[] = {
        {"CommaLocale", ',', ','}, {"CommaLocaleTypedPoint", ',', '.'}, {"PointLocale", '.', '.'}};
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.name);
        const auto encoded = Encoded(Input(WithSeparator(row.typed, typing.typedSeparator),
                                           row.prefix, row.rings, row.tolerance, typing.separator));
        // Must be an ASSERT, since the lines below dereference the result. A failure here also
        // ends the typings still to come for this row.
        ASSERT_TRUE(encoded);
        EXPECT_EQ(encoded->firstDigit.text, row.first);
        EXPECT_EQ(encoded->secondDigit.text, row.second);
        EXPECT_EQ(encoded->multiplier.text, row.multiplier);
        if (row.third) {
            ASSERT_TRUE(encoded->thirdDigit);
            EXPECT_EQ(encoded->thirdDigit->text, row.third);
        } else {
            EXPECT_FALSE(encoded->thirdDigit);
        }
        if (row.toleranceLine) {
            ASSERT_TRUE(encoded->tolerance);
            EXPECT_EQ(encoded->tolerance->text, row.toleranceLine);
        } else {
            EXPECT_FALSE(encoded->tolerance);
        }
        // Gathers the slots so that one comparison covers all five. The tolerance bitmap exists
        // only when there is a tolerance; otherwise kUntouched, which is no bitmap used in the
        // rows, takes its place.
        const std::array<RingBitmapId, 5> slots = {
            encoded->segments[0], encoded->segments[1], encoded->segments[2], encoded->segments[3],
            encoded->tolerance ? encoded->tolerance->bitmap : kUntouched};
        EXPECT_EQ(slots, row.slots);
    }
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Worked, EncodeRows, ::testing::ValuesIn(kEncodeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The list runs from the tightest tolerance to the widest, not by colour number, so the slots do
// not rise with the index: items 1 to 4 give 106, 105, 101 and 102.
TEST(EncodeColourCode, EveryToleranceItemHasItsLineAndSlot) {
    const struct {
        int index;
        const char* line;
        RingBitmapId slot;
    } cases[] = {
        {0, "5. Ring = Violett", 107}, {1, "5. Ring = Blau", 106},     {2, "5. Ring = Grün", 105},
        {3, "5. Ring = Braun", 101},   {4, "5. Ring = Rot", 102},      {5, "5. Ring = Gold", 110},
        {6, "5. Ring = Silber", 111},  {7, "5. Ring = (keiner)", 112},
    };
    for (const auto& c : cases) {
        const auto encoded = Encoded(Input("47", kNix, 4, c.index));
        // Checks the result before its tolerance, so a refusal fails the test here instead of
        // reading an empty optional.
        ASSERT_TRUE(encoded && encoded->tolerance) << c.index;
        EXPECT_EQ(encoded->tolerance->text, c.line);
        EXPECT_EQ(encoded->tolerance->bitmap, c.slot);
    }
}

struct RefusalRow {
    const char* name;
    Typed input;
    EncoderRefusal refusal;
};

// Both refusals name the resistance field; the reason separates text that is no number from a
// number that no code can show.
constexpr EncoderRefusal kUnreadable{EncoderInputField::ResistanceValue, RefusalReason::Unreadable};
constexpr EncoderRefusal kNotRepresentable{EncoderInputField::ResistanceValue,
                                           RefusalReason::NotRepresentable};

// Unreadable rows fail on the text, the others on the value. 2.01 K is refused although it is 2010
// on paper: the double product is 2009.9999999999998, which is not whole. The range rows lie
// outside the ends in kEncodeRows, so 0.47 passes with four rings but not with five, whose
// smallest value is 1.
const RefusalRow kRefusalRows[] = {
    {"Empty", Input("", kNix, 4, kBoxNotTicked), kUnreadable},
    {"Letters", Input("abc", kNix, 4, kBoxNotTicked), kUnreadable},
    {"PrefixTypedIntoTheBox", Input("4.7K", kNix, 4, kBoxNotTicked), kUnreadable},
    {"CommaInAPointLocale", Input("4,7", kNix, 4, kBoxNotTicked, '.'), kUnreadable},
    {"Zero", Input("0", kNix, 4, kBoxNotTicked), kNotRepresentable},
    {"ZeroWithPrefix", Input("0", kKilo, 5, kBoxNotTicked), kNotRepresentable},
    {"Negative", Input("-5", kNix, 4, kBoxNotTicked), kNotRepresentable},
    // 4,7 Ohm written as kilo-ohms is no whole number of ohms.
    {"FractionAfterKilo", Input("0.0047", kKilo, 4, kBoxNotTicked), kNotRepresentable},
    {"ProductJustBelowWhole", Input("2.01", kKilo, 4, kBoxNotTicked), kNotRepresentable},
    {"BelowFourRingRange", Input("0,05", kNix, 4, kBoxNotTicked), kNotRepresentable},
    {"BelowFiveRingRange", Input("0.47", kNix, 5, kBoxNotTicked), kNotRepresentable},
    {"AboveFourRingRange", Input("1e12", kNix, 4, kBoxNotTicked), kNotRepresentable},
    {"AboveFiveRingRange", Input("1000", kGiga, 5, kBoxNotTicked), kNotRepresentable},
    // 99,6 GOhm rounds to 100 GOhm, one multiplier beyond white.
    {"CarryPastWhiteFourRings", Input("99600000000", kNix, 4, kBoxNotTicked), kNotRepresentable},
    {"CarryPastWhiteFiveRings", Input("999600000000", kNix, 5, 5), kNotRepresentable},
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
    *os << row.name;
}

class EncodeRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(EncodeRefusals, NameTheReason) {
    const RefusalRow& row = GetParam();
    // An empty optional equals no refusal, so a row that encodes or overflows fails here as well.
    EXPECT_EQ(Refusal(row.input), row.refusal);
}

INSTANTIATE_TEST_SUITE_P(Refused, EncodeRefusals, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole-number rule applies only after a real prefix. 4.75 typed as plain ohms is a fraction
// and still encodes; two digits leave tenths of an ohm, hence Gold.
TEST(EncodeColourCode, NixAndNoSelectionNeverRefuseAFraction) {
    for (int prefix : {kNoPrefix, kNix}) {
        const auto encoded = Encoded(Input("4.75", prefix, 4, kBoxNotTicked));
        ASSERT_TRUE(encoded) << prefix;
        EXPECT_EQ(encoded->multiplier.text, "4. Ring = Gold");
    }
}

// 4.75 is exact as a double, so its product with 1000 is exactly 4750, unlike 2.01 K among the
// refusals.
TEST(EncodeColourCode, WholeProductAfterPrefixPasses) {
    // 4,75 K is 4750 Ohm: whole, and rounded to the digits 48 with red.
    const auto encoded = Encoded(Input("4,75", kKilo, 4, kBoxNotTicked));
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->firstDigit.text, "1. Ring = Gelb");
    // 4750 is 47.5 x 100, a tie between 47 and 48, and it goes up.
    EXPECT_EQ(encoded->secondDigit.text, "2. Ring = Grau");
    EXPECT_EQ(encoded->multiplier.text, "4. Ring = Rot");
}

// 1e400 already exceeds the largest double, about 1.8e308. 1e300 fits, but with giga it becomes
// 1e309, so the product has to be checked as well as the typed number.
TEST(EncodeColourCode, NumberBeyondADoubleIsAnOverflow) {
    // The second is readable as typed, but not once multiplied by the prefix.
    for (const Typed& typed :
         {Input("1e400", kNix, 4, kBoxNotTicked), Input("1e300", kGiga, 4, kBoxNotTicked)}) {
        const EncoderOutcome outcome = Encode(typed);
        // All three accessors are checked because an overflow must be neither a value nor a
        // refusal; the helpers above would show it only as empty.
        EXPECT_EQ(outcome.arithmeticFailure(), ArithmeticFailure::FloatOverflow);
        EXPECT_FALSE(outcome.value());
        EXPECT_FALSE(outcome.refusal());
    }
}

// Valid prefixes run from -1 to 3 and tolerances from -1 to 7; each call goes one step past an
// end. Such an index throws instead of giving a refusal, since no typed text can cause it.
TEST(EncodeColourCode, IndexOutsideItsListIsACallersFault) {
    EXPECT_THROW(static_cast<void>(Encode(Input("47", 4, 4, kBoxNotTicked))), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Encode(Input("47", -2, 4, kBoxNotTicked))), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Encode(Input("47", kNix, 4, 8))), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Encode(Input("47", kNix, 4, -2))), std::out_of_range);
}

}  // namespace
}  // namespace ohmrix
