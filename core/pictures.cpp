// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures.h"

namespace ohmrix {

// Lists the images each picture opens with, left to right, and puts a picture's ring colours into
// words.
std::vector<RingChange> PicturesAtStart() {
    std::vector<RingChange> images;
    for (const PictureImages& picture : kPictures) {
        images.push_back({picture.leftEnd, kLeftEndBitmap});
        for (const Control slot : picture.rings) {
            images.push_back({slot, kPlainBodyBitmap});
        }
        images.push_back({picture.rightEnd, kRightEndBitmap});
    }
    return images;
}

std::string RingsDescription(std::span<const RingBitmapId, 5> segments) {
    std::string colours;
    for (const RingBitmapId id : segments) {
        // The id's distance from Schwarz's serves as the colour index; an id that gives no colour,
        // or Keiner, is skipped.
        const auto colour = BandColourFromIndex(id - RingBitmapIdOf(BandColour::Schwarz));
        if (colour && *colour != BandColour::Keiner) {
            // Testing the text, not the position, avoids a stray comma after skipped slots.
            if (!colours.empty()) colours += ", ";
            colours += BandName(*colour);
        }
    }
    return "Ringe: " + (colours.empty() ? std::string("keine") : colours);
}

}  // namespace ohmrix
