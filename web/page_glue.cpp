// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's door to the window's pages: each click of the page comes here with what the
// page's controls hold (as one JSON text, core/control_values.h), goes to the same Qt-free page
// function the window calls (led/calculator_clicks.h, decode/decoder_clicks.h,
// encode/encoder_clicks.h), and goes back as changes keyed by the design's control names, which
// web/page.js carries out: a click's as one JSON text, which the page parses at once (handing an
// object over field by field through the binding costs a click several times as much), the start's
// as a JavaScript object. What the window does around its handlers comes from the same Qt-free
// rules here: the pictures at start and their descriptions (core/pictures.h), the number items of
// the lists in the browser's decimal separator (core/number_lists.h), and the guard's message for
// an unexpected failure (core/failure_messages.h).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "core/band_colour.h"
#include "core/control_values.h"
#include "core/failure_messages.h"
#include "core/number_lists.h"
#include "core/page_changes.h"
#include "core/page_events.h"
#include "core/pictures.h"
#include "core/power_load_class.h"
#include "decode/decoder_clicks.h"
#include "encode/encoder_clicks.h"
#include "led/calculator_clicks.h"

namespace ohmrix {

namespace {

using emscripten::val;

val Changes() {
    val changes = val::object();
    for (const char* kind :
         {"texts", "power", "powerWords", "rings", "enabled", "visible", "descriptions"}) {
        changes.set(kind, val::object());
    }
    return changes;
}

// Every value the page hands over is checked before it is used: what none of the page's
// controls can hold is a caller's slip, refused with the guard's message, and the page goes on.

// The most characters a box takes, as in the window, whose boxes take no more.
constexpr int kMaxTextLength = 32767;
// The longest JSON text of a page's controls: every box of a page at its longest, each
// character written as an escape of six, fits many times over; a longer one is not copied in.
constexpr int kMaxControlsLength = 1 << 21;
// The most items of a list, and characters of an item, that the page's lists come near.
constexpr int kMaxListItems = 100;
constexpr int kMaxItemLength = 100;

[[noreturn]] void Refuse(const std::string& what) {
    throw std::invalid_argument("ungültiger Wert für " + what);
}

bool IsObject(const val& value) {
    return value.typeOf().as<std::string>() == "object" && !value.isNull();
}

// A string of at most maxLength characters, or the refusal of what it stands for.
std::string String(const val& value, int maxLength, const std::string& what) {
    if (!value.isString() || value["length"].as<int>() > maxLength) Refuse(what);
    return value.as<std::string>();
}

// A whole number from lowest to highest, or the refusal of what it stands for.
int Whole(const val& value, int lowest, int highest, const std::string& what) {
    if (!value.isNumber()) Refuse(what);
    const double number = value.as<double>();
    // NaN fails the first comparison.
    if (!(number >= lowest && number <= highest) || number != static_cast<int>(number)) {
        Refuse(what);
    }
    return static_cast<int>(number);
}

// The value the page sent for the control id, of the kind T; nullptr if it sent none, the
// refusal of id if it sent another kind.
template <typename T>
const T* Sent(const ControlValues& controls, std::string_view id) {
    const auto found = controls.find(id);
    if (found == controls.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) Refuse(std::string(id));
    return value;
}

// A box's text; a control the page did not send holds none.
std::string Text(const ControlValues& controls, const char* id) {
    const ControlText* text = Sent<ControlText>(controls, id);
    if (!text) return {};
    if (text->length > kMaxTextLength) Refuse(id);
    return text->utf8;
}

// A whole number of controls by id from lowest to highest; missing if the page did not send it.
std::optional<int> Number(const ControlValues& controls, const std::string& id, int lowest,
                          int highest) {
    const int* number = Sent<int>(controls, id);
    if (!number) return std::nullopt;
    if (*number < lowest || *number > highest) Refuse(id);
    return *number;
}

// A list's item index, -1 for none.
int Index(const ControlValues& controls, const char* id) {
    return Number(controls, id, -1, kMaxListItems).value_or(-1);
}

bool Checked(const ControlValues& controls, const char* id) {
    const bool* ticked = Sent<bool>(controls, id);
    return ticked && *ticked;
}

char Separator(const val& separator) {
    const std::string text = String(separator, 1, "Dezimaltrennzeichen");
    if (text != "," && text != ".") Refuse("Dezimaltrennzeichen");
    return text[0];
}

// What the guard shows of what escaped a click, as the window's guard shows it.
val Unexpected(const std::exception_ptr& escaped) {
    val changes = Changes();
    changes.set("message", GuardMessage(escaped));
    return changes;
}

std::string Name(Control control) {
    return std::string(ControlName(control));
}

// A click's changes as one JSON object: each kind an object of values by control name,
// every kind there even when empty, and the message with its focus where there is one.
class JsonChanges {
  public:
    void Set(std::size_t kind, const std::string& id, const std::string& json) {
        std::string& members = members_[kind];
        if (!members.empty()) members += ',';
        members += JsonString(id) + ':' + json;
    }
    void SetMessage(const std::string& message) { message_ = JsonString(message); }
    void SetFocus(const std::string& id) { focus_ = JsonString(id); }
    std::string Text() const {
        std::string text = "{";
        for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
            if (kind > 0) text += ',';
            text += JsonString(kKinds[kind]) + ":{" + members_[kind] + '}';
        }
        if (!message_.empty()) text += ",\"message\":" + message_;
        if (!focus_.empty()) text += ",\"focus\":" + focus_;
        return text + '}';
    }

    static constexpr std::array<const char*, 7> kKinds{"texts",   "power",   "powerWords",  "rings",
                                                       "enabled", "visible", "descriptions"};
    enum Kind : std::size_t {
        kTexts,
        kPower,
        kPowerWords,
        kRings,
        kEnabled,
        kVisible,
        kDescriptions
    };

  private:
    std::array<std::string, kKinds.size()> members_;
    std::string message_;
    std::string focus_;
};

// What the guard shows of what escaped a click, as JSON.
std::string UnexpectedJson(const std::exception_ptr& escaped) {
    JsonChanges changes;
    changes.SetMessage(GuardMessage(escaped));
    return changes.Text();
}

// The page's changes as JSON, with the description of every picture whose rings changed.
// segments: the segment each image shows now, by id.
std::string ToJson(const PageChanges& page, const ControlValues& segments) {
    JsonChanges changes;
    for (const auto& change : page.texts) {
        changes.Set(JsonChanges::kTexts, Name(change.label), JsonString(change.text));
    }
    for (const auto& change : page.powerClasses) {
        changes.Set(JsonChanges::kPower, Name(change.label),
                    std::to_string(static_cast<int>(change.powerClass)));
        changes.Set(JsonChanges::kPowerWords, Name(change.label),
                    JsonString(PowerLoadWords(change.powerClass)));
    }
    std::map<std::string, RingBitmapId, std::less<>> shown;
    for (const auto& change : page.rings) {
        changes.Set(JsonChanges::kRings, Name(change.image), std::to_string(change.bitmap));
        shown[Name(change.image)] = change.bitmap;
    }
    for (const auto& change : page.enabled) {
        changes.Set(JsonChanges::kEnabled, Name(change.control), change.enabled ? "true" : "false");
    }
    for (const auto& change : page.visible) {
        changes.Set(JsonChanges::kVisible, Name(change.control), change.visible ? "true" : "false");
    }
    if (!page.rings.empty()) {
        for (const PictureImages& picture : kPictures) {
            // A picture whose rings stay as they are keeps its description; only one that
            // changed is described anew, with what its other rings show.
            const bool changed =
                std::any_of(picture.rings.begin(), picture.rings.end(),
                            [&](Control ring) { return shown.find(Name(ring)) != shown.end(); });
            if (!changed) continue;
            std::array<RingBitmapId, 5> slots{};
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const std::string id = Name(picture.rings[i]);
                if (const auto found = shown.find(id); found != shown.end()) {
                    slots[i] = found->second;
                } else {
                    slots[i] = Number(segments, id, RingBitmapIdOf(BandColour::Schwarz),
                                      kQuestionMarkBitmap)
                                   .value_or(kPlainBodyBitmap);
                }
            }
            changes.Set(JsonChanges::kDescriptions, Name(picture.leftEnd),
                        JsonString(RingsDescription(slots)));
        }
    }
    if (page.message) {
        changes.SetMessage(page.message->text);
        if (page.message->focus) changes.SetFocus(Name(*page.message->focus));
    }
    return changes.Text();
}

PageChanges RunClick(const std::string& id, const ControlValues& controls, char separator) {
    const std::optional<Control> control = ControlNamed(id);
    if (control && HandledEventOf(*control)) {
        switch (*control) {
            case Control::CalculatorComputeButton: {
                CalculatorControls calculator;
                calculator.supplyVoltageText = Text(controls, "CB1");
                calculator.ledVoltageText = Text(controls, "CB2");
                calculator.ledCurrentText = Text(controls, "CB3");
                calculator.toleranceWanted = Checked(controls, "CheckBox1");
                calculator.toleranceIndex = Index(controls, "CB4");
                calculator.fiveRings = Checked(controls, "CheckBox3");
                return CalculatorComputeClick(calculator, separator);
            }
            case Control::CalculatorToleranceWantedBox:
                return CalculatorToleranceWantedClick(Checked(controls, "CheckBox1"));
            case Control::DecoderFourRingsButton:
                return DecoderFourRingsClick();
            case Control::DecoderFiveRingsButton:
                return DecoderFiveRingsClick();
            case Control::DecoderComputeButton: {
                ColourCodeSelection decoder;
                decoder.bandCount = Checked(controls, "RB4") ? BandCount::Four : BandCount::Five;
                const char* rings[] = {"Ring1", "Ring2", "Ring3", "Ring4", "Ring5"};
                for (std::size_t i = 0; i < decoder.ringIndex.size(); ++i) {
                    decoder.ringIndex[i] = Index(controls, rings[i]);
                }
                return DecoderComputeClick(decoder, separator);
            }
            case Control::EncoderFourRingsButton:
                return EncoderFourRingsClick();
            case Control::EncoderFiveRingsButton:
                return EncoderFiveRingsClick();
            case Control::EncoderToleranceWantedBox:
                return EncoderToleranceWantedClick(Checked(controls, "CheckBox2"));
            case Control::EncoderComputeButton: {
                EncoderInput encoder;
                encoder.valueText = Text(controls, "Edit1");
                encoder.prefixIndex = Index(controls, "ComboBox1");
                encoder.bandCount = Checked(controls, "RB41") ? BandCount::Four : BandCount::Five;
                encoder.toleranceWanted = Checked(controls, "CheckBox2");
                encoder.toleranceIndex = Index(controls, "ComboBox2");
                return EncoderComputeClick(encoder, separator);
            }
            default:
                break;
        }
    }
    // The page wires only the handled controls; any other id is a slip of ours.
    return {.message = ClickMessage{UnexpectedErrorMessage("kein Ereignis für " + id), {}}};
}

// The page as the window opens it (see Start), with the separator checked.
val StartPage(const val& lists, char wanted) {
    val changes = Changes();
    val items = val::object();
    for (const RingChange& image : PicturesAtStart()) {
        changes["rings"].set(Name(image.image), image.bitmap);
    }
    for (const PictureImages& picture : kPictures) {
        std::array<RingBitmapId, 5> plain{};
        plain.fill(kPlainBodyBitmap);
        changes["descriptions"].set(Name(picture.leftEnd), RingsDescription(plain));
    }
    // A browser language with a decimal point would be offered items the pages refuse to read.
    if (!IsObject(lists)) Refuse("Listen");
    for (const Control control : kNumberLists) {
        const std::string id = Name(control);
        const val list = lists[id];
        if (list.isUndefined()) continue;
        if (!list.isArray()) Refuse(id);
        const int count = Whole(list["length"], 0, kMaxListItems, id);
        val texts = val::array();
        for (int i = 0; i < count; ++i) {
            texts.call<void>("push",
                             ItemWithSeparator(String(list[i], kMaxItemLength, id), wanted));
        }
        if (wanted != ',') items.set(id, texts);
    }
    changes.set("items", items);
    return changes;
}

}  // namespace

// A click on the control id (its design name): controls is the JSON text of what each control
// of its page holds by id (text, item index or ticked) and of the segment each picture image
// shows; separator is the browser's decimal separator, "," or ".". Gives the changes as JSON.
std::string Click(const val& id, const val& controls, const val& separator) {
    // The window's guard: the page functions report arithmetic failures themselves, so what
    // still comes here is a slip of ours, and the page says to it what the window says.
    try {
        const std::string control = String(id, kMaxItemLength, "Steuerelement");
        const std::optional<ControlValues> values =
            ReadControlValues(String(controls, kMaxControlsLength, control));
        if (!values) Refuse(control);
        return ToJson(RunClick(control, *values, Separator(separator)), *values);
    } catch (...) {
        return UnexpectedJson(std::current_exception());
    }
}

// The page as the window opens it: the plain resistor in every picture, described so, and the
// number items of the lists in the browser's decimal separator. lists: the items of each list
// by id, as the design writes them.
val Start(const val& lists, const val& separator) {
    try {
        return StartPage(lists, Separator(separator));
    } catch (...) {
        return Unexpected(std::current_exception());
    }
}

}  // namespace ohmrix

EMSCRIPTEN_BINDINGS(ohmrix_page) {
    emscripten::function("Click", &ohmrix::Click);
    emscripten::function("Start", &ohmrix::Start);
}
