// PngEncoder: 32-bit pixel rows written as a PNG file with libpng, in plain C++. The kit's PNG
// translator and the command line both encode through it, so their files are byte-identical.
#pragma once

#include <cstddef>
#include <string>

// zlib's level when the user has chosen none. For the graph's 441 x 397 plot, level 3 encodes
// as fast as level 1 and 11% smaller; levels 4 and up switch zlib to lazy matching and take
// 40% longer for a file 17% smaller still.
inline constexpr int PNG_DEFAULT_LEVEL = 3;
// The resolution written into the file: 96 dots per inch.
inline constexpr int PNG_DOTS_PER_METRE = 3780;

// Encodes width x height pixels (0xAARRGGBB words, alpha premultiplied; rows bytesPerRow
// apart) into out at zlib level 0 to 9. An opaque picture of at most 256 colours becomes a
// palette image of exactly them, in the order they first appear: the plot's few colours
// encode four times as fast so, and smaller. Other opaque pictures are RGB, the rest RGBA.
bool EncodePng(const void* bits, int width, int height, size_t bytesPerRow, int zlibLevel, std::string* out);
