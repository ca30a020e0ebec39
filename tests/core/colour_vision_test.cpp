// SPDX-License-Identifier: GPL-3.0-or-later
// How far apart the designed colours stay for a viewer with protanopia, deuteranopia or
// tritanopia: each colour is passed through the full-severity matrix of Machado, Oliveira and
// Fernandes (2009) in linear RGB, and each pair of power colours and of neighbouring ring
// colours is measured by the WCAG contrast ratio and by CIEDE2000. The figures are printed as
// the table docs/architecture.md quotes; the checks hold what the documentation promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "core/text_colours.h"
#include "tests/core/colour_vision.h"

namespace ohmrix {
namespace {

TEST(ColourVisionTest, CiedeTwoThousandMatchesSharmasTestData) {
    struct Row {
        Lab first, second;
        double difference;
    };
    // Rows 1, 2, 7, 17, 18 and 19 of the test data published with the formula.
    const Row rows[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Ciede2000(row.first, row.second), row.difference, 5e-5);
    }
}

TEST(ColourVisionTest, SimulationTurnsPureColoursAsThePapersMatricesDo) {
    // Worked by hand from the matrices: linear red (1, 0, 0) becomes the first column.
    struct Case {
        const char* vision;
        Rgb designed, seen;
    };
    const Case cases[] = {
        {"protanopia", kPureRed, {109, 95, 0}},    // linear 0.152, 0.115, 0 (clamped)
        {"tritanopia", kPureBlue, {0, 107, 150}},  // linear 0 (clamped), 0.148, 0.304
        {"normal", {12, 34, 56}, {12, 34, 56}},
    };
    for (const Case& c : cases) {
        for (const Vision& vision : kVisions) {
            if (std::string(vision.name) == c.vision) {
                EXPECT_EQ(Seen(c.designed, vision), c.seen) << c.vision;
            }
        }
    }
}

struct Named {
    const char* name;
    Rgb colour;
};

// Prints one table row per pair: contrast ratio and CIEDE2000 for each kind of vision; gives
// the smallest contrast and difference over the kinds of colour blindness.
std::pair<double, double> Report(const Named& first, const Named& second) {
    std::string row = std::string("| ") + first.name + " / " + second.name;
    double leastContrast = 100, leastDifference = 1000;
    for (const Vision& vision : kVisions) {
        const Rgb a = Seen(first.colour, vision), b = Seen(second.colour, vision);
        const double contrast = ContrastRatio(a, b);
        const double difference = Ciede2000(LabOf(a), LabOf(b));
        char cell[48];
        std::snprintf(cell, sizeof cell, " | %.1f:1, ΔE %.1f", contrast, difference);
        row += cell;
        if (std::string(vision.name) != "normal") {
            leastContrast = std::min(leastContrast, contrast);
            leastDifference = std::min(leastDifference, difference);
        }
    }
    std::printf("%s |\n", row.c_str());
    return {leastContrast, leastDifference};
}

void PrintHeader(const char* what) {
    std::printf(
        "\n| %s | normal | protanopia | deuteranopia | tritanopia |\n|---|---|---|---|---|\n",
        what);
}

TEST(ColourVisionTest, ReportsHowFarApartThePowerColoursStay) {
    // The window on its light palette: black, pure blue, pure red on the button face.
    const Named window[] = {{"Schwarz", kBlack},
                            {"Blau", kPureBlue},
                            {"Rot", kPureRed},
                            {"Fenster", {0xEF, 0xEF, 0xEF}}};
    // The page's light scheme: the page's colours (design.css, from the same rule).
    const Rgb page{0xF0, 0xF0, 0xF0};
    const Named web[] = {
        {"Schwarz", kBlack},
        {"Blau", ReadableTextColour(kPureBlue, page, false, OnLightBackground::Darken)},
        {"Rot", ReadableTextColour(kPureRed, page, false, OnLightBackground::Darken)},
        {"Seite", page}};
    for (const auto& [what, colours] :
         {std::pair{"Fenster", &window}, std::pair{"Seite (hell)", &web}}) {
        PrintHeader(what);
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = i + 1; j < 4; ++j) {
                const auto [contrast, difference] = Report((*colours)[i], (*colours)[j]);
                if (j == 3) {
                    // Every power stays text that stands out from its background for every
                    // viewer; the window's pure red is the faintest, for deuteranopia.
                    EXPECT_GE(contrast, 2.75) << (*colours)[i].name;
                } else {
                    // Any two power colours stay clearly different colours for every viewer,
                    // though not always of different lightness: the words say which is which.
                    EXPECT_GE(difference, 30) << (*colours)[i].name << " " << (*colours)[j].name;
                }
            }
        }
    }
}

TEST(ColourVisionTest, ReportsHowFarApartNeighbouringRingColoursStay) {
    // The bands' colours at mid-height, as the bitmaps draw them, in the order of the colour
    // code; the body they are painted on last.
    const Named rings[] = {
        {"Schwarz", {20, 20, 20}},  {"Braun", {104, 57, 23}},    {"Rot", {215, 36, 36}},
        {"Orange", {254, 136, 10}}, {"Gelb", {217, 210, 54}},    {"Grün", {24, 159, 49}},
        {"Blau", {36, 73, 118}},    {"Violett", {156, 60, 183}}, {"Grau", {126, 117, 104}},
        {"Weiß", {252, 238, 227}},  {"Gold", {193, 175, 101}},   {"Silber", {107, 99, 97}},
    };
    PrintHeader("Ringe");
    for (std::size_t i = 0; i + 1 < std::size(rings); ++i) {
        Report(rings[i], rings[i + 1]);
    }
    // Pairs that are often mistaken for each other, beyond the neighbours of the code.
    Report(rings[10], rings[5]);  // Gold / Grün
    Report(rings[10], rings[4]);  // Gold / Gelb
    Report(rings[2], rings[5]);   // Rot / Grün
}

}  // namespace
}  // namespace ohmrix
