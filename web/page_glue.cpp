// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's door to the window's pages: each click of the page comes here with what the
// page's controls hold, goes to the same Qt-free page function the window calls
// (led/calculator_clicks.h, decode/decoder_clicks.h, encode/encoder_clicks.h), and goes back
// as a plain JavaScript object of changes keyed by the design's control names, which
// web/page.js carries out. Like the window's handlers it also keeps what the window's own
// layer does around them: the plain pictures at start, the pictures described by their rings,
// the number items of the lists in the browser's decimal separator, and the guard that turns
// an unexpected failure into an error box.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "core/band_colour.h"
#include "core/page_changes.h"
#include "decode/decoder_clicks.h"
#include "encode/encoder_clicks.h"
#include "led/calculator_clicks.h"

namespace ohmrix {

namespace {

using emscripten::val;

// The images of one page's resistor picture, from left to right.
struct PictureImages {
    const char* leftEnd;
    std::array<const char*, 5> rings;
    const char* rightEnd;
};

constexpr std::array<PictureImages, 3> kPictures{{
    {"Image2", {"RingImage1", "RingImage2", "RingImage3", "RingImage4", "RingImage5"}, "Image3"},
    {"Image4", {"Image5", "Image6", "Image7", "Image8", "Image9"}, "Image10"},
    {"Image11", {"Image12", "Image13", "Image14", "Image15", "Image16"}, "Image17"},
}};

// The lists whose items the design writes with a decimal comma.
constexpr std::array<const char*, 5> kNumberLists{"CB1", "CB2", "CB3", "CB4", "ComboBox2"};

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

// What a screen reader hears of a picture, as the window says it: its rings' colours in
// reading order ("Ringe: Grün, Blau, Braun, Gold"); a plain slot adds nothing.
std::string RingsDescription(const std::array<RingBitmapId, 5>& slots) {
    std::string colours;
    for (const RingBitmapId id : slots) {
        const auto colour = BandColourFromIndex(id - RingBitmapIdOf(BandColour::Schwarz));
        if (colour && *colour != BandColour::Keiner) {
            if (!colours.empty()) colours += ", ";
            colours += BandName(*colour);
        }
    }
    return "Ringe: " + (colours.empty() ? std::string("keine") : colours);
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
                if (const auto found = shown.find(picture.rings[i]); found != shown.end()) {
                    slots[i] = found->second;
                    changed = true;
                } else {
                    const val now = segments[picture.rings[i]];
                    slots[i] = now.isNumber() ? now.as<int>() : kPlainBodyBitmap;
                }
            }
            if (changed) changes["descriptions"].set(picture.leftEnd, RingsDescription(slots));
        }
    }
    if (page.message) {
        changes.set("message", page.message->text);
        if (page.message->focus) changes.set("focus", Name(*page.message->focus));
    }
    return changes;
}

PageChanges RunClick(const std::string& id, const val& controls, char separator) {
    if (id == "Button1") {
        return CalculatorButton1Click({Text(controls, "CB1"), Text(controls, "CB2"),
                                       Text(controls, "CB3"), Checked(controls, "CheckBox1"),
                                       Index(controls, "CB4"), Checked(controls, "CheckBox3")},
                                      separator);
    }
    if (id == "CheckBox1") return CalculatorCheckBox1Click(Checked(controls, "CheckBox1"));
    if (id == "RB4") return DecoderRB4Click();
    if (id == "RB5") return DecoderRB5Click();
    if (id == "Button2") {
        DecoderControls decoder;
        decoder.rb4Checked = Checked(controls, "RB4");
        const char* rings[] = {"Ring1", "Ring2", "Ring3", "Ring4", "Ring5"};
        for (std::size_t i = 0; i < decoder.ringIndex.size(); ++i) {
            decoder.ringIndex[i] = Index(controls, rings[i]);
        }
        return DecoderButton2Click(decoder, separator);
    }
    if (id == "RB41") return EncoderRB41Click();
    if (id == "RB51") return EncoderRB51Click();
    if (id == "CheckBox2") return EncoderCheckBox2Click(Checked(controls, "CheckBox2"));
    if (id == "Button3") {
        EncoderControls encoder;
        encoder.edit1Text = Text(controls, "Edit1");
        encoder.comboBox1Index = Index(controls, "ComboBox1");
        encoder.rb41Checked = Checked(controls, "RB41");
        encoder.checkBox2Checked = Checked(controls, "CheckBox2");
        encoder.comboBox2Index = Index(controls, "ComboBox2");
        return EncoderButton3Click(encoder, separator);
    }
    // The page wires only the controls above.
    return {.message = ClickMessage{"Unerwarteter Fehler: kein Ereignis für " + id, {}}};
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
        changes.set("message", std::string("Unerwarteter Fehler: ") + error.what());
        return changes;
    } catch (...) {
        val changes = Changes();
        changes.set("message", std::string("Unerwarteter Fehler."));
        return changes;
    }
}

// The page as the window opens it: the plain resistor in every picture, described so, and the
// number items of the lists in the browser's decimal separator. lists: the items of each list
// by id, as the design writes them.
val Start(const val& lists, const std::string& separator) {
    val changes = Changes();
    val items = val::object();
    for (const PictureImages& picture : kPictures) {
        changes["rings"].set(picture.leftEnd, kLeftEndBitmap);
        changes["rings"].set(picture.rightEnd, kRightEndBitmap);
        std::array<RingBitmapId, 5> slots{};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            changes["rings"].set(picture.rings[i], kPlainBodyBitmap);
            slots[i] = kPlainBodyBitmap;
        }
        changes["descriptions"].set(picture.leftEnd, RingsDescription(slots));
    }
    // A browser language with a decimal point would be offered items the pages refuse to read.
    const char wanted = Separator(separator);
    for (const char* id : kNumberLists) {
        const val list = lists[id];
        if (wanted == ',' || !list.isArray()) continue;
        val texts = val::array();
        const int count = list["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            std::string item = list[i].as<std::string>();
            for (char& c : item) {
                if (c == ',') c = wanted;
            }
            texts.call<void>("push", item);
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
