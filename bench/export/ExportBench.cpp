// Time to save the graph's 441 x 397 bitmap: SaveBitmapImage at the default settings (the file
// is written, synced and renamed into place), and the PNG encoding alone at each zlib level.
#include "BBitmap.h"
#include "BBitmapStream.h"
#include "BFile.h"
#include "BMessage.h"
#include "BTranslatorRoster.h"
#include "BView.h"
#include "Entry.h"
#include "ImageExport.h"
#include "KitTesting.h"
#include "SavePanelMessages.h"
#include "TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The graph window's plot view: frame (5, 27, 445, 423).
constexpr int32 PLOT_WIDTH = 441;
// Both edge pixels count: 445 - 5 + 1 = 441 across and 423 - 27 + 1 = 397 down.
constexpr int32 PLOT_HEIGHT = 397;
constexpr int ELEMENTS = 118;

// A plot as the graph draws it: white, the box with ticks and labels, 118 markers on a curve.
std::unique_ptr<BBitmap> MakePlot()
{
    // A BRect includes its right and bottom edges, hence the - 1. The last argument lets the
    // bitmap take child views, which the drawing below needs.
    auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, PLOT_WIDTH - 1, PLOT_HEIGHT - 1), B_RGBA32, true);
    auto* view = new BView(bitmap->Bounds(), nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    // From here the bitmap owns the view and deletes it with itself.
    bitmap->AddChild(view);
    bitmap->Lock();
    view->SetHighColor(255, 255, 255);
    view->FillRect(bitmap->Bounds());
    view->SetHighColor(0, 0, 0);
    const BRect box(67, 42, 398, 354);
    view->StrokeLine(box.LeftTop(), BPoint(box.right, box.top));
    view->StrokeLine(BPoint(box.right, box.top), box.RightBottom());
    view->StrokeLine(box.RightBottom(), BPoint(box.left, box.bottom));
    view->StrokeLine(BPoint(box.left, box.bottom), box.LeftTop());
    // The labels are the tick's own pixel position cut to a whole number, so the second tick, at
    // 94.5, reads "94".
    for (float x = box.left; x <= box.right; x += 27.5f) {
        view->StrokeLine(BPoint(x, box.bottom), BPoint(x, box.bottom - 6));
        view->DrawString(std::to_string(int(x)).c_str(), BPoint(x - 8, box.bottom + 16));
    }
    for (float y = box.top; y <= box.bottom; y += 31.2f)
        view->StrokeLine(BPoint(box.left, y), BPoint(box.left + 6, y));
    view->DrawString("Atomic number Z", BPoint(190, 390));
    view->DrawString("Density (g/cm3)", BPoint(170, 30));
    view->SetHighColor(200, 0, 0);
    // The markers stay inside the box: x runs from 69.8 for z = 1 to 397.4 for z = 118, and y
    // between 84 and 334, as fabs folds the sine's negative half upwards.
    for (int z = 1; z <= ELEMENTS; ++z) {
        const float x = box.left + 2.8f * float(z);
        const float y = box.bottom - 20 - 250 * std::fabs(std::sin(float(z) / 9.0f));
        view->StrokeLine(BPoint(x - 2, y - 2), BPoint(x + 2, y + 2));
        view->StrokeLine(BPoint(x - 2, y + 2), BPoint(x + 2, y - 2));
    }
    bitmap->Unlock();
    return bitmap;
}

void BM_SaveBitmapImagePng(benchmark::State& state)
{
    // The library may call this function several times while it settles the iteration count, so
    // the setup repeats, untimed, before the loop.
    KitTesting::InitToolkit();
    const std::unique_ptr<BBitmap> plot = MakePlot();
    const TemporaryDirectory scratch("bench");
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    BMessage message(MSG_SAVE_FILE);
    message.AddData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &png, sizeof png);
    message.AddInt32(TRANSLATOR_FORMAT_FIELD, int32(B_PNG_FORMAT));
    const entry_ref directory(scratch.String().c_str());
    message.AddRef("directory", &directory);
    message.AddString("name", "graph.png");
    SaveRequest request;
    ReadSaveRequest(&message, &request);
    // Each pass saves over the same graph.png, so passes after the first replace an existing file.
    for (auto _ : state)
        SaveWithAlerts(request, [&](BPositionIO* out) { return EncodeBitmap(plot.get(), png, B_PNG_FORMAT, out); });
    state.counters["bytes"] = double(fs::file_size(scratch.Path() / "graph.png"));
}
BENCHMARK(BM_SaveBitmapImagePng)->Unit(benchmark::kMillisecond);

// The encoding into a file alone, at zlib level state.range(0), to choose the default level.
void BM_EncodePngAtLevel(benchmark::State& state)
{
    KitTesting::InitToolkit();
    // A raw pointer, because the stream below takes the bitmap over and hands it back through this
    // variable.
    BBitmap* plot = MakePlot().release();
    const TemporaryDirectory scratch("bench");
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    BMessage settings;
    settings.AddInt32("compression", int32(state.range(0)));
    off_t size = 0;
    for (auto _ : state) {
        // Erasing on open keeps the size read below to what this pass wrote.
        BFile file((scratch.Path() / "graph.png").c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
        BBitmapStream stream(plot);
        BTranslatorRoster::Default()->Translate(png, &stream, &settings, &file, B_PNG_FORMAT);
        // Without this the stream's destructor would delete the bitmap, and the next pass would
        // encode freed memory.
        stream.DetachBitmap(&plot);
        file.GetSize(&size);
    }
    state.counters["bytes"] = double(size);
    // The last detach left the bitmap with this function.
    delete plot;
}
// One run for each level from 1 to 9.
BENCHMARK(BM_EncodePngAtLevel)->DenseRange(1, 9, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
