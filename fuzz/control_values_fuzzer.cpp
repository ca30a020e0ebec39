// SPDX-License-Identifier: GPL-3.0-or-later
// ReadControlValues: any text is read or refused without a fault, and what it reads it reads
// again, value for value, from the JSON that JsonString (as the page's JSON.stringify) writes
// of it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/control_values.h"
#include "fuzz_support.h"

using namespace ohmrix;
using namespace ohmrix::fuzz;

namespace {

// The UTF-16 code units of well-formed UTF-8: one per code point, two beyond U+FFFF.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const std::optional<ControlValues> values = ReadControlValues(json);
    if (!values) return 0;
    std::string written = "{";
    for (const auto& [id, value] : *values) {
        if (written.size() > 1) written += ',';
        written += JsonString(id) + ':';
        if (const auto* text = std::get_if<ControlText>(&value)) {
            Require(text->length == Utf16Length(text->utf8));
            written += JsonString(text->utf8);
        } else if (const int* number = std::get_if<int>(&value)) {
            Require(*number > -1000000000 && *number < 1000000000);
            written += std::to_string(*number);
        } else {
            written += std::get<bool>(value) ? "true" : "false";
        }
    }
    written += '}';
    const std::optional<ControlValues> again = ReadControlValues(written);
    Require(again.has_value());
    Require(again->size() == values->size());
    for (const auto& [id, value] : *values) {
        const auto found = again->find(id);
        Require(found != again->end());
        if (const auto* text = std::get_if<ControlText>(&value)) {
            const auto* other = std::get_if<ControlText>(&found->second);
            Require(other && other->utf8 == text->utf8 && other->length == text->length);
        } else if (const int* number = std::get_if<int>(&value)) {
            const int* other = std::get_if<int>(&found->second);
            Require(other && *other == *number);
        } else {
            const bool* other = std::get_if<bool>(&found->second);
            Require(other && *other == std::get<bool>(value));
        }
    }
    return 0;
}
