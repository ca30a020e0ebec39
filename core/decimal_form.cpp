// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/double_conversion.h"

namespace ohmrix {

// Writes the value as scientific text and takes it apart again: 4700 with 0 digits asked goes
// through "4.7e+03" to the digits "47" and exponent 3. The value must be finite, as "inf" has no
// 'e' to find.
DecimalDigits ToDecimalDigits(double value, int significantDigits) {
    // "-d.dddd…e+ddd": 64 characters hold every precision up to 40.
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Counts the digits after the point, hence one fewer than the significant ones.
    const int precision = std::min(significantDigits, kMaxSignificantDigits) - 1;
    const char* const end =
        WriteScientific(first, last, value, significantDigits > 0 ? precision : -1);
    DecimalDigits form;
    const char* p = first;
    if (*p == '-') {
        form.negative = true;
        ++p;
    }
    // One digit, then the point and the others when there are more; with a precision their
    // number is known.
    const char* const e = significantDigits <= 0 ? std::find(p, end, 'e')
                          : precision > 0        ? p + 2 + precision
                                                 : p + 1;
    form.digits[0] = *p;
    // A lone digit, as in "5e+00", has no point to skip; the range is then empty and count is 1.
    const char* const others = p + 1 == e ? e : p + 2;
    form.count = static_cast<size_t>(1 + (e - others));
    std::copy(others, e, form.digits.begin() + 1);
    // std::from_chars takes a minus but no plus.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, form.exponent);
    return form;
}

// Runs from the last digit back while nines carry: "199" becomes "200" and returns false.
bool IncrementInPlace(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

DecimalForm ToDecimalForm(double value, int significantDigits) {
    const DecimalDigits form = ToDecimalDigits(value, significantDigits);
    return {form.negative, std::string(form.Digits()), form.exponent};
}

// "99" becomes "00", then "100"; adjusting the exponent for the longer string is left to the
// caller.
void IncrementDigits(std::string& digits) {
    if (IncrementInPlace(digits.data(), digits.data() + digits.size())) {
        digits.insert(digits.begin(), '1');
    }
}

}  // namespace ohmrix
