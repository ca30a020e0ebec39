// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: reading the fuzzer's bytes, and checkers written apart from the
// code under test (the colour code's is the exact reference that the tests use too), so that a
// wrong result stops the run as surely as a crash does.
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
#include "reference/colour_code_reference.h"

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

// The colour code against the rule of the exact reference: a code exactly when the reference
// has one, with the same band count, digits and multiplier.
inline void CheckColourCode(double value, BandCount bandCount, bool prefixChosen,
                            const std::optional<ColourCode>& code) {
    const int count = bandCount == BandCount::Four ? 2 : 3;
    const auto expected = reference::ExpectedCode(value, count, prefixChosen);
    Require(code.has_value() == expected.has_value());
    if (!code) {
        return;
    }
    Require(code->bandCount == bandCount);
    Require(Index(code->multiplier) == expected->MultiplierIndex());
    for (int i = 0; i < count; ++i) {
        Require(Index(code->digits[static_cast<std::size_t>(i)]) == expected->DigitIndex(i));
    }
}

}  // namespace ohmrix::fuzz
