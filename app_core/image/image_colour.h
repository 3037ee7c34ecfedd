#pragma once

namespace pexiltrove {

// How a decoded image's numbers came to mean sRGB.
struct ImageColour {
    enum class Origin {
        Srgb,               // untagged, or tagged as sRGB: taken as stored
        Converted,          // converted from the profile that came with it
        ProfileUnreadable,  // tagged with a profile that could not be used: taken as stored
    };
    Origin origin = Origin::Srgb;
    // Its own space holds colours that sRGB cannot show.
    bool wide = false;
    // The numbers are Display P3's rather than sRGB's: decoded to keep its
    // wide colours in an export that asks for them.
    bool displayP3 = false;

    friend bool operator==(const ImageColour&, const ImageColour&) = default;
};

}  // namespace pexiltrove
