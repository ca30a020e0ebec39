// SPDX-License-Identifier: GPL-3.0-or-later
// Runs at build time (under node) and writes what the page takes from the rules it shares with
// the window, as JSON for make_page.py: the event each handled control reports, each page's
// default button, the page's colours with the power colours readable on them, and the id of
// every picture segment (the page draws each as a background of its own).
// Usage: node ohmrix_page_facts.js OUT_JSON
#include <cstdio>
#include <string>

#include "core/band_colour.h"
#include "core/page_changes.h"
#include "core/page_events.h"
#include "core/text_colours.h"

namespace {

using namespace ohmrix;

// The backgrounds the page draws its texts on, light and dark.
constexpr Rgb kPageLight{0xF0, 0xF0, 0xF0};
constexpr Rgb kPageDark{0x20, 0x20, 0x20};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "{"page": "#f0f0f0", "power-blue": ..., "power-red": ...}": the page darkens a designed
// colour on its light background as far as the contrast needs, and lightens it on the dark one.
std::string Scheme(Rgb page) {
    const bool dark = RelativeLuminance(page) < 0.5;
    const auto shown = [&](PowerLoadClass powerClass) {
        return Quoted(HexColour(ReadableTextColour(*DesignedPowerColour(powerClass), page, dark,
                                                   OnLightBackground::Darken)));
    };
    return "{\"page\": " + Quoted(HexColour(page)) +
           ", \"power-blue\": " + shown(PowerLoadClass::Marginal) +
           ", \"power-red\": " + shown(PowerLoadClass::Overloaded) + "}";
}

std::string Facts() {
    std::string json = "{\n  \"events\": {";
    const char* separator = "";
    for (const HandledEvent& event : kHandledEvents) {
        json += separator + Quoted(ControlName(event.control)) + ": " +
                Quoted(event.trigger == Trigger::Click ? "click" : "change");
        separator = ", ";
    }
    json += "},\n  \"defaultButtons\": [";
    separator = "";
    for (const Page page : {Page::Calculator, Page::Decoder, Page::Encoder}) {
        json += separator + Quoted(ControlName(DefaultButton(page)));
        separator = ", ";
    }
    json += "],\n  \"segments\": [";
    separator = "";
    for (int index = 0; index < kBandColourCount; ++index) {
        json += separator + std::to_string(RingBitmapIdOf(*BandColourFromIndex(index)));
        separator = ", ";
    }
    for (const RingBitmapId id : {kLeftEndBitmap, kRightEndBitmap, kQuestionMarkBitmap}) {
        json += ", " + std::to_string(id);
    }
    json += "],\n  \"colours\": {\"light\": " + Scheme(kPageLight) +
            ", \"dark\": " + Scheme(kPageDark) + "}\n}\n";
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ohmrix_page_facts OUT_JSON\n", stderr);
        return 2;
    }
    const std::string json = Facts();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(json.data(), 1, json.size(), out) != json.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
