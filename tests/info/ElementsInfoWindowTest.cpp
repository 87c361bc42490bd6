// The element info window as the user meets it: opened from a table button, read from its
// views and rows, its groups collapsed and expanded, its "Show Element" button pressed.
#include "ElementsInfoWindow.h"
#include "BApplication.h"
#include "BButton.h"
#include "BClipboard.h"
#include "BMessage.h"
#include "BScrollView.h"
#include "BStringItem.h"
#include "BStringView.h"
#include "ElementButton.h"
#include "ElementData.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "OrvanelMessages.h"
#include "PropertyItem.h"
#include "PropertyListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// Screen coordinates. BRect edges are inclusive, so Width() is 950 - 630 = 320 and Height() is 600
// - 250 = 350, the numbers the layout test expects for the top view. Tests that build a window
// themselves pass this frame in, while tests that go through the table expect the application to
// choose the same one.
constexpr BRect INFO_FRAME(630, 250, 950, 600);

// One row as the list shows it: a heading has no value.
struct Row {
    // Outline depth: 0 for a group heading, 1 for a property beneath it.
    uint32 level;
    std::string label;
    std::string value;
    // Compares all three fields, so whole vectors of rows can be checked with a single EXPECT_EQ.
    bool operator==(const Row&) const = default;
};

// Lets gtest print readable rows when a comparison fails. It has to stay in the same namespace as
// Row, because gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "{" << row.level << ", \"" << row.label << "\", \"" << row.value << "\"}";
}

// at(0) throws when the window holds no property list, so the test fails there instead of going on
// with a bad pointer. A second list in the window would be ignored.
PropertyListView* ListOf(const BWindow* window) { return FindViews<PropertyListView>(window).at(0); }

// Turns a list item into plain data by its dynamic type. PropertyItem is tried first, so an item
// that also counted as a BStringItem would still keep its value.
Row RowOf(const BListItem* item)
{
    if (auto* property = dynamic_cast<const PropertyItem*>(item))
        return {item->OutlineLevel(), property->Label(), property->Value()};
    if (auto* text = dynamic_cast<const BStringItem*>(item))
        return {item->OutlineLevel(), text->Text(), ""};
    // An item of neither kind becomes a row of question marks. It keeps its place in the result
    // and makes a comparison fail visibly, where skipping it would shift the rows after it.
    return {item->OutlineLevel(), "?", "?"};
}

// Every row, shown or under a collapsed heading.
std::vector<Row> AllRows(const BWindow* window)
{
    // The FullList calls walk the whole outline whatever is collapsed. CountItems() and ItemAt(),
    // used in ShownRows, see just the rows under expanded headings.
    const PropertyListView* list = ListOf(window);
    std::vector<Row> rows;
    for (int32 i = 0; i < list->FullListCountItems(); ++i)
        rows.push_back(RowOf(list->FullListItemAt(i)));
    return rows;
}

// The rows the list shows now.
std::vector<Row> ShownRows(const BWindow* window)
{
    const PropertyListView* list = ListOf(window);
    std::vector<Row> rows;
    for (int32 i = 0; i < list->CountItems(); ++i)
        rows.push_back(RowOf(list->ItemAt(i)));
    return rows;
}

// Gives the value of the first row with exactly this label, even when its group is collapsed. A
// heading would give an empty string.
std::string ValueOf(const BWindow* window, const std::string& label)
{
    for (const Row& row : AllRows(window)) {
        if (row.label == label)
            return row.value;
    }
    // A missing row yields a text naming the label, so the failure message tells an absent row
    // from one with a wrong value.
    return "<no row " + label + ">";
}

// The index counts shown rows, so it can be handed to ItemAt(), ItemFrame() and LatchFrame(). It
// goes stale as soon as a group above it is collapsed or expanded; look it up again after that.
int32 ShownIndexOf(const BWindow* window, const std::string& label)
{
    const std::vector<Row> rows = ShownRows(window);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label == label)
            return int32(i);
    }
    // Covers both a label that does not exist and one hidden under a collapsed heading. Tests use
    // -1 to prove that a row is hidden.
    return -1;
}

// The header's texts in the order the window adds its string views: mass number, atomic
// number, symbol, atomic weight, density, name, German name, discovery.
std::vector<std::string> HeaderTexts(const BWindow* window)
{
    std::vector<std::string> texts;
    // The order is the one FindViews returns, and callers index into it by position. Adding or
    // reordering string views in the window therefore changes what each index means in the tests
    // below.
    for (const BStringView* view : FindViews<BStringView>(window))
        texts.push_back(ShownText(view));
    return texts;
}

BPoint Centre(BRect r) { return BPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// Puts a known text on the clipboard, so a test can tell a fresh copy from one that did nothing.
// ASSERT_TRUE needs a void function and leaves just this helper on failure; the calling test goes
// on.
void SetClipboardText(const std::string& text)
{
    ASSERT_TRUE(be_clipboard->Lock());
    // Clear() comes first so that no data from an earlier copy stays beside the new text, and
    // Commit() then publishes it. All of it has to happen between Lock() and Unlock().
    be_clipboard->Clear();
    be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(), ssize_t(text.size()));
    be_clipboard->Commit();
    be_clipboard->Unlock();
}

// ---- opened through the application, from the periodic table ----

class InfoWindowFromTable : public testing::Test {
protected:
    // Throws if the application has no table window. Open() calls this without processing events
    // first, so the table has to exist by the time a test body runs.
    ElementsTableWindow* Table() { return WindowsOf<ElementsTableWindow>().at(0); }

    // Clicks the element's button; the window it opened, or null.
    ElementsInfoWindow* Open(int32 z)
    {
        // Counting windows, rather than looking one up by title, also works when the same element
        // is opened twice and both windows carry the same title.
        const size_t before = WindowsOf<ElementsInfoWindow>().size();
        Click(Table()->ButtonOf(z));
        const std::vector<ElementsInfoWindow*> windows = WindowsOf<ElementsInfoWindow>();
        // Exactly one new window must have appeared; none or several give null. Taking back()
        // relies on WindowsOf listing the newest window last.
        return windows.size() == before + 1 ? windows.back() : nullptr;
    }

    // gtest builds a new fixture for each test, so every test in this group runs with its own
    // application object.
    OrvanelApp app;
};

TEST_F(InfoWindowFromTable, ClickOpensAFixedWindowTitledWithTheSymbol)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Frame(), INFO_FRAME);
    EXPECT_STREQ(window->Title(), "Fe");
    EXPECT_FALSE(window->IsHidden());
    // The window is fixed in size, which is why the layout test can compare against absolute
    // frames.
    EXPECT_FALSE(IsResizable(window));
    EXPECT_FALSE(IsZoomable(window));
    EXPECT_TRUE(HasCloseButton(window));
}

TEST_F(InfoWindowFromTable, SameElementTwiceGivesTwoWindowsOnTopOfEachOther)
{
    ElementsInfoWindow* first = Open(26);
    ElementsInfoWindow* second = Open(26);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (ElementsInfoWindow* window : {first, second}) {
        EXPECT_EQ(window->Frame(), INFO_FRAME);
        EXPECT_STREQ(window->Title(), "Fe");
    }
    // Compares contents as well as titles: the second window must be filled completely, not just
    // opened.
    EXPECT_EQ(AllRows(first), AllRows(second));
}

TEST_F(InfoWindowFromTable, LastElementOpensTheLastRecord)
{
    ElementsInfoWindow* window = Open(118);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->Title(), "Uuo");
    EXPECT_EQ(ValueOf(window, "Atomic number Z"), "118");
}

TEST_F(InfoWindowFromTable, ElementNumberMissingOrOutsideTheTableOpensNothing)
{
    // When hasNumber is false, z is not used and the message goes out without the field. That
    // differs from sending 0, which is a case of its own.
    struct Case {
        const char* name;
        bool hasNumber;
        int32 z;
        bool opens;
    } cases[] = {
        {"no element_number", false, 0, false},
        {"0", true, 0, false},
        {"-1", true, -1, false},
        {"119", true, 119, false},
        {"MISSING_VALUE", true, MISSING_VALUE, false},
        {"1, the first", true, 1, true},
        {"118, the last", true, 118, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because windows opened by earlier cases stay open. After \"1,
        // the first\" has opened one, \"118, the last\" starts from a count of one and must end at
        // two.
        const size_t before = WindowsOf<ElementsInfoWindow>().size();
        BMessage message(MSG_OPEN_ELEMENT);
        if (c.hasNumber)
            message.AddInt32(ELEMENT_NUMBER_FIELD, c.z);
        // Calls the handler directly, since the table has no button that could send numbers such
        // as 0 or 119. ProcessEvents() then lets any window that was opened settle before
        // counting.
        app.MessageReceived(&message);
        ProcessEvents();
        EXPECT_EQ(WindowsOf<ElementsInfoWindow>().size(), before + (c.opens ? 1 : 0));
    }
}

TEST_F(InfoWindowFromTable, HeaderOfTheSymbolBoxAndTheName)
{
    // Each text list follows the order of HeaderTexts. A missing weight or density reads \"n/a\"
    // right after the colon, while a known one has a space before it, as in \"At. wt:n/a\" against
    // \"At. wt: 55.847\".
    struct Case {
        int32 z;
        std::vector<std::string> texts;
    } cases[] = {
        {26, {"56", "26", "Fe", "At. wt: 55.847", "dens: 7.86", "Iron", "(German: Eisen)", "Discovery date: n/a"}},
        {118,
         {"n/a", "118", "Uuo", "At. wt:n/a", "dens:n/a", "Unnunoctium", "(German: Unnunoctium)",
          "Discovery date: n/a"}},
        // Gases are held and shown in g/l.
        {1,
         {"1", "1", "H", "At. wt: 1.00794", "dens: 0.0899 g/l", "Hydrogen", "(German: Wasserstoff)",
          "Discovery date: 1766"}},
        // The table's German names are Latin-1.
        {42,
         {"98", "42", "Mo", "At. wt: 95.96", "dens: 10.22", "Molybdenum", "(German: Molybd\u00e4n)",
          "Discovery date: 1778"}},
        {55,
         {"133", "55", "Cs", "At. wt: 132.905", "dens: 1.873", "Cesium", "(German: C\u00e4sium)",
          "Discovery date: 1860"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Z " + std::to_string(c.z));
        ElementsInfoWindow* window = Open(c.z);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(HeaderTexts(window), c.texts);
        const std::vector<BButton*> buttons = FindViews<BButton>(window);
        // Must hold before buttons[0] is read. It also pins down that \"Show Element\" is the
        // window's sole button.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(ShownText(buttons[0]), "Show Element");
        // Closes this element's window before the next one is opened, so the windows do not pile
        // up over the loop.
        window->Quit();
        ProcessEvents();
    }
}

TEST_F(InfoWindowFromTable, HeaderLayoutFontsAndListFrame)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    const std::vector<BStringView*> texts = FindViews<BStringView>(window);
    // Guards the indexing below: frames has eight entries, and texts is read at fixed positions up
    // to 6.
    ASSERT_EQ(texts.size(), 8u);
    // Frames are in the coordinates of each view's parent. The first text at (2, 2) sits in the
    // box at (5, 5), so it appears at (7, 7) in the top view.
    const BRect frames[] = {
        BRect(2, 2, 22, 15),  BRect(2, 17, 22, 30),  BRect(24, 7, 54, 25),   BRect(2, 30, 85, 45),
        BRect(2, 45, 85, 60), BRect(90, 5, 312, 25), BRect(90, 27, 210, 42), BRect(90, 52, 210, 67),
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]->Text());
        EXPECT_EQ(texts[i]->Frame(), frames[i]);
    }
    // The numbers stand right-aligned beside the symbol.
    EXPECT_EQ(texts[0]->Alignment(), B_ALIGN_RIGHT);
    EXPECT_EQ(texts[1]->Alignment(), B_ALIGN_RIGHT);
    EXPECT_EQ(texts[3]->Alignment(), B_ALIGN_LEFT);

    // The view tree is climbed from the first text: its parent is the coloured symbol box, and the
    // box's parent is the view that fills the window.
    BView* box = texts[0]->Parent();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Frame(), BRect(5, 5, 85, 69));
    EXPECT_EQ(box->ViewColor(), MakeColor(213, 213, 255));
    BView* top = box->Parent();
    ASSERT_NE(top, nullptr);
    // Same width and height as INFO_FRAME, 320 by 350, but starting at the origin because it is
    // relative to the window.
    EXPECT_EQ(top->Frame(), BRect(0, 0, 320, 350));
    EXPECT_EQ(top->ViewColor(), MakeColor(216, 216, 216));

    // The view field is an index into texts: 0 is the mass number, 2 the symbol, 5 the name and 6
    // the German name. Sizes taken from be_plain_font follow the system setting, so they are read
    // at run time.
    struct FontCase {
        size_t view;
        float size;
        uint16 face;
    } fonts[] = {
        {0, be_plain_font->Size(), B_REGULAR_FACE},
        {2, 14, B_BOLD_FACE},
        {5, 18, B_BOLD_FACE},
        {6, be_plain_font->Size(), B_REGULAR_FACE},
    };
    for (const FontCase& f : fonts) {
        SCOPED_TRACE(texts[f.view]->Text());
        BFont font;
        texts[f.view]->GetFont(&font);
        EXPECT_EQ(font.Size(), f.size);
        // Only the bold bit is compared. B_REGULAR_FACE is a flag of its own, so a direct
        // comparison could fail on other face bits; masked with B_BOLD_FACE it becomes 0, meaning
        // not bold.
        EXPECT_EQ(font.Face() & B_BOLD_FACE, f.face & B_BOLD_FACE);
    }

    BButton* button = FindViews<BButton>(window).at(0);
    EXPECT_EQ(button->Frame(), BRect(215, 52, 315, 67));
    EXPECT_EQ(button->Parent(), top);

    // The list's frame follows from the window's bounds; the scroll view wraps it.
    PropertyListView* list = ListOf(window);
    // The cast checks that the list sits directly inside a scroll view. The frame conversion below
    // depends on that parent.
    auto* scroll = dynamic_cast<BScrollView*>(list->Parent());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->Parent(), top);
    EXPECT_EQ(scroll->Border(), B_FANCY_BORDER);
    EXPECT_TRUE(scroll->HasScrollBar(B_VERTICAL));
    EXPECT_FALSE(scroll->HasScrollBar(B_HORIZONTAL));
    // The list's frame is relative to the scroll view. Adding the scroll view's left and top moves
    // it into the top view's coordinates, where it can be compared with the expected rectangle.
    const BRect listFrame = list->Frame().OffsetByCopy(scroll->Frame().left, scroll->Frame().top);
    // Within the 320 by 350 top view this leaves 20 to the right of the list, with the vertical
    // scroll bar beside it, and 5 below it.
    EXPECT_EQ(listFrame, BRect(5, 87.5f, 300, 345));
    EXPECT_EQ(list->ListType(), B_SINGLE_SELECTION_LIST);
}

TEST_F(InfoWindowFromTable, IronListsEveryGroupAndRowInTableOrder)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    // Six headings and 2 + 7 + 6 + 2 + 3 + 3 = 23 properties, 29 rows in all. Other tests rely on
    // these counts: collapsing the atomic group hides 7 rows, and the tooltip map holds 23
    // entries.
    const std::vector<Row> expected = {
        {0, "General Properties", ""},
        {1, "Abundance in Lithosphere", "41000 ppm"},
        {1, "Aggregate state (normal)", "solid"},
        {0, "Atomic Properties", ""},
        {1, "Atomic number Z", "26"},
        {1, "Atomic mass number A", "56"},
        {1, "Atomic mass", "55.847 g/gmol"},
        {1, "1st Ionization energy", "7.87 eV"},
        {1, "Atomic volume", "7.1 cm3/gmol"},
        {1, "Atomic radius", "1.72 A"},
        {1, "Covalent radius", "1.17 A"},
        {0, "Material Data", ""},
        {1, "Density", "7.86 g/ccm"},
        {1, "Melting point", "1809 K"},
        {1, "Boiling point", "3135 K"},
        {1, "Electrical conductivity", "99300 /(Ohm.cm)"},
        {1, "Thermal conductivity", "0.802 W/(cm.K)"},
        {1, "Specific heat", "0.44 J/(g.K)"},
        {0, "Crystal Structure", ""},
        {1, "Lattice type", "BCC"},
        {1, "Lattice spacing", "2.87 A"},
        {0, "Neutron Scattering", ""},
        {1, "Coherent scattering length", "9.54e-13 cm"},
        {1, "Incoherent cross section", "0.39 barn"},
        {1, "Absorption @ 1.8A", "2.56 barn"},
        {0, "Chemical Properties", ""},
        {1, "Electroneg. (Allred)", "1.6"},
        {1, "Electroneg. (Pauling)", "1.83"},
        {1, "Electroneg. (Pearson)", "4.06 eV"},
    };
    EXPECT_EQ(AllRows(window), expected);
    // All groups start expanded: every row is shown.
    EXPECT_EQ(ShownRows(window), expected);
    const PropertyListView* list = ListOf(window);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        // Checked for every item, properties included, not just for headings. With nothing
        // selected at the start, a copy made before any click has no row to work on.
        EXPECT_TRUE(list->FullListItemAt(i)->IsExpanded());
        EXPECT_FALSE(list->FullListItemAt(i)->IsSelected());
    }
}

TEST_F(InfoWindowFromTable, ValueTextsOfTheSpecialCases)
{
    // Cases with the same z stand next to each other where possible, because the loop opens a new
    // window whenever z changes. The ratios follow from the lattice constants: for Z 35, 8.72 /
    // 6.67 = 1.307 and 4.48 / 6.67 = 0.672.
    struct Case {
        int32 z;
        const char* label;
        const char* value;
    } cases[] = {
        {1, "Lattice type", "HEX"},
        {1, "Electrical conductivity", "n/a"},
        {1, "Coherent scattering length", "-3.74e-13 cm"},
        {1, "Abundance in Lithosphere", "1520 ppm"},
        {1, "Aggregate state (normal)", "gas"},
        // c/a and b/a of the standard setting (a 6.67, b 4.48, c 8.72 A).
        {35, "Lattice type", "ORC, c/a=1.307, b/a=0.672"},
        {35, "Aggregate state (normal)", "liquid"},
        // Gases are held in g/l.
        {1, "Density", "0.0899 g/l"},
        {86, "Density", "9.73 g/l"},
        {35, "Density", "3.12 g/ccm"},
        {33, "Lattice type", "RHL, alpha=54.1"},
        {43, "Lattice type", "HEX, c/a=1.604"},
        {43, "Aggregate state (normal)", "radioactive"},
        {61, "Abundance in Lithosphere", "traces"},
        {61, "Lattice type", "n/a"},
        {61, "Lattice spacing", "n/a"},
        {61, "Electroneg. (Pauling)", "n/a"},
        {8, "Lattice type", "CUB"},
        {118, "Abundance in Lithosphere", "0 ppm"},
        {118, "Atomic mass number A", "n/a"},
    };
    // Zero is no element's number, so the first case always opens a window.
    int32 openZ = 0;
    ElementsInfoWindow* window = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE("Z " + std::to_string(c.z) + " " + c.label);
        // Consecutive cases of one element share a window. An element that returns later, as Z 1
        // does after Z 35, gets a second window, and the earlier ones stay open.
        if (c.z != openZ) {
            window = Open(c.z);
            openZ = c.z;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ValueOf(window, c.label), c.value);
    }
}

TEST_F(InfoWindowFromTable, OxygenAbundanceHasNoExponentBelowAMillion)
{
    ElementsInfoWindow* window = Open(8);
    ASSERT_NE(window, nullptr);
    // The value has six digits. Formatting with fewer significant digits, such as %.3g, would turn
    // it into 4.74e+05.
    EXPECT_EQ(ValueOf(window, "Abundance in Lithosphere"), "474000 ppm");
}

TEST_F(InfoWindowFromTable, LastElementReadsNotAvailableAlmostEverywhere)
{
    ElementsInfoWindow* window = Open(118);
    ASSERT_NE(window, nullptr);
    // The rows that do have something to show for this element. An abundance of 0 counts as a
    // value and must read \"0 ppm\", not \"n/a\".
    const std::vector<Row> known = {
        {1, "Abundance in Lithosphere", "0 ppm"},
        {1, "Aggregate state (normal)", "radioactive"},
        {1, "Atomic number Z", "118"},
    };
    for (const Row& row : AllRows(window)) {
        // Headings have an empty value by construction in RowOf, so they must not be held to
        // \"n/a\".
        if (row.level == 0)
            continue;
        SCOPED_TRACE(row.label);
        // Looks the row up in known by label; any property not listed there is expected to read
        // \"n/a\".
        const auto it = std::find_if(known.begin(), known.end(), [&](const Row& k) { return k.label == row.label; });
        EXPECT_EQ(row.value, it != known.end() ? it->value : "n/a");
    }
}

TEST_F(InfoWindowFromTable, LatchClicksHideAndShowTheGroupsRows)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    // Rows and frames are recorded while all is expanded. The checks after the first click measure
    // against them, and those after the second expect exactly this state again.
    const std::vector<Row> all = ShownRows(window);
    const int32 heading = ShownIndexOf(window, "Atomic Properties");
    const int32 next = ShownIndexOf(window, "Material Data");
    const BRect nextFrame = list->ItemFrame(next);
    // Height of the group's rows together. Frames are inclusive, so the first hidden row starts at
    // the heading's bottom + 1. With a heading from 20 to 39 and the next heading at 180, this
    // gives 180 - 39 - 1 = 140, seven rows of 20.
    const float rowsHeight = nextFrame.top - list->ItemFrame(heading).bottom - 1;

    ClickAt(list, Centre(list->LatchFrame(heading)));
    EXPECT_FALSE(list->ItemAt(heading)->IsExpanded());
    // The atomic group has seven properties. They leave the shown list, while the full list below
    // keeps its length: collapsing hides items and does not delete them.
    EXPECT_EQ(list->CountItems(), int32(all.size()) - 7);
    EXPECT_EQ(list->FullListCountItems(), int32(all.size()));
    EXPECT_EQ(ShownIndexOf(window, "Atomic number Z"), -1);
    EXPECT_EQ(ShownIndexOf(window, "Covalent radius"), -1);
    // The rows below move up into the gap.
    EXPECT_EQ(ShownIndexOf(window, "Material Data"), heading + 1);
    EXPECT_EQ(list->ItemFrame(heading + 1), nextFrame.OffsetByCopy(0, -rowsHeight));
    // A latch click toggles, it does not select.
    EXPECT_EQ(list->CurrentSelection(), -1);

    // The latch frame is asked for again, since the control may be drawn differently once
    // collapsed. The heading's own index is still valid because nothing above it changed.
    ClickAt(list, Centre(list->LatchFrame(heading)));
    EXPECT_TRUE(list->ItemAt(heading)->IsExpanded());
    EXPECT_EQ(ShownRows(window), all);
    EXPECT_EQ(list->ItemFrame(next), nextFrame);
}

TEST_F(InfoWindowFromTable, KeysMoveTheSelectionAndCollapseAndExpandTheSelectedGroup)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    // This is the first row of the list, index 0. The last step of the test needs that: Up has
    // nowhere further to go.
    const int32 heading = ShownIndexOf(window, "General Properties");
    const BRect headingFrame = list->ItemFrame(heading);

    // A click on the heading's text selects it and gives the list the keyboard.
    ClickAt(list, BPoint(headingFrame.left + 60, Centre(headingFrame).y));
    // Arrow keys act on the current selection, so this has to hold before the presses below mean
    // anything. The click point lies 60 to the right of the row's left edge, clear of the latch,
    // which would toggle the group instead.
    EXPECT_EQ(list->CurrentSelection(), heading);

    PressArrow(list, Arrow::Left);
    EXPECT_FALSE(list->ItemAt(heading)->IsExpanded());
    // While the group is collapsed its rows have no shown index, and the next heading takes the
    // place directly below this one.
    EXPECT_EQ(ShownIndexOf(window, "Abundance in Lithosphere"), -1);
    EXPECT_EQ(ShownIndexOf(window, "Atomic Properties"), heading + 1);
    EXPECT_EQ(list->CurrentSelection(), heading);

    PressArrow(list, Arrow::Right);
    EXPECT_TRUE(list->ItemAt(heading)->IsExpanded());
    EXPECT_EQ(ShownIndexOf(window, "Abundance in Lithosphere"), heading + 1);

    // Works only after the group is expanded again. Then the row below the heading is its first
    // property; when collapsed it would be the next heading.
    PressArrow(list, Arrow::Down);
    EXPECT_EQ(list->CurrentSelection(), heading + 1);
    // Left and right on a property row change nothing.
    PressArrow(list, Arrow::Left);
    EXPECT_EQ(list->CurrentSelection(), heading + 1);
    EXPECT_TRUE(list->ItemAt(heading)->IsExpanded());
    PressArrow(list, Arrow::Up);
    EXPECT_EQ(list->CurrentSelection(), heading);
    // The top stops the selection.
    PressArrow(list, Arrow::Up);
    EXPECT_EQ(list->CurrentSelection(), heading);
}

TEST_F(InfoWindowFromTable, ClicksSelectOneRowAtATime)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    // Goes down the list and back up, so the old selection has to be dropped in both directions.
    // Labels are matched whole, so \"Atomic mass\" does not hit \"Atomic mass number A\".
    for (const char* label : {"Atomic mass", "Density", "Atomic mass"}) {
        SCOPED_TRACE(label);
        const int32 index = ShownIndexOf(window, label);
        ClickAt(list, Centre(list->ItemFrame(index)));
        // CurrentSelection(n) gives the n-th selected row. Having the clicked row at 0 and -1 at 1
        // means exactly one row is selected.
        EXPECT_EQ(list->CurrentSelection(0), index);
        EXPECT_EQ(list->CurrentSelection(1), -1);
    }
}

TEST_F(InfoWindowFromTable, ScrollViewBorderMarksTheListsFocus)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    BView* scrollView = FindViews<BScrollView>(window).at(0);
    // Focus is first moved to the button, so the list is certain not to have it when the reference
    // picture is taken.
    FindViews<BButton>(window).at(0)->MakeFocus(true);
    ProcessEvents();
    const Pixels unfocused = GrabView(scrollView);
    ClickAt(list, Centre(list->ItemFrame(ShownIndexOf(window, "Density"))));
    ASSERT_TRUE(list->IsFocus());
    const Pixels focused = GrabView(scrollView);
    // The outer line of the border takes the mark.
    int changed = 0;
    for (int32 y = 0; y < focused.height; ++y) {
        for (int32 x = 0; x < focused.width; ++x) {
            // Only the outermost line of pixels is compared. The click also selects a row, which
            // changes pixels inside the view and would make a comparison of the whole picture pass
            // without any focus mark.
            const bool border = x == 0 || y == 0 || x == focused.width - 1 || y == focused.height - 1;
            if (!border)
                continue;
            // The comparison adds 1 for each differing pixel and 0 otherwise.
            changed += focused.At(x, y) != unfocused.At(x, y);
        }
    }
    EXPECT_GT(changed, 0);
}

TEST_F(InfoWindowFromTable, CopyShortcutCopiesTheSelectedRow)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    struct Case {
        const char* row;
        const char* copied;
    };
    // A property is copied as label, value and source, separated by tabs; the third part is the
    // text its tooltip shows. A heading has neither value nor source and is copied as its label
    // alone.
    const Case cases[] = {
        {"Density", "Density\t7.86 g/ccm\tgiven record"},
        {"Coherent scattering length", "Coherent scattering length\t9.54e-13 cm\tgiven record"},
        {"Material Data", "Material Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Reset for each case, so the result of the previous copy cannot be mistaken for this one.
        SetClipboardText("before");
        ClickAt(list, Centre(list->ItemFrame(ShownIndexOf(window, c.row))));
        PressKeys(window, "Ctrl+C");
        EXPECT_EQ(ClipboardText(), c.copied);
    }
}

TEST_F(InfoWindowFromTable, CopyWithoutASelectionLeavesTheClipboard)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    SetClipboardText("before");
    // The list gets the keyboard without a click, because a click would select a row. The shortcut
    // thus reaches the list with nothing to copy.
    ListOf(window)->MakeFocus(true);
    PressKeys(window, "Ctrl+C");
    EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(InfoWindowFromTable, ContextMenuCopiesTheRowOrEverything)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    // Computed once and used again after a group is collapsed. That works because \"Chemical
    // Properties\" lies below this row, so collapsing it does not move the point to another row.
    const BPoint lattice = Centre(list->ItemFrame(ShownIndexOf(window, "Lattice type")));

    SetClipboardText("before");
    ASSERT_TRUE(ChooseFromContextMenu(list, lattice, "Copy"));
    EXPECT_EQ(ClipboardText(), "Lattice type\tBCC\tgiven record");
    // The menu acts on the row under the pointer and selects it, although nothing was selected
    // before.
    EXPECT_EQ(list->CurrentSelection(), ShownIndexOf(window, "Lattice type"));

    // Rows under a collapsed group are copied too.
    list->Collapse(list->ItemAt(ShownIndexOf(window, "Chemical Properties")));
    ASSERT_TRUE(ChooseFromContextMenu(list, lattice, "Copy all"));
    // The header values come first, without units and without a source column, then the outline in
    // full order. The last three lines belong to the collapsed group, which shows that the text is
    // built from all rows and not from the shown ones.
    EXPECT_EQ(ClipboardText(), "Name\tIron\n"
                               "Symbol\tFe\n"
                               "Atomic number\t26\n"
                               "Mass number\t56\n"
                               "At. wt\t55.847\n"
                               "dens\t7.86\n"
                               "German\tEisen\n"
                               "Discovery date\tn/a\n"
                               "General Properties\n"
                               "Abundance in Lithosphere\t41000 ppm\tgiven record\n"
                               "Aggregate state (normal)\tsolid\tgiven record\n"
                               "Atomic Properties\n"
                               "Atomic number Z\t26\tgiven record\n"
                               "Atomic mass number A\t56\tgiven record\n"
                               "Atomic mass\t55.847 g/gmol\tgiven record\n"
                               "1st Ionization energy\t7.87 eV\tgiven record\n"
                               "Atomic volume\t7.1 cm3/gmol\tgiven record\n"
                               "Atomic radius\t1.72 A\tgiven record\n"
                               "Covalent radius\t1.17 A\tgiven record\n"
                               "Material Data\n"
                               "Density\t7.86 g/ccm\tgiven record\n"
                               "Melting point\t1809 K\tgiven record\n"
                               "Boiling point\t3135 K\tgiven record\n"
                               "Electrical conductivity\t99300 /(Ohm.cm)\tgiven record\n"
                               "Thermal conductivity\t0.802 W/(cm.K)\tgiven record\n"
                               "Specific heat\t0.44 J/(g.K)\tgiven record\n"
                               "Crystal Structure\n"
                               "Lattice type\tBCC\tgiven record\n"
                               "Lattice spacing\t2.87 A\tgiven record\n"
                               "Neutron Scattering\n"
                               "Coherent scattering length\t9.54e-13 cm\tgiven record\n"
                               "Incoherent cross section\t0.39 barn\tgiven record\n"
                               "Absorption @ 1.8A\t2.56 barn\tgiven record\n"
                               "Chemical Properties\n"
                               "Electroneg. (Allred)\t1.6\tgiven record\n"
                               "Electroneg. (Pauling)\t1.83\tgiven record\n"
                               "Electroneg. (Pearson)\t4.06 eV\tgiven record\n");
}

TEST_F(InfoWindowFromTable, MenuKeyOpensTheContextMenuOfTheSelectedRow)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PropertyListView* list = ListOf(window);
    struct Case {
        const char* opening;
        const char* inMenu; // keys typed into the menu the opening key pops up
        // A std::string, because one case holds the result of AllText() and needs its own copy of
        // it for the whole loop.
        std::string copied;
    };
    // The first Down reaches \"Copy\" and the second \"Copy all\". Esc closes the menu without
    // choosing, so the clipboard must still hold the text set at the start of the round.
    const Case cases[] = {
        {"Menu", "Down Return", "Density\t7.86 g/ccm\tgiven record"},
        {"Shift+F10", "Down Return", "Density\t7.86 g/ccm\tgiven record"},
        {"Menu", "Down Down Return", list->AllText()},
        {"Menu", "Esc", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opening) + ", " + c.inMenu);
        SetClipboardText("before");
        ClickAt(list, Centre(list->ItemFrame(ShownIndexOf(window, "Density"))));
        // The menu runs its own loop: the keys inside it come from the event loop.
        RunLater([&] { PressKeys(window, c.inMenu); });
        // Does not return until the menu has closed, which is why the keys for the menu are queued
        // beforehand. For the same reason the references captured by the queued call are still
        // valid when it runs.
        PressKeys(window, c.opening);
        EXPECT_FALSE(IsMenuOpen());
        EXPECT_EQ(ClipboardText(), c.copied);
        // Neither choosing an entry nor cancelling the menu may move the selection.
        EXPECT_EQ(list->CurrentSelection(), ShownIndexOf(window, "Density"));
    }
}

TEST_F(InfoWindowFromTable, HeaderLinesOfAnElementWithoutValues)
{
    ElementsInfoWindow* window = Open(118);
    ASSERT_NE(window, nullptr);
    const std::string all = ListOf(window)->AllText();
    // Cuts the text at the first group heading, leaving just the header lines. Here missing values
    // read \"n/a\" in their own column, without the colon that the header views show.
    EXPECT_EQ(all.substr(0, all.find("General Properties")),
              "Name\tUnnunoctium\nSymbol\tUuo\nAtomic number\t118\nMass number\tn/a\n"
              "At. wt\tn/a\ndens\tn/a\nGerman\tUnnunoctium\nDiscovery date\tn/a\n");
}

TEST_F(InfoWindowFromTable, ShortcutsCloseTheWindowOrQuit)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    PressKeys(window, "Ctrl+W");
    // Closing finishes in the event loop, so the test waits for it. HasWindow() is given the old
    // pointer merely to look it up; the window may already be destroyed and must not be used after
    // this.
    EXPECT_TRUE(WaitUntil([&] { return !app.HasWindow(window); }));
    // The shortcut closes the info window alone; the table it was opened from stays.
    EXPECT_FALSE(WindowsOf<ElementsTableWindow>().empty());
}

TEST_F(InfoWindowFromTable, CloseBoxDestroysTheWindow)
{
    ElementsInfoWindow* window = Open(26);
    ASSERT_NE(window, nullptr);
    // Asks the window to close the way its close box does, instead of deleting it, so the window's
    // own closing path is what gets tested.
    RequestClose(window);
    EXPECT_TRUE(WaitUntil([&] { return !app.HasWindow(window); }));
}

// ---- the source of every value, as tooltips ----

constexpr const char* GIVEN = "given record";
// Both this prefix and the next stop where the field name follows, so each case appends its own.
// They are plain char pointers, hence the std::string around the first operand wherever a case
// joins them with +.
constexpr const char* NEUTRON = "measured: Rauch and Waschkowski 2003\nread from python3-periodictable 1.6, ";
constexpr const char* CRYSTAL =
    "measured: Ashcroft and Mermin, Solid State Physics\nread from python3-periodictable 1.6, crystal_structure ";

// Each row's tooltip: the row's label mapped to the text.
std::map<std::string, std::string> RowToolTips(const BWindow* window)
{
    std::map<std::string, std::string> tips;
    const PropertyListView* list = ListOf(window);
    for (int32 i = 0; i < list->FullListCountItems(); ++i) {
        // Headings fail this cast and are left out: they have no value and so no source. Labels
        // have to be unique, as a repeated one would overwrite the earlier entry and make the map
        // smaller.
        if (auto* row = dynamic_cast<const PropertyItem*>(list->FullListItemAt(i)))
            tips[row->Label()] = row->ToolTip();
    }
    return tips;
}

TEST(InfoWindowSources, EveryRowAndHeaderValueOfEveryElementNamesItsSource)
{
    // An application object has to exist before any window is built. A plain BApplication is
    // enough here, because the tests construct the info windows themselves and do not go through
    // the table.
    BApplication app("application/x-vnd.test-info-sources");
    for (const ElementData& element : Property) {
        SCOPED_TRACE(element.symbol);
        // The window is never shown: its rows and tooltips are complete after construction, and
        // they are read straight from the items and views.
        auto* window = new ElementsInfoWindow(element, INFO_FRAME, element.symbol);
        const std::map<std::string, std::string> tips = RowToolTips(window);
        // Every element has the same 23 property rows, even where values are missing. Fewer
        // entries would mean a lost row or two rows sharing a label.
        EXPECT_EQ(tips.size(), 23u);
        for (const auto& [label, tip] : tips)
            EXPECT_FALSE(tip.empty()) << label;
        for (const BStringView* view : FindViews<BStringView>(window))
            EXPECT_STRNE(view->ToolTip(), "") << ShownText(view);
        delete window;
    }
}

TEST(InfoWindowSources, RowsSayWhatKindOfValueTheyShowAndWhereItComesFrom)
{
    struct Case {
        int32 z;
        const char* label;
        std::string tip;
    };
    // One or more examples for each kind of source text. The lines of a tip are joined by \\n in a
    // fixed order, and the whole string is compared, so changing the wording or order in the
    // window means changing it here.
    const Case cases[] = {
        // Measured: the primary compilation, the package, its field and the unit conversion.
        {3, "1st Ionization energy",
         "measured: NIST ionization energies (Martin et al. 2003)\nread from Blue Obelisk Data Repository 10 (bodr), "
         "bo:ionization (eV)"},
        {30, "Atomic mass",
         "measured: IUPAC atomic weights 2011 (Pure Appl. Chem. 85, 1047)\nread from Blue Obelisk Data Repository 10 "
         "(bodr), bo:mass\nuncertainty: +/- 0.02"},
        {85, "1st Ionization energy",
         "measured: NIST Atomic Spectra Database\nread from pymatgen 2022.11.7, Ionization energies[0] (eV)"},
        // Estimated: by whom and how.
        {100, "Melting point",
         "estimate: predicted, no bulk metal of it has been made\nprimary compilation not named by the package\nread "
         "from "
         "Blue Obelisk Data Repository 10 (bodr), bo:meltingpoint"},
        {99, "Boiling point",
         "estimate: as periodic-table-data-complete's source (Wikipedia) marks it; the estimator is not named\nread "
         "from periodic-table-data-complete 1.1.0 (npm), boiling_point"},
        // A bound, with its direction.
        {16, "Electrical conductivity",
         "upper bound: pymatgen gives the resistivity as > 10^23 x 10^-8 Ohm m\ncollated from Wikipedia and "
         "periodictable.com\nread from periodic-table-data-complete 1.1.0 (npm), conductivity.electric (MS/m)/100"},
        // Given with the table, with the reference that agrees, or the nearest where none does.
        {1, "1st Ionization energy",
         "given record\nagrees with Blue Obelisk Data Repository 10 (bodr), bo:ionization (eV): 13.5984"},
        {26, "Atomic mass",
         "given record\nstandard atomic weight 55.845 +/- 0.002: IUPAC atomic weights 2011 (Pure Appl. Chem. 85, "
         "1047)\nagrees with Blue Obelisk Data Repository 10 (bodr), "
         "bo:mass: 55.845"},
        {26, "Abundance in Lithosphere",
         "given record\nno reference agrees; nearest: periodic-table-data-complete 1.1.0 (npm), abundance.crust "
         "(%)x1e4: "
         "63000"},
        // A fixed value once without a source, now traced to a reference that agrees.
        {93, "Abundance in Lithosphere",
         "given record\nagrees with periodic-table-data-complete 1.1.0 (npm), abundance.crust (%)x1e4: 0"},
        {26, "Aggregate state (normal)", GIVEN},
        // No value, and why.
        {1, "Electrical conductivity", "no value: the given record has none"},
        {104, "Density", "no value: the references give none"},
        {15, "Electrical conductivity", "no value: the references give a metal's conductivity for this insulator"},
        {104, "Atomic mass number A", "no value: the table leaves it missing"},
        // Without a stable isotope, the isotope each value belongs to.
        {94, "Absorption @ 1.8A",
         std::string(NEUTRON) + "neutron.absorption (barn, 2200 m/s = 1.798 A)\nof the isotope Pu-239"},
        {43, "Atomic mass number A",
         "given record\nof the isotope Tc-98\nagrees with python3-periodictable 1.6, mass number of most stable "
         "isotope: 98"},
        // What the value is of, where the table does not say.
        {2, "Atomic volume",
         "measured: primary compilation not named by the package\nread from libelemental 2.0.2 data (gelemental), "
         "atomic_volume\nof the condensed phase at low temperature, not of the gas\nliquid helium at 4.2 K"},
        {16, "Lattice type",
         std::string("lattice type: ") + GIVEN + "\nc/a: " + CRYSTAL + "c/a" + "\nb/a: " + CRYSTAL + "b/a"},
        {57, "Lattice type",
         std::string("lattice type: ") + GIVEN + "\nc/a: " + CRYSTAL +
             "c/a\ndouble-hexagonal close-packed, c/a of half the cell"},
    };
    BApplication app("application/x-vnd.test-info-sources");
    for (const Case& c : cases) {
        SCOPED_TRACE("Z " + std::to_string(c.z) + " " + c.label);
        // The table is indexed from zero by atomic number, so Z 26 is Property[25]. A z of 0 would
        // read before its start.
        auto* window = new ElementsInfoWindow(Property[c.z - 1], INFO_FRAME, Property[c.z - 1].symbol);
        // If the label does not exist, operator[] yields an empty string. No case expects an empty
        // tip, so a missing row still fails.
        EXPECT_EQ(RowToolTips(window)[c.label], c.tip);
        delete window;
    }
}

TEST(InfoWindowSources, ThePointerOnARowOrAHeaderValueShowsItsSource)
{
    BApplication app("application/x-vnd.test-info-sources");
    // Index 93 is the element with atomic number 94. It has no stable isotope, so its mass number
    // and weight name the isotope they belong to.
    auto* window = new ElementsInfoWindow(Property[93], INFO_FRAME, "Pu");
    window->Show();
    ProcessEvents();
    PropertyListView* list = ListOf(window);
    const int32 massNumberRow = ShownIndexOf(window, "Atomic mass number A");
    // ShownIndexOf gives -1 for a missing row, and the frame of such an index would be no use as a
    // pointer position.
    ASSERT_GE(massNumberRow, 0);
    EXPECT_EQ(ShowToolTip(list, Centre(list->ItemFrame(massNumberRow))),
              "measured: NIST isotopic compositions (Coursey et al.)\nread from python3-periodictable 1.6, isotope of "
              "its neutron data\nof the isotope Pu-239");
    // The header: mass number, atomic number, symbol, atomic weight, density, ...
    const std::vector<BStringView*> header = FindViews<BStringView>(window);
    ASSERT_GE(header.size(), 5u);
    // The point is relative to the header view and lies inside it. Index 3 is the atomic weight,
    // and index 1 below is the atomic number, whose source is just the given record.
    EXPECT_EQ(ShowToolTip(header[3], BPoint(5, 5)),
              "measured: NIST isotope masses (Audi and Wapstra 1995)\nread from python3-periodictable 1.6, isotope "
              "mass\nof the isotope Pu-239");
    EXPECT_EQ(ShowToolTip(header[1], BPoint(5, 5)), GIVEN);
    delete window;
}

// ---- "Show Element", with an application that records what reaches it ----

class RecordingApp : public BApplication {
public:
    RecordingApp() : BApplication("application/x-vnd.test-info") {}
    // Records each message and passes none on to BApplication, so the tests see exactly what
    // arrived and nothing acts on it.
    void MessageReceived(BMessage* message) override
    {
        int32 z = 0;
        // A message without the number field is recorded with -1, which is no atomic number, so it
        // cannot be confused with a real request. The condition runs first, so z is already filled
        // in when it is read.
        received.push_back({message->what, message->FindInt32(ELEMENT_NUMBER_FIELD, &z) == B_OK ? z : -1});
    }
    struct Received {
        uint32 what;
        int32 z;
        bool operator==(const Received&) const = default;
    };
    std::vector<Received> received;
};

TEST(InfoWindowShowElement, SendsTheAtomicNumberToTheApplication)
{
    RecordingApp app;
    for (int32 z : {1, 26, 118}) {
        SCOPED_TRACE("Z " + std::to_string(z));
        // Drops what the previous round left behind, so the count checked after the click belongs
        // to this window.
        app.received.clear();
        auto* window = new ElementsInfoWindow(Property[z - 1], INFO_FRAME, Property[z - 1].symbol);
        window->Show();
        ProcessEvents();
        Click(FindViews<BButton>(window).at(0));
        // Exactly one message per click, and it must be there before received[0] is read.
        ASSERT_EQ(app.received.size(), 1u);
        // The extra parentheses are needed: the preprocessor would otherwise take the comma inside
        // the braces as a separator between macro arguments.
        EXPECT_EQ(app.received[0], (RecordingApp::Received{MSG_SHOW_IN_GRAPH, z}));
        delete window;
    }
}

TEST(InfoWindowShowElement, OtherMessagesAreDropped)
{
    RecordingApp app;
    auto* window = new ElementsInfoWindow(Property[25], INFO_FRAME, "Fe");
    // Includes the very code its button sends. Delivered to the window itself, that message must
    // not be forwarded to the application, even with a valid element number in it.
    for (uint32 what : {MSG_SHOW_IN_GRAPH, MSG_OPEN_ELEMENT, B_ABOUT_REQUESTED, FourCC("xxxx")}) {
        BMessage message(what);
        message.AddInt32(ELEMENT_NUMBER_FIELD, 26);
        window->MessageReceived(&message);
    }
    EXPECT_TRUE(app.received.empty());
    // Selecting rows sends nothing either.
    window->Show();
    // Also delivers anything the messages above might have posted for later, so the second check
    // of received covers those as well as the click on a row.
    ProcessEvents();
    PropertyListView* list = ListOf(window);
    // Index 1 is the first property under the first heading, since all groups start expanded.
    ClickAt(list, Centre(list->ItemFrame(1)));
    EXPECT_EQ(list->CurrentSelection(), 1);
    EXPECT_TRUE(app.received.empty());
    delete window;
}

} // namespace
