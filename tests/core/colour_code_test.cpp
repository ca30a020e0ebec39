// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colour_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_input.h"
#include "reference/colour_code_reference.h"

namespace ohmrix {
namespace {

using enum BandColour;

// One row of a table: a resistance in ohms and the rings expected for it, the most significant
// digit first. The multiplier has a default so that a refused row can be written as just {value,
// {}}; with no digits it is never compared.
struct CodeCase {
    double value;
    std::vector<BandColour> digits;  // empty: refused
    BandColour multiplier = Schwarz;
};

// Runs SelectColourCode once and compares the whole result with the row. The checks sit in a
// shared helper, so a failure is reported at a line in here; the trace adds the value, the ring
// count and the prefix flag that tell which row it was.
void ExpectCode(const CodeCase& c, BandCount bandCount, bool prefixChosen) {
    SCOPED_TRACE(testing::Message() << c.value << " ohms, " << static_cast<int>(bandCount)
                                    << " rings" << (prefixChosen ? ", prefix" : ""));
    const std::optional<ColourCode> code = SelectColourCode(c.value, bandCount, prefixChosen);
    // A refused row ends here, before anything reads the optional, which has to be empty for it.
    if (c.digits.empty()) {
        EXPECT_FALSE(code.has_value());
        return;
    }
    // A fatal check, because the lines below dereference code. It leaves only this helper, so the
    // caller's loop goes on with its next row.
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->bandCount, bandCount);
    EXPECT_EQ(code->multiplier, c.multiplier);
    // The tables list just the digits a layout shows, while the code's digits always have three
    // places. With four rings the third place must hold Keiner, so a row {Gelb, Violett} is
    // compared as Gelb, Violett, Keiner.
    std::vector<BandColour> expectedDigits = c.digits;
    if (bandCount == BandCount::Four) {
        expectedDigits.push_back(Keiner);
    }
    EXPECT_EQ(std::vector<BandColour>(code->digits.begin(), code->digits.end()), expectedDigits);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Two digits times a power of ten. 4750 is 47.5 x 100, the tie goes up to 48, hence Gelb, Grau and
// Rot. 999 is 99.9 x 10, which rounds to 100 and is written as 10 x 100, hence Braun, Schwarz and
// Rot. The accepted range ends where rounding leaves the multipliers: 0.0996 still becomes 0.10,
// 0.0994 does not, and 9.95e10 would need a multiplier above Weiss.
TEST(ColourCodeTest, FourRings) {
    const CodeCase cases[] = {
        {47, {Gelb, Violett}, Schwarz},
        {100, {Braun, Schwarz}, Braun},
        {470, {Gelb, Violett}, Braun},
        {1000, {Braun, Schwarz}, Rot},
        {4700, {Gelb, Violett}, Rot},
        {10000, {Braun, Schwarz}, Orange},
        {4.7, {Gelb, Violett}, Gold},
        {0.47, {Gelb, Violett}, Silber},
        {1e9, {Braun, Schwarz}, Grau},
        {3.3e9, {Orange, Orange}, Grau},
        {10, {Braun, Schwarz}, Schwarz},
        {1, {Braun, Schwarz}, Gold},
        {0.1, {Braun, Schwarz}, Silber},
        {99, {Weiss, Weiss}, Schwarz},
        {1e10, {Braun, Schwarz}, Weiss},
        {9.9e10, {Weiss, Weiss}, Weiss},
        {1234, {Braun, Rot}, Rot},
        // The rounding carries into the next decade: one multiplier up.
        {999, {Braun, Schwarz}, Rot},
        {99.5, {Braun, Schwarz}, Braun},
        {9.96, {Braun, Schwarz}, Schwarz},   // gold goes to black
        {0.996, {Braun, Schwarz}, Gold},     // silver goes to gold
        {0.0996, {Braun, Schwarz}, Silber},  // 0,10 once rounded
        {9.94e10, {Weiss, Weiss}, Weiss},
        // A tie of the number as typed goes up.
        {4.35, {Gelb, Gelb}, Gold},
        {0.235, {Rot, Gelb}, Silber},
        {4750, {Gelb, Grau}, Rot},
        // No code of the layout stands for these.
        {9.95e10, {}},  // carries past white
        {2e11, {}},
        {0.0994, {}},
        {0.047, {}},
        {1e-300, {}},
        {1e300, {}},
        {0, {}},
        {-47, {}},
        {kNaN, {}},
        {kInf, {}},
        {-kInf, {}},
    };
    for (const CodeCase& c : cases) {
        ExpectCode(c, BandCount::Four, false);
    }
}

// With three digits the same value takes a multiplier one power of ten lower than with two: 47 is
// 470 x 0.1, so Gold instead of Schwarz. Both ends of the accepted range therefore lie a decade
// higher, and 0.47, which has a code with four rings, is refused here. For the ties, 24850 is
// 248.5 x 100 and goes up to 249.
TEST(ColourCodeTest, FiveRings) {
    const CodeCase cases[] = {
        {47, {Gelb, Violett, Schwarz}, Gold},
        {100, {Braun, Schwarz, Schwarz}, Schwarz},
        {470, {Gelb, Violett, Schwarz}, Schwarz},
        {1000, {Braun, Schwarz, Schwarz}, Braun},
        {4700, {Gelb, Violett, Schwarz}, Braun},
        {10000, {Braun, Schwarz, Schwarz}, Rot},
        {4.7, {Gelb, Violett, Schwarz}, Silber},
        {1e9, {Braun, Schwarz, Schwarz}, Violett},
        {2e11, {Rot, Schwarz, Schwarz}, Weiss},
        {10, {Braun, Schwarz, Schwarz}, Gold},
        {1, {Braun, Schwarz, Schwarz}, Silber},
        {1e10, {Braun, Schwarz, Schwarz}, Grau},
        {1234, {Braun, Rot, Orange}, Braun},
        {4.7e6, {Gelb, Violett, Schwarz}, Gelb},
        {15000, {Braun, Gruen, Schwarz}, Rot},
        // Carries.
        {999.5, {Braun, Schwarz, Schwarz}, Braun},
        {9.995, {Braun, Schwarz, Schwarz}, Gold},
        {0.9995, {Braun, Schwarz, Schwarz}, Silber},
        {999.4e9, {Weiss, Weiss, Weiss}, Weiss},
        // Ties of exact integers that dividing by a power of ten would misjudge.
        {981500000, {Weiss, Grau, Rot}, Blau},
        {24850, {Rot, Gelb, Weiss}, Rot},
        // Refused.
        {999.5e9, {}},
        {1e12, {}},
        {0.47, {}},
        {0.9994, {}},
        {0, {}},
        {-470, {}},
        {kNaN, {}},
    };
    for (const CodeCase& c : cases) {
        ExpectCode(c, BandCount::Five, false);
    }
}

// With the prefix flag set, a value that is not a whole number of ohms has no code, even if its
// digits would fit, as 4.7 shows. Rounding a whole number to the digits of the layout is still
// allowed: 4.75 * 1000 is exactly 4750 and becomes 48 x 100.
TEST(ColourCodeTest, PrefixRefusesAFractionLeftOver) {
    ExpectCode({4.7, {}}, BandCount::Four, true);
    ExpectCode({4.7, {}}, BandCount::Five, true);
    ExpectCode({2.01 * 1000, {}}, BandCount::Four, true);  // 2009.9999999999998
    ExpectCode({4.75 * 1000, {Gelb, Grau}, Rot}, BandCount::Four, true);
    ExpectCode({4.7 * 1000, {Gelb, Violett, Schwarz}, Braun}, BandCount::Five, true);
    ExpectCode({3.3 * 1e9, {Orange, Orange}, Grau}, BandCount::Four, true);
    ExpectCode({4.7, {Gelb, Violett}, Gold}, BandCount::Four, false);
}

// Checks the code against the colour-code rule of the exact reference: a code exactly when
// the reference has one, and then the same digits and multiplier.
void ExpectAsTheReference(double value, BandCount bandCount) {
    const int digitCount = bandCount == BandCount::Four ? 2 : 3;
    const auto expected = reference::ExpectedCode(value, digitCount, false);
    const std::optional<ColourCode> code = SelectColourCode(value, bandCount, false);
    ASSERT_EQ(code.has_value(), expected.has_value())
        << value << " with " << digitCount << " digits";
    // The check above has made sure that both sides have a code or neither has, so testing code
    // alone also covers the reads of expected below.
    if (!code) {
        return;
    }
    // Compares just the digits of the layout; that the third place is Keiner with four rings is
    // left to ExpectCode.
    for (int i = 0; i < digitCount; ++i) {
        ASSERT_EQ(Index(code->digits[static_cast<size_t>(i)]), expected->DigitIndex(i))
            << value << ": digit " << i + 1 << " of " << expected->digits;
    }
    ASSERT_EQ(Index(code->multiplier), expected->MultiplierIndex())
        << value << ": " << expected->digits << "e" << expected->exponent;
}

// The fixed seed makes a failure repeatable with the same standard library. The exponents from -4
// to 14 reach past both ends of what either layout accepts, so refusals are compared as well as
// codes.
TEST(ColourCodeTest, RandomValuesAsTheExactReference) {
    std::mt19937_64 engine(20260005);
    std::uniform_real_distribution<double> decades(-4.0, 14.0);
    std::uniform_int_distribution<int> mantissa(1000, 9999);
    std::uniform_int_distribution<int> exponent(-6, 10);
    for (int i = 0; i < 50000; ++i) {
        const double spread = std::pow(10.0, decades(engine));
        // Typed values with 3 or 4 digits, often a tie at the third or fourth.
        int typedDigits = mantissa(engine);
        // Every other round forces a final 5, so 1234 becomes 1235, a tie for three digits. Ties
        // for two digits need an ending of 50 and come up by chance in the other rounds.
        if (i % 2 == 0) {
            typedDigits = typedDigits / 10 * 10 + 5;
        }
        // Reading the number from text gives the double nearest to the decimal, as typing it
        // would; multiplying by a power of ten could add an error of its own and spoil the tie.
        // The text has no decimal separator, so strtod does not depend on the locale.
        const std::string text =
            std::to_string(typedDigits) + "e" + std::to_string(exponent(engine));
        const double typed = std::strtod(text.c_str(), nullptr);
        for (const BandCount bandCount : {BandCount::Four, BandCount::Five}) {
            ExpectAsTheReference(spread, bandCount);
            ExpectAsTheReference(typed, bandCount);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Values as typed, through the decimal input with the comma and with the point.

struct TypedCase {
    const char* valueText;  // as typed, with a comma for the locale's separator
    CodeCase four;          // value ignored: it is read from the text
    CodeCase five;
};

// The parameter is the decimal separator, so each test below runs once with the comma and once
// with the point.
class TypedColourCodeTest : public testing::TestWithParam<char> {
  protected:
    // Takes the text by value because the comma is replaced in place. The result is used without a
    // check, so the text has to be one that ParseDecimalInput accepts.
    double Read(std::string text) const {
        std::replace(text.begin(), text.end(), ',', GetParam());
        return ParseDecimalInput(text, GetParam()).value();
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, TypedColourCodeTest, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             // Test names may not contain punctuation, so the separator is spelled
                             // out.
                             return info.param == ',' ? std::string("Comma") : std::string("Point");
                         });

TEST_P(TypedColourCodeTest, BothLayouts) {
    const TypedCase cases[] = {
        {"47", {0, {Gelb, Violett}, Schwarz}, {0, {Gelb, Violett, Schwarz}, Gold}},
        {"100", {0, {Braun, Schwarz}, Braun}, {0, {Braun, Schwarz, Schwarz}, Schwarz}},
        {"4,7", {0, {Gelb, Violett}, Gold}, {0, {Gelb, Violett, Schwarz}, Silber}},
        // A power of ten takes the higher of its two multipliers.
        {"10", {0, {Braun, Schwarz}, Schwarz}, {0, {Braun, Schwarz, Schwarz}, Gold}},
        {"1", {0, {Braun, Schwarz}, Gold}, {0, {Braun, Schwarz, Schwarz}, Silber}},
        {"0,1", {0, {Braun, Schwarz}, Silber}, {0, {}}},
        {"99", {0, {Weiss, Weiss}, Schwarz}, {0, {Weiss, Weiss, Schwarz}, Gold}},
        {"9,9e10", {0, {Weiss, Weiss}, Weiss}, {0, {Weiss, Weiss, Schwarz}, Grau}},
        {"1234", {0, {Braun, Rot}, Rot}, {0, {Braun, Rot, Orange}, Braun}},
        // A tie of the number as typed goes up, also into the next decade.
        {"47,5", {0, {Gelb, Grau}, Schwarz}, {0, {Gelb, Violett, Gruen}, Gold}},
        {"46,5", {0, {Gelb, Violett}, Schwarz}, {0, {Gelb, Blau, Gruen}, Gold}},
        {"4,75", {0, {Gelb, Grau}, Gold}, {0, {Gelb, Violett, Gruen}, Silber}},
        {"99,5", {0, {Braun, Schwarz}, Braun}, {0, {Weiss, Weiss, Gruen}, Gold}},
        {"999,5", {0, {Braun, Schwarz}, Rot}, {0, {Braun, Schwarz, Schwarz}, Braun}},
        {"0,47", {0, {Gelb, Violett}, Silber}, {0, {}}},
        {"0,047", {0, {}}, {0, {}}},
        {"2e11", {0, {}}, {0, {Rot, Schwarz, Schwarz}, Weiss}},
    };
    for (const TypedCase& c : cases) {
        const double value = Read(c.valueText);
        // The rows are constant and carry 0 as their value, so a copy of each gets the number just
        // read.
        CodeCase four = c.four;
        four.value = value;
        CodeCase five = c.five;
        five.value = value;
        ExpectCode(four, BandCount::Four, false);
        ExpectCode(five, BandCount::Five, false);
    }
}

TEST_P(TypedColourCodeTest, PrefixRefusesTheFractionOfATypedNumber) {
    ExpectCode({Read("4,7"), {}}, BandCount::Four, true);
    ExpectCode({Read("4,75") * 1000, {Gelb, Grau}, Rot}, BandCount::Four, true);
    ExpectCode({Read("2,01") * 1000, {}}, BandCount::Four, true);  // 2009.9999999999998
    // The same product that is refused with the prefix flag has a code without it:
    // 2009.9999999999998 rounds to 20 x 100.
    ExpectCode({Read("2,01") * 1000, {Rot, Schwarz}, Rot}, BandCount::Four, false);
}

}  // namespace
}  // namespace ohmrix
