// Fuzzes the font loader: any bytes as the standard font file either load or are refused
// with nothing loaded, and whatever loads draws text and markers within its tables.
#include "AlertSeam.h"
#include "BPLCore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// A core on a device like the graph window's plot view, with the glyph fetch in reach.
class FuzzCore : public BPLCore {
public:
    FuzzCore() { plP_setupDevice(GRAPH_PLOT_DEVICE, FontLoading::Skip); }

    // Fetches every glyph the index could name, then writes and marks with whatever loaded.
    void Exercise()
    {
        signed char* strokes = nullptr;
        for (int glyph = -1; glyph <= glyphIndexLength + 1; ++glyph)
            plcvec(glyph, &strokes);

        plvpor(0.15, 0.9, 0.1, 0.9);
        plwind(0.0, 120.0, -1.0, 1.0);
        plptex(60.0, 0.0, 1.0, 0.0, 0.5, "Hg#ga#gW#gZ#u2#d#(1)#(9999)#fr#fi#fs#+o#-u\x01\x09\x7f\xe9#");
        plptex(60.0, 0.5, 0.0, 1.0, 0.0, "#fx#g");
        plmtex("b", 3.2, 0.5, 0.5, "Atomic number Z");
        double x = 60.0, y = 0.0;
        for (int code = -1; code <= 127; ++code)
            plpoin(1, &x, &y, code);
    }
};

std::string inputPath;

void RemoveInput() { std::remove(inputPath.c_str()); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetAlertRunner([](const AlertRecord&) { return 0; });
    inputPath =
        (std::filesystem::temp_directory_path() / ("orvanel-font-fuzz-" + std::to_string(getpid()) + ".fnt")).string();
    std::atexit(RemoveInput);
    setenv("ORVANEL_STANDARD_FONT", inputPath.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(inputPath.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);

    FuzzCore core;
    core.plfntld(0);
    core.Exercise();
    return 0;
}
