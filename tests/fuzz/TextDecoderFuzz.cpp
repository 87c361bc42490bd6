// Fuzzes the text decoder: any bytes as a string are measured, written at viewport sides and
// at a world point with the generated standard font, and every stroke that reaches the
// device lies inside the clip rectangle in force.
#include "AlertSeam.h"
#include "BPLCore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A core on a device like the graph window's plot view, with viewport and window set, whose
// device aborts on a stroke outside the clip rectangle.
class FuzzCore : public BPLCore {
public:
    FuzzCore()
    {
        plP_setupDevice(GRAPH_PLOT_DEVICE);
        plvsta();
        plwind(-5.0, 125.0, -1.0, 1.0);
    }

    bool FontLoaded() const { return fontLoaded != 0; }

    void device_draw_line(short x1, short y1, short x2, short y2) override
    {
        Check(x1, y1);
        Check(x2, y2);
    }

    void device_draw_polyline(short* x, short* y, int n) override
    {
        for (int i = 0; i < n; ++i)
            Check(x[i], y[i]);
    }

    void Exercise(const char* text)
    {
        if (!std::isfinite(plstrl(text)))
            std::abort();
        plmtex("b", 3.2, 0.5, 0.5, text);
        plmtex("t", 2.0, 0.0, 0.0, text);
        plmtex("lv", 0.5, 0.5, 1.0, text);
        plmtex("l", 5.0, 0.5, 0.5, text);
        plmtex("rv", 0.5, 1.0, 0.0, text);
        plptex(60.0, 0.0, 0.0, 0.0, 0.0, text);
        plptex(60.0, 0.0, 1.0, 1.0, 0.5, text);
        plptex(122.5, -0.5, -1.0, 0.0, 1.0, text);
    }

private:
    void Check(int x, int y) const
    {
        const PLState& s = *plsc;
        if (x < s.clipXMin || x > s.clipXMax || y < s.clipYMin || y > s.clipYMax)
            std::abort();
    }
};

std::unique_ptr<FuzzCore> core;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetAlertRunner([](const AlertRecord&) { return 0; });
    core = std::make_unique<FuzzCore>();
    if (!core->FontLoaded())
        std::abort();  // the target needs the generated font: build target fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    core->Exercise(text.c_str());
    return 0;
}
