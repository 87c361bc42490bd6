// MapView: the bitmap is drawn from the model at the screen's ratio and copied 1:1 to the screen.
#include "MapView.h"

#include "BBitmap.h"
#include "BClipboard.h"
#include "BMessage.h"
#include "BScreen.h"
#include "BWindow.h"
#include "BitmapDevice.h"
#include "OrvanelMessages.h"
#include "TableLayout.h"

#include <cmath>

namespace {
constexpr rgb_color FOCUS_MARK = {0, 0, 0, 255};
constexpr rgb_color FOCUS_HALO = {255, 255, 255, 255};
constexpr const char* TEXT_TYPE = "text/plain";
} // namespace

MapView::MapView(BPoint where, const MapChart& chart)
    : BView(BRect(where.x, where.y, where.x + MAP_WIDTH - 1, where.y + MAP_HEIGHT - 1), "PeriodicMap",
            B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW),
      ratio(BScreen().PixelRatio())
{
    SetViewColor(255, 255, 255, 255);
    for (int32 z = 1; z <= ELEMENT_COUNT; ++z) {
        int32 row = 0;
        int32 column = 0;
        TableLayout::Locate(z, &row, &column);
        cells[z - 1] = new MapCellView(TableLayout::CellFrame(row, column), z);
        AddChild(cells[z - 1]);
    }
    // Tab goes through the cells in the order of Z.
    for (int32 z = 1; z < ELEMENT_COUNT; ++z)
        BView::SetNavigationOrder(cells[z - 1], cells[z]);
    SetChart(chart);
}

MapView::~MapView() = default;

BBitmap* MapView::Bitmap() const { return surface->Bitmap(); }

void MapView::SetChart(const MapChart& chart)
{
    MapChart shown = chart;
    shown.scale = ratio;
    BuildMap(shown, model);
    Redraw();
    for (MapCellView* cell : cells)
        cell->Describe(model.cells[cell->Element() - 1]);
}

void MapView::Redraw()
{
    const BRect bounds = MapSurfaceBounds(ratio);
    if (!surface || surface->Bitmap()->Bounds() != bounds)
        surface = std::make_unique<BitmapDevice>(bounds, std::max(1, int(std::lround(ratio))));
    surface->Bitmap()->Lock();
    DrawMap(model, core, *surface);
    surface->Bitmap()->Unlock();
    Invalidate();
    for (MapCellView* cell : cells)
        cell->Invalidate();
}

void MapView::Draw(BRect)
{
    // Moved to a screen of another ratio: drawn again at that screen's.
    if (const float shown = DevicePixelRatio(); shown != ratio) {
        ratio = shown;
        model.chart.scale = ratio;
        Redraw();
    }
    const BRect source = surface->Bitmap()->Bounds();
    DrawBitmap(surface->Bitmap(), source,
               BRect(0, 0, (source.Width() + 1) / ratio - 1, (source.Height() + 1) / ratio - 1));
}

void MapView::MessageReceived(BMessage* message)
{
    if (message->what != B_COPY || !be_clipboard->Lock())
        return;
    be_clipboard->Clear();
    const std::string table = MapTable(model, '\t');
    be_clipboard->Data()->AddData(TEXT_TYPE, B_MIME_TYPE, table.data(), ssize_t(table.size()));
    be_clipboard->Commit();
    be_clipboard->Unlock();
}

MapCellView::MapCellView(BRect frame, int32 z)
    : BView(frame, "MapCell", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE), z(z)
{}

void MapCellView::Describe(const MapCell& cell)
{
    SetToolTip(cell.description.c_str());
    SetAccessibleName(cell.description.c_str());
}

void MapCellView::Draw(BRect)
{
    auto* map = static_cast<MapView*>(Parent());
    const BBitmap* bitmap = map->Bitmap();
    const float ratio = float(map->Model().chart.scale);
    const BRect frame = Frame();
    const BRect source(std::round(frame.left * ratio), std::round(frame.top * ratio),
                       std::round((frame.right + 1) * ratio) - 1, std::round((frame.bottom + 1) * ratio) - 1);
    DrawBitmap(bitmap, source, Bounds());
    if (!IsFocus())
        return;
    const BRect b = Bounds();
    SetHighColor(FOCUS_HALO);
    StrokeLine(BPoint(b.left + 1, b.top + 1), BPoint(b.right - 1, b.top + 1));
    StrokeLine(BPoint(b.right - 1, b.top + 1), BPoint(b.right - 1, b.bottom - 1));
    StrokeLine(BPoint(b.right - 1, b.bottom - 1), BPoint(b.left + 1, b.bottom - 1));
    StrokeLine(BPoint(b.left + 1, b.bottom - 1), BPoint(b.left + 1, b.top + 1));
    SetHighColor(FOCUS_MARK);
    StrokeLine(BPoint(b.left, b.top), BPoint(b.right, b.top));
    StrokeLine(BPoint(b.right, b.top), BPoint(b.right, b.bottom));
    StrokeLine(BPoint(b.right, b.bottom), BPoint(b.left, b.bottom));
    StrokeLine(BPoint(b.left, b.bottom), BPoint(b.left, b.top));
}

void MapCellView::Open()
{
    BMessage message(MSG_OPEN_ELEMENT);
    message.AddInt32(ELEMENT_NUMBER_FIELD, z);
    if (Window() != nullptr)
        Window()->PostMessage(&message);
}

void MapCellView::MouseDown(BPoint)
{
    MakeFocus(true);
    Open();
}

void MapCellView::KeyDown(const char* bytes, int32 numBytes)
{
    struct Step {
        char key;
        int32 rows;
        int32 columns;
    };
    static constexpr Step STEPS[] = {
        {B_LEFT_ARROW, 0, -1}, {B_RIGHT_ARROW, 0, 1}, {B_UP_ARROW, -1, 0}, {B_DOWN_ARROW, 1, 0}};
    if (numBytes == 1 && (bytes[0] == B_ENTER || bytes[0] == ' ')) {
        Open();
        return;
    }
    if (numBytes == 1) {
        for (const Step& step : STEPS) {
            if (bytes[0] != step.key)
                continue;
            if (const int32 next = TableLayout::Neighbour(z, step.rows, step.columns))
                static_cast<MapView*>(Parent())->CellOf(next)->MakeFocus(true);
            return;
        }
    }
    BView::KeyDown(bytes, numBytes);
}

void MapCellView::MessageReceived(BMessage* message)
{
    if (message->what == B_COPY)
        Parent()->MessageReceived(message);
}
