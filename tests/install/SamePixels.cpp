// same_pixels: compares two image files pixel by pixel, as decoded by the toolkit's readers.
// Usage: same_pixels A.png B.png   (exit 0 when both decode to the same pixels, 1 otherwise)
#include "BBitmap.h"
#include "KitTesting.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: same_pixels A.png B.png\n");
        return 2;
    }
    KitTesting::InitToolkit();
    const auto first = KitTesting::ReadImageFile(argv[1]);
    const auto second = KitTesting::ReadImageFile(argv[2]);
    if (first == nullptr || second == nullptr) {
        std::fprintf(stderr, "same_pixels: cannot read %s\n", first == nullptr ? argv[1] : argv[2]);
        return 1;
    }
    std::string why;
    if (!KitTesting::MatchesPng(first.get(), argv[2], &why)) {
        std::fprintf(stderr, "same_pixels: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
