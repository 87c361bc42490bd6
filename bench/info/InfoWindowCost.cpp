// The cost of an info window against a window of plain Qt widgets with the same content:
// each built, shown and painted on the screen, in turns, in one process on one display.
// bench/info/window-cost.sh runs it on X (Xvfb and openbox).
//
// Usage: info_window_cost [rounds [kit|plain]]   (the median of each and their ratio; with
// kit or plain, only that window, for a profiler)
#include "BApplication.h"
#include "BButton.h"
#include "BScrollView.h"
#include "BStringItem.h"
#include "BStringView.h"
#include "ElementData.h"
#include "ElementsInfoWindow.h"
#include "KitTesting.h"
#include "PlainQtWindow.h"
#include "PropertyItem.h"
#include "PropertyListView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using KitTesting::Clock;

constexpr BRect INFO_FRAME(630, 250, 950, 600);
constexpr int32 IRON = 26;
constexpr int WARM_UP_ROUNDS = 10;

// A view's frame in its window's coordinates.
BRect InWindow(const BView* view)
{
    BRect frame = view->Frame();
    for (const BView* parent = view->Parent(); parent != nullptr; parent = parent->Parent())
        frame.OffsetBy(parent->Frame().left, parent->Frame().top);
    return frame;
}

// What the info window shows, as plain texts and frames.
KitTesting::PlainWindowContent ContentOf(const BWindow* window)
{
    KitTesting::PlainWindowContent content;
    for (const BStringView* text : KitTesting::FindViews<BStringView>(window))
        content.labels.push_back({InWindow(text), text->Text()});
    const BButton* button = KitTesting::FindViews<BButton>(window).at(0);
    content.button = {InWindow(button), button->Label()};
    content.list = InWindow(KitTesting::FindViews<BScrollView>(window).at(0));
    const PropertyListView* list = KitTesting::FindViews<PropertyListView>(window).at(0);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        const BListItem* item = list->FullListItemAt(i);
        if (const auto* property = dynamic_cast<const PropertyItem*>(item))
            content.rows.push_back({int(item->OutlineLevel()), property->Label(), property->Value()});
        else if (const auto* heading = dynamic_cast<const BStringItem*>(item))
            content.rows.push_back({int(item->OutlineLevel()), heading->Text(), ""});
    }
    return content;
}

double OpenKitWindow()
{
    const Clock::time_point start = Clock::now();
    auto* window = new ElementsInfoWindow(Property[IRON - 1], INFO_FRAME, Property[IRON - 1].symbol);
    const double ms = KitTesting::ShowUntilPainted(window, start);
    KitTesting::RequestClose(window);
    KitTesting::WaitUntil([window] { return !be_app->HasWindow(window); });
    return ms;
}

double OpenPlainWindow(const KitTesting::PlainWindowContent& content)
{
    const double ms = KitTesting::OpenPlainWindow(content, INFO_FRAME, Clock::now());
    KitTesting::ClosePlainWindow();
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
        return 2;
    }
    KitTesting::InitToolkit();
    BApplication app("application/x-vnd.bench-info-cost");

    auto* model = new ElementsInfoWindow(Property[IRON - 1], INFO_FRAME, Property[IRON - 1].symbol);
    const KitTesting::PlainWindowContent content = ContentOf(model);
    delete model;

    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<double> kit, plain;
    for (int i = 0; i < WARM_UP_ROUNDS + rounds; ++i) {
        const double k = only != "plain" ? OpenKitWindow() : 1;
        const double p = only != "kit" ? OpenPlainWindow(content) : 1;
        if (i >= WARM_UP_ROUNDS) {
            kit.push_back(k);
            plain.push_back(p);
        }
    }
    const double k = Median(kit), p = Median(plain);
    std::printf("info window, shown and painted:        %6.2f ms (median of %d)\n", k, rounds);
    std::printf("plain Qt window of the same content:   %6.2f ms\n", p);
    std::printf("info window / plain Qt window:         %6.2f\n", k / p);
    return 0;
}
