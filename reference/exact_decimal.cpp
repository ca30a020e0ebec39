// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ohmrix::reference {

namespace {

// Little-endian limbs of base 10^9.
using BigInteger = std::vector<std::uint32_t>;
// The base is the largest power of ten that fits 32 bits, so a limb is exactly nine decimal digits
// and ToDigits can print each limb on its own, without long division.
constexpr std::uint32_t kLimbBase = 1'000'000'000;

// Multiplies in place, lowest limb first. The product is taken in 64 bits because a limb times the
// factor passes 32. {999999999} times 2 leaves 999999998 in the limb and carries 1, giving
// {999999998, 1}.
void MultiplySmall(BigInteger& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    // The last carry can itself reach the limb base: with the factor 5^13 = 1220703125 it may need
    // two more limbs, hence a loop and not a single push.
    while (carry != 0) {
        number.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        carry /= kLimbBase;
    }
}

std::string ToDigits(const BigInteger& number) {
    std::string digits;
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        std::string limb = std::to_string(*it);
        // Limbs below the first one written keep their zeros: {5, 1} is 1000000005, not 15. A zero
        // top limb prints as a lone "0", which Normalised strips.
        if (!digits.empty()) {
            limb.insert(0, 9 - limb.size(), '0');
        }
        digits += limb;
    }
    return digits;
}

// Keeps the rule that digits never start with 0 and that zero is "" with scale 0. Trailing zeros
// stay, so one value can have several forms (1 x 10^2 and 100 x 10^0); compare numbers with
// Compare, not field by field.
ExactDecimal Normalised(std::string digits, long scale) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    digits.erase(0, first);
    return {digits, scale};
}

// Both numbers' digits over the same, smaller scale.
std::pair<std::string, std::string> Aligned(const ExactDecimal& a, const ExactDecimal& b,
                                            long& scale) {
    // 47 x 10^1 and 5 x 10^-1 meet at scale -1 as "4700" and "0005". Going to the smaller scale
    // only appends zeros, so nothing is lost.
    scale = std::min(a.scale, b.scale);
    std::string da = a.digits + std::string(static_cast<size_t>(a.scale - scale), '0');
    std::string db = b.digits + std::string(static_cast<size_t>(b.scale - scale), '0');
    const size_t width = std::max(da.size(), db.size());
    // Equal widths let Compare order the strings as numbers and let Sum walk both with one index.
    da.insert(0, width - da.size(), '0');
    db.insert(0, width - db.size(), '0');
    return {da, db};
}

// Adds one at the last digit of a digit string.
void AddOne(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it < '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when no digit could absorb the carry: "199" ends in the loop as "200", but "99" has
    // become "00" and grows to "100".
    digits.insert(0, 1, '1');
}

}  // namespace

ExactDecimal ExactValue(double value) {
    // memcpy: std::bit_cast is missing from emscripten's standard library.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The mask drops the sign bit, which is how the result comes to be that of |value|.
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // A biased exponent of 0 marks zero and the subnormals, which have no implied leading bit and
    // share the exponent -1074. Other finite values get bit 52 added, and 1075 is the bias 1023
    // plus the 52 fraction bits: for 1.0 the biased 1023 gives 2^52 x 2^-52.
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    BigInteger number{static_cast<std::uint32_t>(mantissa % kLimbBase),
                      static_cast<std::uint32_t>(mantissa / kLimbBase % kLimbBase)};
    if (mantissa >= std::uint64_t{kLimbBase} * kLimbBase) {
        number.push_back(static_cast<std::uint32_t>(mantissa / kLimbBase / kLimbBase));
    }
    // m x 2^e is m x 2^e exactly for e >= 0, and m x 5^-e x 10^e for e < 0.
    // Powers in chunks that keep a limb times the factor within 64 bits: 2^29, 5^13.
    const int chunk = exponent >= 0 ? 29 : 13;
    const std::uint32_t base = exponent >= 0 ? 2 : 5;
    // The last round takes what is left over: 0.1 has the exponent -56, so it is multiplied by
    // 5^13 four times and then by 5^4.
    for (int left = std::abs(exponent); left > 0; left -= chunk) {
        std::uint32_t factor = 1;
        for (int i = 0; i < std::min(left, chunk); ++i) {
            factor *= base;
        }
        MultiplySmall(number, factor);
    }
    // For a negative exponent the factors of five have already gone into the digits, so only the
    // power of ten remains as the scale.
    return Normalised(ToDigits(number), exponent >= 0 ? 0 : exponent);
}

ExactDecimal ShortestDigits(double value) {
    const ExactDecimal exact = ExactValue(value);
    for (int count = 1;; ++count) {
        // Each round starts again from the exact value. Rounding the previous candidate further
        // would round twice and could turn a near tie the wrong way.
        const ExactDecimal candidate = RoundToSignificant(exact, count, Tie::ToEven);
        // Zero gives the text "e0", which strtod cannot convert and answers with 0, so the first
        // round already returns the empty number.
        const std::string text = candidate.digits + "e" + std::to_string(candidate.scale);
        // strtod: exact, and in every standard library (std::from_chars for double is not);
        // the text has no point, so no locale can change how it reads.
        if (std::fabs(std::strtod(text.c_str(), nullptr)) == std::fabs(value) || count == 17) {
            return candidate;
        }
    }
}

ExactDecimal FromDigits(const std::string& digits, long scale) {
    return Normalised(digits, scale);
}

long LeadingExponent(const ExactDecimal& number) {
    return number.scale + static_cast<long>(number.digits.size()) - 1;
}

int Compare(const ExactDecimal& a, const ExactDecimal& b) {
    long scale = 0;
    const auto [da, db] = Aligned(a, b, scale);
    // Character order is numeric order here because both strings have the same width.
    return da < db ? -1 : (da > db ? 1 : 0);
}

ExactDecimal Sum(const ExactDecimal& a, const ExactDecimal& b) {
    long scale = 0;
    const auto [da, db] = Aligned(a, b, scale);
    // One place more than the operands, for the final carry: "95" and "07" give "102". Without a
    // carry the leading 0 goes in Normalised.
    std::string sum(da.size() + 1, '0');
    int carry = 0;
    for (size_t i = da.size(); i-- > 0;) {
        const int digit = (da[i] - '0') + (db[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    return Normalised(sum, scale);
}

ExactDecimal Midpoint(const ExactDecimal& a, const ExactDecimal& b) {
    // Half of the sum is five times the sum, one place further right.
    const ExactDecimal sum = Sum(a, b);
    // 1 and 2 sum to 3, and 3 x 5 = 15 at one scale lower reads 1.5. The carry is at most 4 (9 x 5
    // + 4 = 49), so one extra place is enough.
    std::string half(sum.digits.size() + 1, '0');
    int carry = 0;
    for (size_t i = sum.digits.size(); i-- > 0;) {
        const int digit = (sum.digits[i] - '0') * 5 + carry;
        half[i + 1] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    half[0] = static_cast<char>('0' + carry);
    return Normalised(half, sum.scale - 1);
}

ExactDecimal RoundAtPlace(const ExactDecimal& number, long place, Tie tie) {
    // A number that already ends at or above the place comes back as it is, without zeros filled
    // in down to the place.
    if (number.digits.empty() || number.scale >= place) {
        return number;
    }
    // Split into kept digits (down to 10^place) and dropped ones.
    const long dropped = place - number.scale;
    std::string kept;
    std::string rest;
    // The place lies above the first digit, so nothing is kept. The zeros in front hold the
    // dropped digits at their true weight: 7 rounded at 10^3 becomes "007" against the half "500".
    if (dropped >= static_cast<long>(number.digits.size())) {
        rest =
            std::string(static_cast<size_t>(dropped) - number.digits.size(), '0') + number.digits;
    } else {
        kept = number.digits.substr(0, number.digits.size() - static_cast<size_t>(dropped));
        rest = number.digits.substr(kept.size());
    }
    // As long as rest, so the string comparison is numeric: 12345 at 10^2 keeps "123" and drops
    // "45", below "50", and rounds down.
    const std::string half = "5" + std::string(rest.size() - 1, '0');
    // With nothing kept, the neighbour below is 0, which is even, so a tie to even goes down to
    // zero.
    const bool lastKeptOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    const bool up = rest > half || (rest == half && (tie == Tie::AwayFromZero || lastKeptOdd));
    if (kept.empty()) {
        kept = "0";
    }
    if (up) {
        AddOne(kept);
    }
    return Normalised(kept, place);
}

ExactDecimal RoundToSignificant(const ExactDecimal& number, int count, Tie tie) {
    if (number.digits.empty()) {
        return number;
    }
    // A carry can leave one digit more than count: 99.5 to two digits is rounded at 10^0 and gives
    // "100" with scale 0. A number with fewer digits than count is not padded.
    return RoundAtPlace(number, LeadingExponent(number) - count + 1, tie);
}

std::string PlainText(const ExactDecimal& number, int decimals, char separator) {
    std::string digits = number.digits.empty() ? "0" : number.digits;
    // Must not be negative, since the cast below would turn it into a huge length. 4.7 as 47 x
    // 10^-1 with two decimals has shift 1 and becomes "470", then "4.70".
    const long shift = number.scale + decimals;  // zeros to append below the last digit
    digits += std::string(static_cast<size_t>(shift), '0');
    // Makes room for an integer digit: 5 x 10^-2 with two decimals goes from "5" to "005" and then
    // "0.05".
    if (digits.size() < static_cast<size_t>(decimals) + 1) {
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.end() - decimals, separator);
    }
    return digits;
}

}  // namespace ohmrix::reference
