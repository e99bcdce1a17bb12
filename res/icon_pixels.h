#pragma once

#include <cstddef>
#include <cstdint>

// One image of the program icon (128): `side` × `side` pixels, 0xAARRGGBB,
// row by row. Generated at build time from res/icons/tavorin-*.png.
struct IconPixels {
    int side;
    const std::uint32_t* argb;
};

extern const IconPixels kProgramIconPixels[];
extern const std::size_t kProgramIconPixelCount;
