// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: reading the fuzzer's bytes, and checkers written apart from the
// code under test, so that a wrong result stops the run as surely as a crash does.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/band_colour.h"
#include "core/colour_code.h"

namespace ohmrix::fuzz {

// Stops the run at the first broken invariant; libFuzzer keeps the input that did it.
inline void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Takes the fuzzer's bytes from the front: small choices first, the rest as text.
class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() {
        if (size_ == 0) {
            return 0;
        }
        --size_;
        return *data_++;
    }

    bool Bool() { return (Byte() & 1) != 0; }

    // Any bit pattern, NaNs, infinities and denormals included.
    double Double() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | Byte();
        }
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The locale's separator: mostly the comma or the point, now and then another punctuation
    // character that a locale might report.
    char Separator() {
        static constexpr std::string_view kSeparators = ",.,.,.'/";
        return kSeparators[Byte() % kSeparators.size()];
    }

    // Everything left, up to the first newline: a text box holds one line.
    std::string Line() {
        std::string text(reinterpret_cast<const char*>(data_), size_);
        data_ += size_;
        size_ = 0;
        return text;
    }

    // A part of the rest up to the next newline, for inputs made of several texts.
    std::string Field() {
        std::string text;
        while (size_ > 0) {
            const char c = static_cast<char>(Byte());
            if (c == '\n') {
                break;
            }
            text.push_back(c);
        }
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The typed-number grammar as a table-free state machine: blanks, sign, digits with one optional
// separator (a point counts too), an optional exponent whose digits may be missing, blanks.
inline bool MatchesNumberGrammar(std::string_view text, char separator) {
    enum class State { Lead, Sign, Mantissa, Exponent, ExponentSign, ExponentDigits, Trail };
    State state = State::Lead;
    bool mantissaSeen = false;  // a digit or the separator
    bool separatorSeen = false;
    for (const char c : text) {
        const bool isSeparator = c == separator || c == '.';
        switch (state) {
            case State::Lead:
                if (c == ' ') {
                    continue;
                }
                [[fallthrough]];
            case State::Sign:
                if (state == State::Lead && (c == '+' || c == '-')) {
                    state = State::Sign;
                    continue;
                }
                state = State::Mantissa;
                [[fallthrough]];
            case State::Mantissa:
                if (IsAsciiDigit(c) || (isSeparator && !separatorSeen)) {
                    separatorSeen = separatorSeen || isSeparator;
                    mantissaSeen = true;
                    continue;
                }
                if (!mantissaSeen) {
                    return false;
                }
                if (c == 'e' || c == 'E') {
                    state = State::Exponent;
                    continue;
                }
                if (c == ' ') {
                    state = State::Trail;
                    continue;
                }
                return false;
            case State::Exponent:
                if (c == '+' || c == '-') {
                    state = State::ExponentSign;
                    continue;
                }
                [[fallthrough]];
            case State::ExponentSign:
            case State::ExponentDigits:
                if (IsAsciiDigit(c)) {
                    state = State::ExponentDigits;
                    continue;
                }
                if (c == ' ') {
                    state = State::Trail;
                    continue;
                }
                return false;
            case State::Trail:
                if (c != ' ') {
                    return false;
                }
                continue;
        }
    }
    return mantissaSeen;
}

// Power of ten of the first nonzero digit of a grammar text, the exponent included; a
// mantissa of zeros gives nullopt. Saturates far beyond any double.
inline std::optional<std::int64_t> LeadingPowerOfTen(std::string_view text, char separator) {
    std::int64_t position = 0;  // power of ten of the digit being read, counted from the left
    std::int64_t integerDigits = 0;
    bool afterSeparator = false;
    std::optional<std::int64_t> firstNonzero;  // digits before it, separator not counted
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c == separator || c == '.') {
            afterSeparator = true;
        } else if (IsAsciiDigit(c)) {
            if (c != '0' && !firstNonzero) {
                firstNonzero = position;
            }
            ++position;
            integerDigits += afterSeparator ? 0 : 1;
        }
    }
    if (!firstNonzero) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    bool negative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-') {
            negative = true;
        } else if (IsAsciiDigit(text[i]) && exponent < 1'000'000'000'000) {
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    return integerDigits - 1 - *firstNonzero + (negative ? -exponent : exponent);
}

// The reading of a grammar text by the standard library, which knows nothing of blanks, a plus
// sign, a comma or an exponent without digits: those are cut or rewritten first. Nullopt when
// the number lies beyond the range of a double; a too small number gives zero.
inline std::optional<double> ReferenceReading(std::string_view text, char separator) {
    std::string plain;
    for (const char c : text) {
        if (c == ' ' || c == '+') {
            continue;
        }
        const bool mantissaStart = plain.empty() || plain == "-";
        if (c == separator || c == '.') {
            plain += mantissaStart ? "0." : ".";  // a lone separator reads as 0
        } else {
            plain.push_back(c);
        }
    }
    while (!IsAsciiDigit(plain.back()) && plain.back() != '.') {
        plain.pop_back();  // "3E" and "3E-" read as 3
    }
    double value = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    Require(end == last);
    if (ec == std::errc::result_out_of_range) {
        const auto power = LeadingPowerOfTen(text, separator);
        Require(power.has_value());
        if (*power > 0) {
            return std::nullopt;
        }
        return 0.0;
    }
    Require(ec == std::errc());
    return value;
}

// Checks a number text of the formatters: [-]digits, the separator and exactly `decimals`
// digits (no separator with none), then one of the suffixes; returns the number it names and
// the index of its suffix.
struct NumberText {
    double number = 0;
    std::size_t suffix = 0;
};

inline NumberText CheckNumberText(std::string_view text, char separator, int decimals,
                                  const std::array<std::string_view, 5>& suffixes) {
    std::size_t pos = 0;
    std::string plain;
    if (pos < text.size() && text[pos] == '-') {
        plain.push_back('-');
        ++pos;
    }
    const std::size_t integerStart = pos;
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
        plain.push_back(text[pos++]);
    }
    const std::size_t integerDigits = pos - integerStart;
    Require(integerDigits >= 1);
    Require(integerDigits == 1 || text[integerStart] != '0');  // no superfluous leading zero
    if (decimals > 0) {
        Require(pos < text.size() && text[pos] == separator);
        ++pos;
        plain.push_back('.');
        for (int i = 0; i < decimals; ++i) {
            Require(pos < text.size() && IsAsciiDigit(text[pos]));
            plain.push_back(text[pos++]);
        }
    }
    // A number that rounds to zero is written without a sign.
    Require(plain[0] != '-' || plain.find_first_not_of("-0.") != std::string::npos);
    const std::string_view rest = text.substr(pos);
    std::size_t suffix = suffixes.size();
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        if (rest == suffixes[i]) {
            suffix = i;
        }
    }
    Require(suffix < suffixes.size());
    NumberText result;
    result.suffix = suffix;
    const auto [end, ec] =
        std::from_chars(plain.data(), plain.data() + plain.size(), result.number);
    Require(ec == std::errc() && end == plain.data() + plain.size());
    return result;
}

// The digits of a positive finite double, shortest first: the fewest significant digits that
// read back as the same double, found by trying 1 to 17 of them.
struct ShortDecimal {
    std::uint64_t digits = 0;  // without trailing zeros
    int digitCount = 0;
    int exponent = 0;  // power of ten of the first digit
};

inline ShortDecimal ShortestDecimal(double value) {
    std::array<char, 48> buffer{};
    for (int precision = 1; precision <= 17; ++precision) {
        const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::scientific, precision - 1);
        Require(ec == std::errc());
        double back = 0;
        std::from_chars(buffer.data(), end, back);
        if (back != value) {
            continue;
        }
        ShortDecimal form;
        const char* p = buffer.data();
        for (; *p != 'e'; ++p) {
            if (IsAsciiDigit(*p)) {
                form.digits = form.digits * 10 + static_cast<std::uint64_t>(*p - '0');
                ++form.digitCount;
            }
        }
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, form.exponent);
        while (form.digitCount > 1 && form.digits % 10 == 0) {
            form.digits /= 10;
            --form.digitCount;
        }
        return form;
    }
    Require(false);
    return {};
}

inline std::uint64_t PowerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0) {
        power *= 10;
    }
    return power;
}

// digits x 10^exponent, digits with exactly `count` digits.
struct RoundedValue {
    std::uint64_t digits = 0;
    int exponent = 0;
    bool operator==(const RoundedValue&) const = default;
};

// Rounds `count` leading digits of a decimal string (first digit at 10^exponent), a tie up.
inline RoundedValue RoundDigitString(std::string_view digits, int exponent, int count) {
    RoundedValue rounded;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        rounded.digits = rounded.digits * 10 + (at < digits.size() ? digits[at] - '0' : 0);
    }
    if (static_cast<std::size_t>(count) < digits.size() && digits[count] >= '5') {
        ++rounded.digits;
    }
    rounded.exponent = exponent - count + 1;
    if (rounded.digits == PowerOfTen(count)) {
        rounded.digits /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

// The one invariant of a colour code: the rings are produced exactly when the value (positive,
// finite, not refused by the prefix check) rounded to 2 or 3 significant digits lies within
// 10 x 0,01 .. 99 x 10^9 (or 100 x 0,01 .. 999 x 10^9), and then digits x multiplier is that
// rounded value. "The value" is its shortest decimal form, the number as typed; it rounds like
// the double's exact binary value except at a tie of the short form (1.005 -> 1.01), which
// goes up.
inline void CheckColourCode(double value, BandCount bandCount, bool prefixChosen,
                            const std::optional<ColourCode>& code) {
    if (!std::isfinite(value) || !(value > 0)) {
        Require(!code);
        return;
    }
    double integral = 0;
    if (prefixChosen && std::modf(value, &integral) != 0.0) {
        Require(!code);
        return;
    }
    const int count = bandCount == BandCount::Four ? 2 : 3;
    const ShortDecimal shortest = ShortestDecimal(value);
    const std::string shortDigits = std::to_string(shortest.digits);
    const RoundedValue expected = RoundDigitString(shortDigits, shortest.exponent, count);

    // The exact binary value, all its digits (a double has at most 767 significant ones).
    std::array<char, 800> exactText{};
    const auto [end, ec] = std::to_chars(exactText.data(), exactText.data() + exactText.size(),
                                         value, std::chars_format::scientific, 770);
    Require(ec == std::errc());
    std::string exactDigits;
    const char* p = exactText.data();
    for (; *p != 'e'; ++p) {
        if (IsAsciiDigit(*p)) {
            exactDigits.push_back(*p);
        }
    }
    int exactExponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exactExponent);
    const RoundedValue exact = RoundDigitString(exactDigits, exactExponent, count);
    const bool shortTie = shortest.digitCount == count + 1 && shortest.digits % 10 == 5;
    // A denormal's few bits let its shortest form stray further (8e-323 is 7.9e-323).
    const bool denormal = value < std::numeric_limits<double>::min();
    Require(exact == expected || shortTie || denormal);

    const bool inRange = expected.exponent >= -2 && expected.exponent <= 9;
    Require(code.has_value() == inRange);
    if (!code) {
        return;
    }
    Require(code->bandCount == bandCount);
    Require(MultiplierExponent(code->multiplier) == expected.exponent);
    std::uint64_t digits = 0;
    for (int i = 0; i < count; ++i) {
        const auto digit = BandDigit(code->digits[static_cast<std::size_t>(i)]);
        Require(digit.has_value());
        digits = digits * 10 + static_cast<std::uint64_t>(*digit);
    }
    Require(digits == expected.digits);
}

}  // namespace ohmrix::fuzz
