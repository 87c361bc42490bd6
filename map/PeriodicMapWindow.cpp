// PeriodicMapWindow: the controls change the MapChart; the map view draws it.
#include "PeriodicMapWindow.h"

#include "BAlert.h"
#include "BApplication.h"
#include "BCheckBox.h"
#include "BMenu.h"
#include "BMenuBar.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BMessenger.h"
#include "BPopUpMenu.h"
#include "BSlider.h"
#include "BTextControl.h"
#include "ImageExport.h"
#include "MapDrawing.h"
#include "MapTexts.h"
#include "MapView.h"
#include "OrvanelMessages.h"
#include "PropertyTable.h"
#include "SavePanelMessages.h"
#include "TranslatorSavePanel.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
constexpr uint32 MSG_MAP_SHOW = FourCC("mshw");
constexpr uint32 MSG_MAP_PROPERTY = FourCC("mprp");
constexpr uint32 MSG_MAP_LOG = FourCC("mlog");
constexpr uint32 MSG_MAP_TEMPERATURE = FourCC("mtmp");
constexpr uint32 MSG_MAP_SLIDER = FourCC("msld");
constexpr uint32 MSG_SAVE_MAP = FourCC("msav");
constexpr const char* SHOWN_FIELD = "shown";
constexpr const char* PROPERTY_FIELD = "property";
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr float CONTROLS_TOP = 24;
constexpr float MAP_TOP = 68;

constexpr const char* SHOW_NAMES[] = {MapTexts::SHOW_PROPERTY, MapTexts::SHOW_FAMILY, MapTexts::SHOW_BLOCK,
                                      MapTexts::SHOW_STATE};

// Marks the item at index alone, so that the field shows it.
void Mark(BMenuField* field, int32 index)
{
    for (int32 i = 0; BMenuItem* item = field->Menu()->ItemAt(i); ++i)
        item->SetMarked(i == index);
}
} // namespace

PeriodicMapWindow::PeriodicMapWindow(BPoint where)
    : BWindow(BRect(where.x, where.y, where.x + MAP_WIDTH - 1, where.y + MAP_TOP + MAP_HEIGHT - 1),
              MapTexts::Tr(MapTexts::WINDOW_TITLE), B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE)
{
    BRect barFrame = Bounds();
    barFrame.bottom = barFrame.top + 15;
    auto* menuBar = new BMenuBar(barFrame, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
    auto* fileMenu = new BMenu(MapTexts::Tr(MapTexts::FILE_MENU), B_ITEMS_IN_COLUMN);
    fileMenu->AddItem(new BMenuItem(MapTexts::Tr(MapTexts::SAVE_ITEM), new BMessage(MSG_SAVE_MAP), 'S', B_COMMAND_KEY));
    fileMenu->AddSeparatorItem();
    fileMenu->AddItem(
        new BMenuItem(MapTexts::Tr(MapTexts::CLOSE_ITEM), new BMessage(B_QUIT_REQUESTED), 'W', B_COMMAND_KEY));
    menuBar->AddItem(fileMenu);
    menuBar->ResizeToPreferred();
    AddChild(menuBar);

    auto* background = new BView(Bounds(), nullptr, B_FOLLOW_ALL, 0);
    background->SetViewColor(216, 216, 216, 255);
    AddChild(background);

    auto* showMenu = new BPopUpMenu(MapTexts::Tr(MapTexts::SHOW_FAMILY));
    for (int32 i = 0; i < 4; ++i) {
        auto* message = new BMessage(MSG_MAP_SHOW);
        message->AddInt32(SHOWN_FIELD, i);
        showMenu->AddItem(new BMenuItem(MapTexts::Tr(SHOW_NAMES[i]), message));
    }
    showField = new BMenuField(BRect(5, CONTROLS_TOP, 215, CONTROLS_TOP + 20), "ShowField",
                               MapTexts::Tr(MapTexts::SHOW_LABEL), showMenu, FOLLOW_LEFT_TOP);
    showField->SetDivider(40);
    background->AddChild(showField);

    auto* propertyMenu = new BPopUpMenu(Translate("PropertyTable", PROPERTY_TABLE[DENSITY].menuLabel));
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        auto* message = new BMessage(MSG_MAP_PROPERTY);
        message->AddInt32(PROPERTY_FIELD, n);
        propertyMenu->AddItem(new BMenuItem(Translate("PropertyTable", PROPERTY_TABLE[n].menuLabel), message));
        if (PROPERTY_TABLE[n].separatorFollows)
            propertyMenu->AddSeparatorItem();
    }
    propertyField = new BMenuField(BRect(225, CONTROLS_TOP, 505, CONTROLS_TOP + 20), "PropertyField",
                                   MapTexts::Tr(MapTexts::PROPERTY_LABEL), propertyMenu, FOLLOW_LEFT_TOP);
    propertyField->SetDivider(60);
    background->AddChild(propertyField);
    logBox = new BCheckBox(BRect(515, CONTROLS_TOP + 2, 645, CONTROLS_TOP + 18), "LogScale",
                           MapTexts::Tr(MapTexts::LOG_SCALE), new BMessage(MSG_MAP_LOG), FOLLOW_LEFT_TOP);
    background->AddChild(logBox);

    temperatureField = new BTextControl(BRect(225, CONTROLS_TOP, 360, CONTROLS_TOP + 20), "TemperatureField",
                                        MapTexts::Tr(MapTexts::TEMPERATURE_LABEL), nullptr,
                                        new BMessage(MSG_MAP_TEMPERATURE), FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    temperatureField->SetDivider(90);
    background->AddChild(temperatureField);
    temperatureSlider = new BSlider(BRect(370, CONTROLS_TOP - 4, 645, MAP_TOP - 4), "TemperatureSlider",
                                    MapTexts::Tr(MapTexts::SLIDER_LABEL), new BMessage(MSG_MAP_SLIDER),
                                    int32(LOWEST_MAP_TEMPERATURE), int32(HIGHEST_MAP_TEMPERATURE));
    temperatureSlider->SetLimitLabels("0 K", "6000 K");
    background->AddChild(temperatureSlider);

    map = new MapView(BPoint(0, MAP_TOP), MapChart{});
    background->AddChild(map);

    for (BView* control :
         {static_cast<BView*>(showField), static_cast<BView*>(propertyField), static_cast<BView*>(logBox),
          static_cast<BView*>(temperatureField), static_cast<BView*>(temperatureSlider)}) {
        if (auto* invoker = dynamic_cast<BInvoker*>(control))
            invoker->SetTarget(this);
    }
    showMenu->SetTargetForItems(this);
    propertyMenu->SetTargetForItems(this);
    ShowControls(map->Chart());
}

PeriodicMapWindow::~PeriodicMapWindow() { delete savePanel; }

void PeriodicMapWindow::ShowMap(const MapChart& chart)
{
    map->SetChart(chart);
    ShowControls(chart);
}

void PeriodicMapWindow::ShowControls(const MapChart& chart)
{
    Mark(showField, int32(chart.shown));
    int32 item = 0;
    for (int32 n = 0; n < chart.property; ++n)
        item += PROPERTY_TABLE[n].separatorFollows ? 2 : 1;
    Mark(propertyField, item);
    logBox->SetValue(chart.logScale ? 1 : 0);
    const bool values = chart.shown == MapShown::Property;
    const bool state = chart.shown == MapShown::State;
    for (BView* view : {static_cast<BView*>(propertyField), static_cast<BView*>(logBox)})
        values ? view->Show() : view->Hide();
    for (BView* view : {static_cast<BView*>(temperatureField), static_cast<BView*>(temperatureSlider)})
        state ? view->Show() : view->Hide();
    char text[32];
    std::snprintf(text, sizeof text, "%g", chart.temperature);
    temperatureField->SetText(text);
    temperatureSlider->SetValue(int32(std::lround(chart.temperature)));
}

void PeriodicMapWindow::SetTemperature(double kelvin)
{
    MapChart chart = map->Chart();
    chart.temperature = kelvin;
    ShowMap(chart);
}

void PeriodicMapWindow::TemperatureTyped()
{
    const char* text = temperatureField->Text();
    char* end = nullptr;
    errno = 0;
    const double kelvin = std::strtod(text, &end);
    const bool number = end != text && *end == '\0' && errno == 0 && std::isfinite(kelvin);
    if (!number || kelvin < LOWEST_MAP_TEMPERATURE || kelvin > HIGHEST_MAP_TEMPERATURE) {
        ShowInfoAlert(MapTexts::Tr(MapTexts::BAD_TEMPERATURE));
        SetTemperature(map->Chart().temperature);
        return;
    }
    SetTemperature(kelvin);
}

TranslatorSavePanel* PeriodicMapWindow::SavePanel()
{
    if (savePanel == nullptr) {
        BMessenger target(this);
        savePanel = new TranslatorSavePanel("TranslatorSavePanel", &target, nullptr, 0, false,
                                            new BMessage(MSG_SAVE_FILE), nullptr, false, true);
    }
    return savePanel;
}

void PeriodicMapWindow::SaveMap(BMessage* message)
{
    // The save panel's scale multiplies the map's size at 1x, as the graph's save does.
    MapChart chart = map->Chart();
    chart.scale = 1;
    SaveFigure(MapFigure(chart), message);
}

void PeriodicMapWindow::MessageReceived(BMessage* message)
{
    MapChart chart = map->Chart();
    int32 value = 0;
    switch (message->what) {
    case MSG_MAP_SHOW:
        if (message->FindInt32(SHOWN_FIELD, &value) == B_OK && value >= 0 && value < 4) {
            chart.shown = MapShown(value);
            ShowMap(chart);
        }
        break;
    case MSG_MAP_PROPERTY:
        if (message->FindInt32(PROPERTY_FIELD, &value) == B_OK && value >= 0 && value < PROPERTY_COUNT) {
            chart.property = PlotPropertyIndex(value);
            ShowMap(chart);
        }
        break;
    case MSG_MAP_LOG:
        chart.logScale = logBox->Value() != 0;
        ShowMap(chart);
        break;
    case MSG_MAP_SLIDER:
        SetTemperature(temperatureSlider->Value());
        break;
    case MSG_MAP_TEMPERATURE:
        TemperatureTyped();
        break;
    case MSG_OPEN_ELEMENT:
        // As the table window does: a direct call, the application opens the info window.
        be_app->MessageReceived(message);
        break;
    case MSG_SAVE_MAP:
        SavePanel()->Show();
        break;
    case MSG_SAVE_FILE:
        SaveMap(message);
        break;
    case B_COPY:
        map->MessageReceived(message);
        break;
    default:
        break;
    }
}
