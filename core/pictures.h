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
    {Control::Image2,
     {Control::RingImage1, Control::RingImage2, Control::RingImage3, Control::RingImage4,
      Control::RingImage5},
     Control::Image3},
    {Control::Image4,
     {Control::Image5, Control::Image6, Control::Image7, Control::Image8, Control::Image9},
     Control::Image10},
    {Control::Image11,
     {Control::Image12, Control::Image13, Control::Image14, Control::Image15, Control::Image16},
     Control::Image17},
}};

// Every picture as the window opens: its end pieces and the plain body in all five segments.
std::vector<RingChange> PicturesAtStart();

// What a screen reader hears of a picture whose segments show these segments: the colours of its
// rings in reading order ("Ringe: Grün, Blau, Braun, Gold"); a plain slot adds nothing.
std::string RingsDescription(std::span<const RingBitmapId, 5> segments);

}  // namespace ohmrix
