// PeriodicMapWindow: the periodic table coloured by a property, a family, a block or the state
// at a temperature, with the "Show:" chooser and the controls of each choice above the map.
#pragma once

#include "BWindow.h"
#include "MapChart.h"

class BCheckBox;
class BMenuField;
class BSlider;
class BTextControl;
class MapView;
class TranslatorSavePanel;

class PeriodicMapWindow : public BWindow {
public:
    explicit PeriodicMapWindow(BPoint where);
    ~PeriodicMapWindow() override;

    void MessageReceived(BMessage* message) override;
    MapView* Map() const { return map; }
    // Shows the map of that MapChart, with the controls that belong to it.
    void ShowMap(const MapChart& chart);
    // The save panel, kept for the window's whole life once "Save map..." first needs it.
    TranslatorSavePanel* SavePanel();

private:
    // The controls of the MapChart's choice, showing its values.
    void ShowControls(const MapChart& chart);
    void SetTemperature(double kelvin);
    void TemperatureTyped();
    void SaveMap(BMessage* message);

    MapView* map = nullptr;
    BMenuField* showField = nullptr;
    BMenuField* propertyField = nullptr;
    BCheckBox* logBox = nullptr;
    BTextControl* temperatureField = nullptr;
    BSlider* temperatureSlider = nullptr;
    TranslatorSavePanel* savePanel = nullptr;
};
