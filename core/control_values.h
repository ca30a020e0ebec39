// SPDX-License-Identifier: GPL-3.0-or-later
// What a web page's controls hold, as the page hands it over in one JSON text (JSON.stringify
// of an object): by control id, a text, a whole number (a list's item index, a picture's
// segment) or a tick. One text crosses into the WebAssembly at once, where reading an object
// field by field would cross once for every value. And a text written as a JSON string, for
// what goes back.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ohmrix {

struct ControlText {
    std::string utf8;
    // Its length as the page counts it: in UTF-16 code units.
    std::size_t length = 0;
};

using ControlValue = std::variant<ControlText, int, bool>;
using ControlValues = std::map<std::string, ControlValue, std::less<>>;

// The values of a JSON object whose members are texts, whole numbers of at most nine digits,
// true or false, each id once; nothing (std::nullopt) for any other text: no JSON, another
// kind of value (null, a fraction, an array), an id twice, anything after the object.
// A lone surrogate escaped in a text (a pasted half of a character) is read as U+FFFD, as the
// browser's own encoder reads it.
std::optional<ControlValues> ReadControlValues(std::string_view json);

// A UTF-8 text as a JSON string, as JSON.stringify writes it: quotes, backslashes and control
// characters escaped, every other character as it is.
std::string JsonString(std::string_view utf8);

}  // namespace ohmrix
