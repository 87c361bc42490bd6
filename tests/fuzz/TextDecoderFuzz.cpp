// Fuzzes the text decoder: any bytes as a string are measured, written at viewport sides and
// at a world point with the generated standard font, and every stroke that reaches the
// device lies inside the clip rectangle in force.
#include "AlertSeam.h"
#include "ClipCheckingCore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The graph window's plot device with viewport and window set.
class FuzzCore : public ClipCheckingCore {
public:
    FuzzCore()
    {
        plvsta();
        plwind(-5.0, 125.0, -1.0, 1.0);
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
};

std::unique_ptr<FuzzCore> core;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetAlertRunner([](const AlertRecord&) { return 0; });
    core = std::make_unique<FuzzCore>();
    if (!core->FontLoaded())
        std::abort(); // the target needs the generated font: build target fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    core->Exercise(text.c_str());
    return 0;
}
