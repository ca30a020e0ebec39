// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/control_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace ohmrix {

namespace {

// The characters JSON writes as a backslash and a letter: the letter and the character.
constexpr std::array<std::pair<char, char>, 5> kShortEscapes{
    {{'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}}};

// Reads one JSON object in a single pass from front to back and, for the way out, writes a text as
// a JSON string. Object drives the pass: it takes ids and values in turn, and Value picks the kind
// of each value by its next characters. The methods share the cursor at_, which a successful step
// leaves just behind what it took. The first nullopt ends the whole reading, since a failed step
// may leave at_ in the middle of a value.
class Reader {
  public:
    explicit Reader(std::string_view json) : json_(json) {}

    std::optional<ControlValues> Object() {
        ControlValues values;
        SkipBlanks();
        if (!Take('{')) return std::nullopt;
        SkipBlanks();
        // An empty object ends here. Otherwise a member must follow every comma, so {"a":1,} is
        // refused when Text finds a brace instead of a quote.
        if (!Take('}')) {
            do {
                SkipBlanks();
                std::optional<ControlText> id = Text();
                if (!id) return std::nullopt;
                SkipBlanks();
                if (!Take(':')) return std::nullopt;
                SkipBlanks();
                std::optional<ControlValue> value = Value();
                if (!value) return std::nullopt;
                if (!values.emplace(std::move(id->utf8), std::move(*value)).second) {
                    return std::nullopt;  // an id twice
                }
                SkipBlanks();
            } while (Take(','));
            if (!Take('}')) return std::nullopt;
        }
        SkipBlanks();
        if (at_ != json_.size()) return std::nullopt;
        return values;
    }

  private:
    // Whatever is neither a text nor a tick, such as null or [, falls through to Whole, which
    // refuses it for want of a digit. "truex" passes here as true and fails in Object, which
    // expects a comma or a brace.
    std::optional<ControlValue> Value() {
        if (Peek() == '"') {
            std::optional<ControlText> text = Text();
            if (!text) return std::nullopt;
            return ControlValue(std::move(*text));
        }
        if (TakeWord("true")) return ControlValue(true);
        if (TakeWord("false")) return ControlValue(false);
        return Whole();
    }

    // -?(0|[1-9][0-9]*) of at most nine digits, not followed by a fraction or an exponent.
    std::optional<ControlValue> Whole() {
        const bool negative = Take('-');
        const std::size_t first = at_;
        std::int32_t number = 0;
        while (at_ < json_.size() && json_[at_] >= '0' && json_[at_] <= '9') {
            // The tenth digit is refused before it is added: 999999999 fits an int32_t, ten digits
            // might not, so neither the multiplication nor the change of sign below can overflow.
            if (at_ - first == 9) return std::nullopt;
            number = number * 10 + (json_[at_] - '0');
            ++at_;
        }
        const std::size_t digits = at_ - first;
        if (digits == 0 || (digits > 1 && json_[first] == '0')) return std::nullopt;
        const char next = Peek();
        if (next == '.' || next == 'e' || next == 'E') return std::nullopt;
        return ControlValue(static_cast<int>(negative ? -number : number));
    }

    // A JSON string, its escapes resolved, as UTF-8, with its length in UTF-16 code units.
    std::optional<ControlText> Text() {
        if (!Take('"')) return std::nullopt;
        ControlText text;
        while (true) {
            if (at_ == json_.size()) return std::nullopt;
            const auto c = static_cast<unsigned char>(json_[at_++]);
            // Only an unescaped quote arrives here, because the character behind a backslash is
            // consumed in the same round as the backslash.
            if (c == '"') return text;
            if (c < 0x20) return std::nullopt;  // a control character stands escaped
            if (c != '\\') {
                text.utf8 += static_cast<char>(c);
                // A lead byte or an ASCII character starts a code point; one of four bytes
                // stands for two UTF-16 code units.
                if ((c & 0xC0) != 0x80) text.length += c >= 0xF0 ? 2 : 1;
                continue;
            }
            if (at_ == json_.size()) return std::nullopt;
            const char escape = json_[at_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    Append(text, static_cast<unsigned char>(escape));
                    break;
                case 'u': {
                    std::optional<std::uint32_t> unit = Hex4();
                    if (!unit) return std::nullopt;
                    std::uint32_t code = *unit;
                    if (code >= 0xD800 && code <= 0xDBFF && json_.substr(at_, 2) == "\\u") {
                        // A high surrogate with a low one after it is one character.
                        const std::size_t back = at_;
                        at_ += 2;
                        std::optional<std::uint32_t> low = Hex4();
                        if (!low) return std::nullopt;
                        if (*low >= 0xDC00 && *low <= 0xDFFF) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            at_ = back;  // the next escape stands for itself
                        }
                    }
                    // A pair joined above is already 0x10000 or more, so this catches only lone
                    // halves, which UTF-8 cannot encode.
                    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
                    Append(text, code);
                    break;
                }
                default: {
                    const auto* shortly =
                        std::find_if(kShortEscapes.begin(), kShortEscapes.end(),
                                     [&](const auto& pair) { return pair.first == escape; });
                    if (shortly == kShortEscapes.end()) return std::nullopt;
                    Append(text, static_cast<unsigned char>(shortly->second));
                }
            }
        }
    }

    std::optional<std::uint32_t> Hex4() {
        // at_ never passes the size, so this unsigned difference cannot wrap.
        if (json_.size() - at_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = json_[at_++];
            std::uint32_t digit;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        return value;
    }

    // A code point as UTF-8.
    static void Append(ControlText& text, std::uint32_t code) {
        std::string& out = text.utf8;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // U+20AC becomes E2 82 AC: the top four bits go into the lead byte, six each into the
            // two that follow.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        text.length += code >= 0x10000 ? 2 : 1;
    }

    // The '\0' stands for the end of the text; no caller looks for that character, so the end
    // matches nothing.
    char Peek() const { return at_ < json_.size() ? json_[at_] : '\0'; }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    // Moves only on a full match, so Value can try one word after the other from the same place.
    bool TakeWord(std::string_view word) {
        if (json_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    void SkipBlanks() {
        while (at_ < json_.size() && (json_[at_] == ' ' || json_[at_] == '\t' ||
                                      json_[at_] == '\n' || json_[at_] == '\r')) {
            ++at_;
        }
    }

    // A view, not a copy: the text has to outlive the Reader, while the values returned own their
    // strings.
    std::string_view json_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<ControlValues> ReadControlValues(std::string_view json) {
    return Reader(json).Object();
}

// Working byte by byte suffices for UTF-8: every byte of a multi-byte character is 0x80 or above,
// so none is mistaken for a quote or a backslash. The cast to unsigned char keeps them out of the
// control characters too, since as signed chars they would be negative and so below 0x20.
std::string JsonString(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // A control character: by its letter where JSON has one, else by its number.
            const auto* shortly = std::find_if(kShortEscapes.begin(), kShortEscapes.end(),
                                               [&](const auto& pair) { return pair.second == c; });
            if (shortly != kShortEscapes.end()) {
                quoted += '\\';
                quoted += shortly->first;
            } else {
                constexpr char kHex[] = "0123456789abcdef";
                quoted += "\\u00";
                quoted += kHex[(c >> 4) & 0xF];
                quoted += kHex[c & 0xF];
            }
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace ohmrix
