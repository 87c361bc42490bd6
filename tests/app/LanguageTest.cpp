// The program's texts in German, French and the C locale, window by window, from the
// catalogues the build makes; and that no text is cut off in any of them.
#include "AlertRecorder.h"
#include "BButton.h"
#include "BCheckBox.h"
#include "BClipboard.h"
#include "BMenu.h"
#include "BMenuBar.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BMessenger.h"
#include "BStringItem.h"
#include "BTextControl.h"
#include "ElementButton.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "MapChart.h"
#include "MapModel.h"
#include "MapView.h"
#include "OrvanelApp.h"
#include "P_VIZEzor.h"
#include "PeriodicMapWindow.h"
#include "PropertyItem.h"
#include "PropertyListView.h"
#include "PropertyTable.h"
#include "SavePanelMessages.h"
#include "Translation.h"
#include "TranslatorSavePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// Runs five window tests once for each row of expected texts, so one run covers the C, German and
// French texts. The fixture selects the language before the test body builds its application and
// windows, and puts C back afterwards. Each test then opens a window, reads its texts through the
// toolkit's test helpers or provokes an alert, and compares them with the fields of its row. Every
// test also asks for the clipped texts of the windows it opens and expects none.
struct LanguageTexts {
    // Passed to the catalogue loader and also used as the suffix of the test's name, which
    // googletest allows to hold only letters, digits and underscores.
    const char* language;
    // Table window.
    const char* tableMenus;
    const char* searchLabel;
    const char* lanthanides;
    // Expected after "Xy", which is no element's symbol, has been typed into the search field.
    const char* searchAlert;
    const char* tooltip; // of the button of element 118
    // Info window of iron.
    const char* groupTitle;
    const char* rowLabel;
    // The number keeps its decimal point in the German and French rows too.
    const char* rowValue;
    const char* showButton;
    // Label, value and source of the row, separated by tabs.
    const char* copiedRow;  // the selected row, as Ctrl+C copies it
    const char* germanName; // the header's German name, as the table gives it
    // Graph window.
    const char* graphMenus;
    const char* propertyLabel;
    const char* logLabel;
    // Raised by clicking the log box while no property is plotted.
    const char* propertyAlert;
    const char* densityItem;
    // Only a part of the plot's description; the test searches for it instead of comparing the
    // whole.
    const char* axisInDescription;
    // Periodic map.
    const char* mapShowLabel;
    const char* mapStateHeading; // at 1000 K
    const char* mapNobleGases;
    // Expected after 7000 is entered, which lies above the upper limit of 6000.
    const char* mapTemperatureAlert;
    // Save panel: the plot's own labels and the toolkit's own buttons.
    const char* formatLabel;
    const char* settingsButton;
    const char* saveButton;
    const char* cancelButton;
};

// The strings are matched to the fields of LanguageTexts by position alone. All fields have the
// same type, so two swapped strings still compile and show up only as failing tests. A new field
// needs its text at the same place in all three rows.
const LanguageTexts LANGUAGES[] = {
    {"C",
     "File|View",
     "Search element symbol:",
     "Lanthanides",
     "No element name Xy founded!",
     "Unnunoctium \u2014 Z 118, n/a\nUnunoctium, now Oganesson (Og)",
     "Atomic Properties",
     "Atomic mass",
     "55.847 g/gmol",
     "Show Element",
     "Atomic mass\t55.847 g/gmol\tgiven record",
     "(German: Eisen)",
     "File|View",
     "Property:",
     "Enable Lin-Log on Y axis",
     "Choose a property to plot first!",
     "Density",
     "X axis, Atomic number Z, from -5 to 125",
     "Show:",
     "State at 1000 K",
     "Noble gases",
     "The temperature must be a number from 0 to 6000 K.",
     "Format:",
     "Settings...",
     "Save",
     "Cancel"},
    {"de",
     "Datei|Ansicht",
     "Symbol suchen:",
     "Lanthanoide",
     "Kein Element mit dem Symbol Xy gefunden!",
     "Unnunoctium \u2014 Z 118, k. A.\nUnunoctium, jetzt Oganesson (Og)",
     "Atomare Eigenschaften",
     "Atommasse",
     "55.847 g/mol",
     "Im Diagramm",
     "Atommasse\t55.847 g/mol\tvorgegebener Datensatz",
     "(Deutsch: Eisen)",
     "Datei|Ansicht",
     "Eigenschaft:",
     "Y-Achse logarithmisch",
     "Wählen Sie zuerst eine Eigenschaft!",
     "Dichte",
     "X-Achse, Ordnungszahl Z, von -5 bis 125",
     "Zeige:",
     "Zustand bei 1000 K",
     "Edelgase",
     "Die Temperatur muss eine Zahl von 0 bis 6000 K sein.",
     "Format:",
     "Einstellungen...",
     "Speichern",
     "Abbrechen"},
    {"fr",
     "Fichier|Affichage",
     "Symbole :",
     "Lanthanides",
     "Aucun élément de symbole Xy !",
     "Unnunoctium \u2014 Z 118, n.d.\nUnunoctium, désormais Oganesson (Og)",
     "Propriétés atomiques",
     "Masse atomique",
     "55.847 g/mol",
     "Montrer",
     "Masse atomique\t55.847 g/mol\tdonnée fixée",
     "(all. : Eisen)",
     "Fichier|Affichage",
     "Propriété :",
     "Axe Y logarithmique",
     "Choisissez d’abord une propriété !",
     "Masse volumique",
     "axe X, Numéro atomique Z, de -5 à 125",
     "Voir :",
     "État à 1000 K",
     "Gaz nobles",
     "La température doit être un nombre de 0 à 6000 K.",
     "Format :",
     "Réglages...",
     "Enregistrer",
     "Annuler"},
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageTexts. Without it a failing test would print the parameter as raw bytes instead of, say,
// "de".
void PrintTo(const LanguageTexts& texts, std::ostream* out) { *out << texts.language; }

// The titles of the window's menus, joined by "|".
std::string MenuTitles(const BWindow* window)
{
    const BMenuBar* bar = FindViews<BMenuBar>(window).at(0);
    std::string titles;
    // The separator goes before each title but the first, so File and View give "File|View" and a
    // bar without items gives an empty string.
    for (int32 i = 0; i < bar->CountItems(); ++i)
        titles += std::string(i == 0 ? "" : "|") + bar->SubmenuAt(i)->Name();
    return titles;
}

// Returns the first property row with this label, or null if there is none; callers have to check
// before using it.
PropertyItem* RowLabelled(const BWindow* window, const std::string& label)
{
    const PropertyListView* list = FindViews<PropertyListView>(window).at(0);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        // The cast gives null for list items of other kinds, such as headings, which are passed
        // over. As label is a std::string, the comparison is by content and not by pointer.
        if (auto* row = dynamic_cast<PropertyItem*>(list->FullListItemAt(i)); row && row->Label() == label)
            return row;
    }
    return nullptr;
}

// Counts as a heading any BStringItem in the full list whose text equals the title exactly.
bool HasHeading(const BWindow* window, const std::string& title)
{
    const PropertyListView* list = FindViews<PropertyListView>(window).at(0);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        if (auto* item = dynamic_cast<const BStringItem*>(list->FullListItemAt(i)); item && item->Text() == title)
            return true;
    }
    return false;
}

// Looks through the views of the window for one whose whole text equals this one; a longer text
// that merely contains it does not match.
bool ShowsText(const BWindow* window, const std::string& text)
{
    return std::ranges::any_of(FindViews<BView>(window), [&](const BView* view) { return ShownText(view) == text; });
}

class Languages : public testing::TestWithParam<LanguageTexts> {
protected:
    void SetUp() override
    {
        // Loading must report true for German and French and false for C, which has no catalogue
        // to load. A failed assertion here keeps googletest from running the test body, so a
        // missing catalogue does not appear as a long list of wrong texts. The std::string on the
        // right makes the comparison one of contents.
        ASSERT_EQ(UseBuildTreeLanguage(GetParam().language), GetParam().language != std::string("C"));
    }
    // The language outlives a single test, so it is reset for whatever test runs next in the same
    // process.
    void TearDown() override { UseBuildTreeLanguage("C"); }
};

TEST_P(Languages, TableWindowShowsItsTexts)
{
    const LanguageTexts& texts = GetParam();
    AlertRecorder alerts;
    OrvanelApp app;
    ProcessEvents();
    ElementsTableWindow* table = NewestWindow<ElementsTableWindow>();
    EXPECT_EQ(MenuTitles(table), texts.tableMenus);
    auto* search = FindViews<BTextControl>(table).at(0);
    EXPECT_STREQ(search->Label(), texts.searchLabel);
    EXPECT_TRUE(ShowsText(table, texts.lanthanides));
    // Element 118 exercises two special cases in one tooltip: a missing value in the first line
    // and the current name in the second.
    EXPECT_EQ(HoverToolTip(table->ButtonOf(118)), texts.tooltip);
    TypeText(search, "Xy");
    PressEnter(search);
    // An assertion and not an expectation, because the next line indexes the list and must not run
    // when it is empty.
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].text, texts.searchAlert);
    // Comparing with an empty list, instead of asking for its size, makes a failure print the
    // texts that were cut off.
    EXPECT_EQ(ClippedTexts(table), std::vector<std::string>());
}

TEST_P(Languages, InfoWindowShowsItsTexts)
{
    const LanguageTexts& texts = GetParam();
    OrvanelApp app;
    // Every element: the header's names and values differ in length.
    for (int32 z = 1; z <= ELEMENT_COUNT; ++z) {
        BMessage open(MSG_OPEN_ELEMENT);
        open.AddInt32(ELEMENT_NUMBER_FIELD, z);
        // Handing the message over directly, without posting it, means the window already exists
        // when NewestWindow is asked for it on the next line.
        app.MessageReceived(&open);
        ElementsInfoWindow* info = NewestWindow<ElementsInfoWindow>();
        ProcessEvents();
        EXPECT_EQ(ClippedTexts(info), std::vector<std::string>()) << "element " << z;
        if (z != 26) {
            // Quit must be called with the window locked. Closing each window but iron's keeps
            // them from piling up over the loop.
            info->Lock();
            info->Quit();
            continue;
        }
        EXPECT_TRUE(HasHeading(info, texts.groupTitle));
        PropertyItem* row = RowLabelled(info, texts.rowLabel);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->Value(), texts.rowValue);
        EXPECT_EQ(ShownText(FindViews<BButton>(info).at(0)), texts.showButton);
        // The element keeps its names.
        EXPECT_TRUE(ShowsText(info, "Iron"));
        EXPECT_TRUE(ShowsText(info, texts.germanName));

        PropertyListView* list = FindViews<PropertyListView>(info).at(0);
        list->MakeFocus(true);
        // RowLabelled searches the full list, but Select takes an index among the items on
        // display, which is what IndexOf returns. The list gets the focus first because the copy
        // shortcut acts on the focused view.
        list->Select(list->IndexOf(row));
        PressKeys(info, "Ctrl+C");
        EXPECT_EQ(ClipboardText(), texts.copiedRow);
    }
}

TEST_P(Languages, GraphWindowShowsItsTexts)
{
    const LanguageTexts& texts = GetParam();
    AlertRecorder alerts;
    OrvanelApp app;
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    EXPECT_EQ(MenuTitles(graph), texts.graphMenus);
    auto* field = FindViews<BMenuField>(graph).at(0);
    EXPECT_STREQ(field->Label(), texts.propertyLabel);
    auto* logBox = FindViews<BCheckBox>(graph).at(0);
    EXPECT_EQ(ShownText(logBox), texts.logLabel);
    // This has to come before a property is chosen further down: the alert appears only while
    // there is nothing to plot.
    Click(logBox);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].text, texts.propertyAlert);

    // The item is found by its translated label, so a wrong menu text already fails here.
    ASSERT_TRUE(ChooseFromMenuField(field, texts.densityItem));
    ProcessEvents();
    const std::string description = graph->GraphView()->PlotView()->Description();
    EXPECT_NE(description.find(texts.axisInDescription), std::string::npos) << description;
    EXPECT_EQ(ClippedTexts(graph), std::vector<std::string>());
}

TEST_P(Languages, MapWindowShowsItsTexts)
{
    const LanguageTexts& texts = GetParam();
    AlertRecorder alerts;
    OrvanelApp app;
    BMessage open(MSG_OPEN_MAP);
    app.MessageReceived(&open);
    ProcessEvents();
    PeriodicMapWindow* map = NewestWindow<PeriodicMapWindow>();
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(dynamic_cast<BMenuField*>(map->FindView("ShowField"))->Label(), texts.mapShowLabel);
    // The map has the File menu alone, named as the other windows name theirs.
    const std::string graphMenus = texts.graphMenus;
    // Takes the part before the first separator, so "Datei|Ansicht" gives "Datei".
    EXPECT_EQ(MenuTitles(map), graphMenus.substr(0, graphMenus.find('|')));
    // Each choice, with its own controls and legend.
    for (const MapChart& chart : {MapChart{MapShown::Property, MELTING_POINT}, MapChart{MapShown::Family},
                                  MapChart{MapShown::Block}, MapChart{MapShown::State, DENSITY, false, 1000}}) {
        map->ShowMap(chart);
        ProcessEvents();
        EXPECT_EQ(ClippedTexts(map), std::vector<std::string>()) << int(chart.shown);
    }
    // The loop's last chart is the state at 1000 K and is still showing, so this check depends on
    // the order of the charts above.
    EXPECT_EQ(map->Map()->Model().heading, texts.mapStateHeading);
    map->ShowMap(MapChart{MapShown::Family});
    // This is a reference into the map's model, so it is read before ShowMap is called again.
    const std::vector<MapLegendEntry>& legend = map->Map()->Model().entries;
    EXPECT_TRUE(std::ranges::any_of(legend, [&](const MapLegendEntry& e) { return e.name == texts.mapNobleGases; }));

    map->ShowMap(MapChart{MapShown::State, DENSITY, false, 1000});
    auto* temperature = dynamic_cast<BTextControl*>(map->FindView("TemperatureField"));
    ASSERT_NE(temperature, nullptr);
    // Clears the temperature already in the field; otherwise the typed digits would join it.
    temperature->SetText("");
    TypeText(temperature, "7000");
    PressEnter(temperature);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].text, texts.mapTemperatureAlert);
}

TEST_P(Languages, SavePanelShowsItsAndTheToolkitsTexts)
{
    const LanguageTexts& texts = GetParam();
    // The panel needs only an application object and a target for its messages, so a plain
    // BApplication stands in for OrvanelApp and no other windows open.
    BApplication app("application/x-vnd.test-languages");
    BMessenger target(&app);
    TranslatorSavePanel panel("TranslatorSavePanel", &target, nullptr, 0, false, new BMessage(MSG_SAVE_FILE), nullptr,
                              false, true);
    panel.Show();
    ProcessEvents();
    BWindow* window = panel.Window();
    auto* format = dynamic_cast<BMenuField*>(window->ChildAt(0)->FindView("FormatMenuField"));
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(format->Label(), texts.formatLabel);
    const std::vector<std::string> buttons = ShownButtonTexts(window);
    // Only the presence of the three buttons is checked, not their order or what else the panel
    // shows.
    for (const char* button : {texts.saveButton, texts.cancelButton, texts.settingsButton})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), button), buttons.end()) << button;
    EXPECT_EQ(ClippedTexts(window), std::vector<std::string>());

    // Each format's settings window, where it has one.
    AlertRecorder refusals; // the formats without settings say so
    // The title is translated in the same way as the window's, so the settings windows can be
    // found by title in each language.
    const char* settingsTitle = Translate("TranslatorSavePanel", "Translator Settings");
    int settingsSeen = 0;
    for (int32 i = 0; i < format->Menu()->CountItems(); ++i) {
        BMenuItem* item = format->Menu()->ItemAt(i);
        SCOPED_TRACE(item->Label());
        ChooseMenuItem(item);
        panel.TranslatorSettings();
        ProcessEvents();
        for (BWindow* settings : WindowsTitled(settingsTitle)) {
            EXPECT_EQ(ClippedTexts(settings), std::vector<std::string>());
            ++settingsSeen;
        }
    }
    // Guards the loop itself: without a lower bound, the test would pass even if no settings
    // window had been found and checked.
    EXPECT_GE(settingsSeen, 2) << "PNG and JPEG have settings";
    panel.Hide();
}

// The lambda names each instance after its language, which gives names such as
// "Rows/Languages.TableWindowShowsItsTexts/de" that can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Rows, Languages, testing::ValuesIn(LANGUAGES),
                         [](const testing::TestParamInfo<LanguageTexts>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
