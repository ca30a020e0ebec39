// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's door to the window's pages: each click of the page comes here with what the
// page's controls hold, goes to the same Qt-free page function the window calls
// (led/calculator_clicks.h, decode/decoder_clicks.h, encode/encoder_clicks.h), and goes back
// as a plain JavaScript object of changes keyed by the design's control names, which
// web/page.js carries out. What the window does around its handlers comes from the same
// Qt-free rules here: the pictures at start and their descriptions (core/pictures.h), the
// number items of the lists in the browser's decimal separator (core/number_lists.h), and the
// guard's message for an unexpected failure (core/arithmetic_error.h).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic_error.h"
#include "core/band_colour.h"
#include "core/number_lists.h"
#include "core/page_changes.h"
#include "core/page_events.h"
#include "core/pictures.h"
#include "decode/decoder_clicks.h"
#include "encode/encoder_clicks.h"
#include "led/calculator_clicks.h"

namespace ohmrix {

namespace {

using emscripten::val;

std::string Text(const val& controls, const char* id) {
    const val value = controls[id];
    return value.isString() ? value.as<std::string>() : std::string();
}

int Index(const val& controls, const char* id) {
    const val value = controls[id];
    return value.isNumber() ? value.as<int>() : -1;
}

bool Checked(const val& controls, const char* id) {
    return controls[id].isTrue();
}

char Separator(const std::string& separator) {
    return separator == "," ? ',' : '.';
}

val Changes() {
    val changes = val::object();
    for (const char* kind : {"texts", "power", "rings", "enabled", "visible", "descriptions"}) {
        changes.set(kind, val::object());
    }
    return changes;
}

std::string Name(Control control) {
    return std::string(ControlName(control));
}

// The page's changes as a JavaScript object, with the description of every picture whose
// rings changed. segments: the segment each image shows now, by id.
val ToJs(const PageChanges& page, const val& segments) {
    val changes = Changes();
    for (const auto& change : page.texts) changes["texts"].set(Name(change.label), change.text);
    for (const auto& change : page.powerClasses) {
        changes["power"].set(Name(change.label), static_cast<int>(change.powerClass));
    }
    std::map<std::string, RingBitmapId, std::less<>> shown;
    for (const auto& change : page.rings) {
        changes["rings"].set(Name(change.image), change.bitmap);
        shown[Name(change.image)] = change.bitmap;
    }
    for (const auto& change : page.enabled) {
        changes["enabled"].set(Name(change.control), change.enabled);
    }
    for (const auto& change : page.visible) {
        changes["visible"].set(Name(change.control), change.visible);
    }
    if (!page.rings.empty()) {
        for (const PictureImages& picture : kPictures) {
            std::array<RingBitmapId, 5> slots{};
            bool changed = false;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const std::string id = Name(picture.rings[i]);
                if (const auto found = shown.find(id); found != shown.end()) {
                    slots[i] = found->second;
                    changed = true;
                } else {
                    const val now = segments[id];
                    slots[i] = now.isNumber() ? now.as<int>() : kPlainBodyBitmap;
                }
            }
            if (changed) {
                changes["descriptions"].set(Name(picture.leftEnd), RingsDescription(slots));
            }
        }
    }
    if (page.message) {
        changes.set("message", page.message->text);
        if (page.message->focus) changes.set("focus", Name(*page.message->focus));
    }
    return changes;
}

PageChanges RunClick(const std::string& id, const val& controls, char separator) {
    const std::optional<Control> control = ControlNamed(id);
    if (control && HandledEventOf(*control)) {
        switch (*control) {
            case Control::CalculatorComputeButton:
                return CalculatorComputeClick(
                    {Text(controls, "CB1"), Text(controls, "CB2"), Text(controls, "CB3"),
                     Checked(controls, "CheckBox1"), Index(controls, "CB4"),
                     Checked(controls, "CheckBox3")},
                    separator);
            case Control::CalculatorToleranceWantedBox:
                return CalculatorToleranceWantedClick(Checked(controls, "CheckBox1"));
            case Control::DecoderFourRingsButton:
                return DecoderFourRingsClick();
            case Control::DecoderFiveRingsButton:
                return DecoderFiveRingsClick();
            case Control::DecoderComputeButton: {
                DecoderControls decoder;
                decoder.fourRings = Checked(controls, "RB4");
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
                EncoderControls encoder;
                encoder.resistanceText = Text(controls, "Edit1");
                encoder.prefixIndex = Index(controls, "ComboBox1");
                encoder.fourRings = Checked(controls, "RB41");
                encoder.toleranceWanted = Checked(controls, "CheckBox2");
                encoder.toleranceIndex = Index(controls, "ComboBox2");
                return EncoderComputeClick(encoder, separator);
            }
            default:
                break;
        }
    }
    // The page wires only the handled controls; any other id is a slip of ours.
    return {.message =
                ClickMessage{UnexpectedErrorMessage(("kein Ereignis für " + id).c_str()), {}}};
}

}  // namespace

// A click on the control id (its design name): controls holds what each control of its page
// holds by id (text, item index or ticked) and the segment each picture image shows;
// separator is the browser's decimal separator, "," or ".".
val Click(const std::string& id, const val& controls, const std::string& separator) {
    // The window's guard: the page functions report arithmetic failures themselves, so what
    // still comes here is a slip of ours, shown like the window shows it.
    try {
        return ToJs(RunClick(id, controls, Separator(separator)), controls);
    } catch (const std::exception& error) {
        val changes = Changes();
        changes.set("message", UnexpectedErrorMessage(error.what()));
        return changes;
    } catch (...) {
        val changes = Changes();
        changes.set("message", UnexpectedErrorMessage(nullptr));
        return changes;
    }
}

// The page as the window opens it: the plain resistor in every picture, described so, and the
// number items of the lists in the browser's decimal separator. lists: the items of each list
// by id, as the design writes them.
val Start(const val& lists, const std::string& separator) {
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
    const char wanted = Separator(separator);
    for (const Control control : kNumberLists) {
        const std::string id = Name(control);
        const val list = lists[id];
        if (wanted == ',' || !list.isArray()) continue;
        val texts = val::array();
        const int count = list["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            texts.call<void>("push", ItemWithSeparator(list[i].as<std::string>(), wanted));
        }
        items.set(id, texts);
    }
    changes.set("items", items);
    return changes;
}

}  // namespace ohmrix

EMSCRIPTEN_BINDINGS(ohmrix_page) {
    emscripten::function("Click", &ohmrix::Click);
    emscripten::function("Start", &ohmrix::Start);
}
