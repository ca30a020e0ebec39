// SPDX-License-Identifier: GPL-3.0-or-later
// ParseDecimalInput: a text is read exactly when it has the typed-number form, and then to the
// double the standard library reads from it; a number beyond a double's range throws.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/arithmetic_error.h"
#include "core/number_input.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const char separator = in.Separator();
    const std::string text = in.Line();

    std::optional<double> parsed;
    bool overflow = false;
    try {
        parsed = ParseDecimalInput(text, separator);
    } catch (const FloatOverflowError&) {
        overflow = true;
    }

    if (!MatchesNumberGrammar(text, separator)) {
        Require(!parsed && !overflow);
        return 0;
    }
    const std::optional<double> reference = ReferenceReading(text, separator);
    if (!reference) {
        Require(overflow);
        return 0;
    }
    Require(!overflow && parsed.has_value());
    Require(*parsed == *reference);
    if (*parsed == 0) {
        // A zero keeps the typed sign.
        const std::size_t first = text.find_first_not_of(' ');
        Require(std::signbit(*parsed) == (text[first] == '-'));
    }
    return 0;
}
