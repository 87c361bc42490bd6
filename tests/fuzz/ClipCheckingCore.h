// ClipCheckingCore: a core on the graph window's plot device whose device aborts on any
// stroke outside the clip rectangle in force, so a fuzz target sees a clipping fault at once.
#pragma once

#include "BPLCore.h"

#include <cstdlib>

class ClipCheckingCore : public BPLCore {
public:
    ClipCheckingCore() { plP_setupDevice(GRAPH_PLOT_DEVICE); }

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

private:
    void Check(int x, int y) const
    {
        const PLState& s = *plsc;
        if (x < s.clipXMin || x > s.clipXMax || y < s.clipYMin || y > s.clipYMax)
            std::abort();
    }
};
