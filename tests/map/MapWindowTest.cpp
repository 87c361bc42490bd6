// The map window as a user meets it: opened from the View menu, one window only, cells that
// open their element, move the focus and describe themselves, the controls and the copy.
#include "AlertRecorder.h"
#include "BBitmap.h"
#include "BClipboard.h"
#include "BMenu.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BSlider.h"
#include "BTextControl.h"
#include "BitmapDevice.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "Entry.h"
#include "KitTesting.h"
#include "MapDrawing.h"
#include "MapTexts.h"
#include "MapView.h"
#include "OrvanelApp.h"
#include "OutputFormats.h"
#include "PeriodicMapWindow.h"
#include "SavePanelMessages.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace KitTesting;

namespace {

// Drives the periodic map window with keys, clicks and menu choices, then reads the outcome from
// titles, tool tips, focus, the clipboard, the accessible tree and saved files. The fixture holds
// the application object, and the tests begin by opening the map from the table window.
// ProcessEvents has to run after an input before its result is read. Where the route to a chart is
// not the point, ShowMap sets it directly. The save test posts a save message itself and compares
// the PNG with a map it draws on its own surface.
class MapWindowTest : public testing::Test {
protected:
    // Ctrl+M in the table window, as a user opens the map.
    PeriodicMapWindow* OpenMap()
    {
        ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
        // The activation is processed before the key is pressed, so the table is the active window
        // when the shortcut arrives. Callers check the returned pointer, as the shortcut may have
        // opened nothing.
        table->Activate();
        ProcessEvents();
        PressKey(table, 'm', B_COMMAND_KEY);
        ProcessEvents();
        return NewestWindow<PeriodicMapWindow>();
    }
    // Looks for an exact match of the label, so the order of the items does not matter. When no
    // item matches, FAIL marks the test as failed but returns only from this method, and the
    // caller carries on.
    void Choose(BMenuField* field, const char* label)
    {
        BMenu* menu = field->Menu();
        // ItemAt gives null past the last item, which ends the loop.
        for (int32 i = 0; BMenuItem* item = menu->ItemAt(i); ++i) {
            if (std::string(item->Label()) == label) {
                ChooseMenuItem(item);
                ProcessEvents();
                return;
            }
        }
        FAIL() << "no item " << label;
    }
    // Google Test builds a new fixture for each test, so each one starts with its own application
    // object.
    OrvanelApp app;
};

TEST_F(MapWindowTest, ViewMenuOpensOneMapWindowFromTheTableAndTheGraph)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->Title(), "Periodic Map");
    EXPECT_FALSE(map->IsHidden());
    // Asked again from the graph window, the same window comes to the front.
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    graph->Activate();
    ProcessEvents();
    PressKey(graph, 'm', B_COMMAND_KEY);
    ProcessEvents();
    // The count shows that the second shortcut made no new window; the next check shows that the
    // first one was activated.
    EXPECT_EQ(WindowsOf<PeriodicMapWindow>().size(), 1u);
    EXPECT_TRUE(map->IsActive());
}

TEST_F(MapWindowTest, ClickArrowsAndEnterOpenElementsAsTheTableDoes)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->Map();
    Click(view->CellOf(26));
    ProcessEvents();
    // The title is read through this pointer next, so a missing info window must end the test
    // here.
    ASSERT_NE(NewestWindow<ElementsInfoWindow>(), nullptr);
    EXPECT_STREQ(NewestWindow<ElementsInfoWindow>()->Title(), "Fe");

    struct Case {
        int32 from;
        Arrow arrow;
        int32 to;
    };
    // Across the gap of row 1, from the main table down into the lanthanides, and a wall.
    const Case cases[] = {{26, Arrow::Right, 27}, {26, Arrow::Down, 44},  {4, Arrow::Right, 5}, {89, Arrow::Down, 89},
                          {72, Arrow::Down, 104}, {104, Arrow::Down, 58}, {1, Arrow::Left, 1}};
    // Where from equals to, as with 89 down and 1 left, the key must leave the focus where it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The focus is placed by hand for each case, so a case does not depend on where the one
        // before it ended.
        view->CellOf(c.from)->MakeFocus(true);
        ProcessEvents();
        PressArrow(view->CellOf(c.from), c.arrow);
        ProcessEvents();
        EXPECT_TRUE(view->CellOf(c.to)->IsFocus());
    }
    PressEnter(view->CellOf(58));
    ProcessEvents();
    EXPECT_STREQ(NewestWindow<ElementsInfoWindow>()->Title(), "Ce");
}

TEST_F(MapWindowTest, ControlsFollowTheChoiceAndCellsDescribeWhatTheyShow)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto* show = dynamic_cast<BMenuField*>(map->FindView("ShowField"));
    auto* property = dynamic_cast<BMenuField*>(map->FindView("PropertyField"));
    auto* temperature = dynamic_cast<BTextControl*>(map->FindView("TemperatureField"));
    auto* slider = dynamic_cast<BSlider*>(map->FindView("TemperatureSlider"));
    // dynamic_cast gives null both for a name that is not found and for a view of another type, so
    // one assertion covers both before the pointers are used.
    ASSERT_TRUE(show && property && temperature && slider);
    // This pointer is read again after each choice, so a change of chart must update the cell
    // views in place and not replace them.
    MapCellView* iron = map->Map()->CellOf(26);
    // A newly opened map shows the families, which need neither a property nor a temperature, so
    // both of those fields start hidden.
    EXPECT_STREQ(iron->ToolTip(), "Iron (Fe, Z 26): Transition metals");
    EXPECT_TRUE(property->IsHidden());
    EXPECT_TRUE(temperature->IsHidden());

    Choose(show, "Property");
    EXPECT_FALSE(property->IsHidden());
    EXPECT_TRUE(temperature->IsHidden());
    EXPECT_STREQ(iron->ToolTip(), "Iron (Fe, Z 26): Density 7.86 g/ccm");
    Choose(property, "Melting point");
    EXPECT_STREQ(property->MenuLabel(), "Melting point");
    EXPECT_STREQ(iron->ToolTip(), "Iron (Fe, Z 26): Melting point 1809 K");

    Choose(show, "State at a temperature");
    EXPECT_STREQ(show->MenuLabel(), "State at a temperature");
    EXPECT_TRUE(property->IsHidden());
    EXPECT_FALSE(temperature->IsHidden());
    EXPECT_STREQ(temperature->Text(), "298");
    EXPECT_STREQ(map->Map()->CellOf(80)->ToolTip(), "Mercury (Hg, Z 80): Liquid at 298 K");
    temperature->SetText("700");
    PressEnter(temperature);
    ProcessEvents();
    // The typed value must reach the chart, the slider and the tool tips together. Mercury boils
    // at 629.88 K, so 700 K turns it from liquid to gas.
    EXPECT_EQ(map->Map()->Chart().temperature, 700);
    EXPECT_EQ(slider->Value(), 700);
    EXPECT_STREQ(map->Map()->CellOf(80)->ToolTip(), "Mercury (Hg, Z 80): Gas at 700 K");

    // A temperature that is no number, or out of range, is refused and changes nothing.
    for (const char* bad : {"hot", "-1", "6001", "nan", "300K"}) {
        // The texts fail in different ways: -1 and 6001 lie outside the range, 300K begins with a
        // valid number, and nan compares false with both limits, so a plain test for too low or
        // too high would let it through.
        SCOPED_TRACE(bad);
        // A new recorder for each text ties the count of one alert to that text alone.
        AlertRecorder alerts;
        temperature->SetText(bad);
        PressEnter(temperature);
        ProcessEvents();
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].text, MapTexts::BAD_TEMPERATURE);
        EXPECT_EQ(map->Map()->Chart().temperature, 700);
        // The refused text is replaced by the last accepted value, so the next round starts from
        // 700 again.
        EXPECT_STREQ(temperature->Text(), "700");
    }
}

TEST_F(MapWindowTest, CtrlCCopiesTheShownTable)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->ShowMap(MapChart{MapShown::Property, DENSITY});
    // With the focus on a single cell, the shortcut still has to copy the whole table, as the line
    // count below confirms.
    map->Map()->CellOf(26)->MakeFocus(true);
    ProcessEvents();
    PressKey(map, 'c', B_COMMAND_KEY);
    ProcessEvents();
    const std::string text = ClipboardText();
    EXPECT_EQ(text.substr(0, text.find('\n')), "Z\tSymbol\tName\tDensity\tUnit\tClass");
    // An element with a value leaves the Class column empty, so its line ends in a tab. Without a
    // value, as for Rf, value and unit are empty and Class says n/a.
    EXPECT_NE(text.find("\n26\tFe\tIron\t7.86\tg/ccm\t\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n104\tRf\tRutherfordium\t\t\tn/a\n"), std::string::npos);
    // One header line and one line for each element, the last also ended by a newline.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), ELEMENT_COUNT + 1);
}

TEST_F(MapWindowTest, AssistiveTechnologyReadsEveryCellWithItsValueOrClass)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->ShowMap(MapChart{MapShown::Property, BOILING_POINT});
    const AccessibleNode tree = AccessibleTree(map);
    // These names are compared with the model's own descriptions, which would agree even if both
    // were wrong. The two fixed texts below guard against that.
    for (const MapCell& cell : map->Map()->Model().cells)
        EXPECT_NE(tree.Find("client", cell.description), nullptr) << cell.description;
    EXPECT_NE(tree.Find("client", "Mercury (Hg, Z 80): Boiling point 629.88 K"), nullptr);
    EXPECT_NE(tree.Find("client", "Hassium (Hs, Z 108): Boiling point n/a"), nullptr);
    // The chooser is read with its choice, as it shows it.
    EXPECT_NE(tree.Find("menu button", "Show: Property"), nullptr);
    EXPECT_NE(tree.Find("menu button", "Property: Boiling point"), nullptr);
    EXPECT_NE(tree.Find("check box", "Log scale"), nullptr);
}

TEST_F(MapWindowTest, SaveMapWritesWhatTheWindowShows)
{
    PeriodicMapWindow* map = OpenMap();
    ASSERT_NE(map, nullptr);
    MapChart shown{MapShown::State};
    shown.temperature = 1000;
    map->ShowMap(shown);
    TemporaryDirectory folder;
    // Posts a save message with format, scale, folder and name, then returns the bytes of the
    // file. If no file was written the stream yields nothing and the result is an empty string.
    const auto save = [&](uint32 format, int32 scale, const char* name) {
        BMessage message(MSG_SAVE_FILE);
        const translator_id id = PLOT_OWN_FORMAT;
        message.AddData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &id, sizeof id);
        message.AddInt32(TRANSLATOR_FORMAT_FIELD, int32(format));
        message.AddInt32(SCALE_FIELD, scale);
        const entry_ref ref(folder.String().c_str());
        message.AddRef("directory", &ref);
        message.AddString("name", name);
        map->PostMessage(&message);
        ProcessEvents();
        // Binary mode keeps line ends as they were written, which the CSV check for \r\n relies
        // on.
        std::ifstream in(folder.String() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(save(B_CSV_FORMAT, 1, "map.csv").find("\r\n80,Hg,Mercury,1000,K,Gas\r\n"), std::string::npos);
    // rfind with position 0 can match only at the start, so the result 0 means that the file
    // begins with this text.
    EXPECT_EQ(save(B_SVG_FORMAT, 1, "map.svg").rfind("<?xml", 0), 0u);
    EXPECT_EQ(save(B_PDF_FORMAT, 1, "map.pdf").rfind("%PDF", 0), 0u);
    // Stops here if there is no PNG, since the comparison below reads that file.
    ASSERT_FALSE(save(B_PNG_FORMAT, 2, "map.png").empty());
    // The PNG is the map the window shows, drawn at 2x.
    MapChart twice = shown;
    twice.scale = 2;
    auto model = std::make_unique<MapModel>();
    BuildMap(twice, *model);
    MapCore core;
    BitmapDevice surface(MapSurfaceBounds(2), 2);
    DrawMap(*model, core, surface);
    std::string why;
    EXPECT_TRUE(MatchesPng(surface.Bitmap(), folder.String() + "/map.png", &why)) << why;
}

} // namespace
