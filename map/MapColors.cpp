// MapColors: viridis from a polynomial fit of its published table, sRGB luminance after WCAG 2.
#include "MapColors.h"

#include <algorithm>
#include <cmath>

namespace {

// A degree-6 least-squares fit of the 256 entries of viridis, per channel (0 to 1), in
// increasing powers of t; it stays within 1/255 of the table over most of the range.
constexpr double VIRIDIS[3][7] = {
    {0.2777273272234177, 0.1050930431085774, -0.3308618287255563, -4.634230498983486, 6.228269936347081,
     4.776384997670288, -5.435455855934631},
    {0.005407344544966578, 1.404613529898575, 0.214847559468213, -5.799100973351585, 14.17993336680509,
     -13.74514537774601, 4.645852612178535},
    {0.3340998053353061, 1.384590162594685, 0.09509516302823659, -19.33244095627987, 56.69055260068105,
     -65.35303263337234, 26.3124352495832},
};

uint8 Channel(const double (&c)[7], double t)
{
    double v = c[6];
    for (int i = 5; i >= 0; --i)
        v = v * t + c[i];
    return uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

constexpr rgb_color OKABE_ITO[QUALITATIVE_COUNT] = {
    {0, 0, 0, 255},      {230, 159, 0, 255}, {86, 180, 233, 255}, {0, 158, 115, 255},
    {240, 228, 66, 255}, {0, 114, 178, 255}, {213, 94, 0, 255},   {204, 121, 167, 255},
};

double Linear(uint8 channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr rgb_color BLACK = {0, 0, 0, 255};
constexpr rgb_color WHITE = {255, 255, 255, 255};

} // namespace

rgb_color Viridis(double t)
{
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    return {Channel(VIRIDIS[0], t), Channel(VIRIDIS[1], t), Channel(VIRIDIS[2], t), 255};
}

rgb_color Qualitative(int32 index) { return OKABE_ITO[std::clamp<int32>(index, 0, QUALITATIVE_COUNT - 1)]; }

double RelativeLuminance(rgb_color color)
{
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

double ContrastRatio(rgb_color a, rgb_color b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

rgb_color TextColorOn(rgb_color background)
{
    return ContrastRatio(background, BLACK) >= ContrastRatio(background, WHITE) ? BLACK : WHITE;
}
