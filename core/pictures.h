// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor pictures of the three pages, as both front ends show them: which images make up
// each picture, what it shows at start, and how a screen reader hears it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/band_colour.h"
#include "core/page_changes.h"

namespace ohmrix {

// The images of one page's picture from left to right: an end piece, five ring segments, the
// other end piece.
struct PictureImages {
    Control leftEnd;
    std::array<Control, 5> rings;
    Control rightEnd;
};

// The calculator's, the decoder's and the encoder's picture.
inline constexpr std::array<PictureImages, 3> kPictures{{
    {Control::CalculatorLeftEnd,
     {Control::CalculatorRing1, Control::CalculatorRing2, Control::CalculatorRing3,
      Control::CalculatorRing4, Control::CalculatorRing5},
     Control::CalculatorRightEnd},
    {Control::DecoderLeftEnd,
     {Control::DecoderRing1, Control::DecoderRing2, Control::DecoderRing3, Control::DecoderRing4,
      Control::DecoderRing5},
     Control::DecoderRightEnd},
    {Control::EncoderLeftEnd,
     {Control::EncoderRing1, Control::EncoderRing2, Control::EncoderRing3, Control::EncoderRing4,
      Control::EncoderRing5},
     Control::EncoderRightEnd},
}};

inline constexpr const PictureImages& kCalculatorPicture = kPictures[0];
inline constexpr const PictureImages& kDecoderPicture = kPictures[1];
inline constexpr const PictureImages& kEncoderPicture = kPictures[2];

// Every picture as the window opens: its end pieces and the plain body in all five segments.
std::vector<RingChange> PicturesAtStart();

// What a screen reader hears of a picture whose segments show these segments: the colours of its
// rings in reading order ("Ringe: Grün, Blau, Braun, Gold"); a plain slot adds nothing.
std::string RingsDescription(std::span<const RingBitmapId, 5> segments);

}  // namespace ohmrix
