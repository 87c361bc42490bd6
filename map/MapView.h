// MapView: the periodic map on screen. It draws its MapChart into a bitmap at the screen's pixel
// ratio and shows it; over each element lies a cell view that takes the pointer, the keyboard
// and the tooltip, and tells assistive technology what the cell shows.
#pragma once

#include "BView.h"
#include "MapDrawing.h"
#include "MapModel.h"

#include <memory>

class BBitmap;
class BitmapDevice;
class MapCellView;

class MapView : public BView {
public:
    // The map of that MapChart with its top left corner at where; one map unit is one view pixel.
    MapView(BPoint where, const MapChart& chart);
    ~MapView() override;

    // Recolours the map and its legend for the MapChart and describes every cell anew.
    void SetChart(const MapChart& chart);
    const MapChart& Chart() const { return model.chart; }
    const MapModel& Model() const { return model; }
    BBitmap* Bitmap() const;
    MapCellView* CellOf(int32 z) const { return cells[z - 1]; }

    void Draw(BRect updateRect) override;
    // B_COPY: the shown values as tab-separated lines on the clipboard.
    void MessageReceived(BMessage* message) override;

private:
    void Redraw();

    MapCore core;
    MapModel model;
    float ratio = 1;
    std::unique_ptr<BitmapDevice> surface;
    MapCellView* cells[ELEMENT_COUNT] = {};
};

// One element's cell: draws its part of the map's bitmap and a focus mark, opens the element
// on a click or Enter, and moves the focus with the arrows as the table's buttons do.
class MapCellView : public BView {
public:
    MapCellView(BRect frame, int32 z);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MessageReceived(BMessage* message) override;
    // The tooltip and accessible texts of the cell as the map shows it.
    void Describe(const MapCell& cell);

    int32 Element() const { return z; }

private:
    void Open();
    int32 z;
};
