// The periodic table window through its real widgets: buttons, search, menu and layout.
#include "ElementsTableWindow.h"
#include "BApplication.h"
#include "BMessage.h"
#include "BStringView.h"
#include "BTextControl.h"
#include "ElementButton.h"
#include "KitTesting.h"
#include "OrvanelMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// An application that records the element of every MSG_OPEN_ELEMENT handed to it.
class RecordingApp : public BApplication {
public:
    // The signature is only passed to the base class; the tests look at what the two overrides
    // below record.
    RecordingApp() : BApplication("application/x-vnd.test-table") {}
    // Both conditions must hold before anything is recorded: the right code, and an int32 in the
    // number field. Since the base class isn't called, a message that fails either one ends here
    // and leaves no trace in opened.
    void MessageReceived(BMessage* message) override
    {
        int32 z = 0;
        if (message->what == MSG_OPEN_ELEMENT && message->FindInt32(ELEMENT_NUMBER_FIELD, &z) == B_OK)
            opened.push_back(z);
    }
    // Counting replaces whatever the base class does for an about request, so a menu test can
    // choose the item twice and read the total.
    void AboutRequested() override { ++aboutBoxes; }
    std::vector<int32> opened;
    int aboutBoxes = 0;
};

// GoogleTest builds a new fixture object for each test, so opened and aboutBoxes start empty and
// no focus or search text carries over from one test to the next. Loops inside a single test share
// one window and must reset such state themselves.
class TableWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = new ElementsTableWindow(BRect(150, 200, 800, 490), "OrvanelApp");
        window->Show();
        window->Activate();
        ProcessEvents();
        // at() throws when the window has no text control, so a missing search field fails in
        // SetUp instead of leaving a bad pointer for the tests to use.
        search = FindViews<BTextControl>(window).at(0);
    }

    // The element whose button has the focus; 0 for the search field, -1 for anything else.
    int32 FocusedElement() const
    {
        // With no focus at all the cast yields null and the comparison with the search field fails
        // too, so the result is -1.
        BView* focus = window->CurrentFocus();
        if (auto* button = dynamic_cast<ElementButton*>(focus))
            return button->elementNumber;
        // The comparison is with the control itself, so 0 depends on CurrentFocus() giving the
        // BTextControl and not a view inside it.
        return focus == search ? 0 : -1;
    }
    // Gives element z's button the focus, or the search field for 0.
    void FocusOn(int32 z)
    {
        if (z == 0)
            search->MakeFocus(true);
        else
            window->ButtonOf(z)->MakeFocus(true);
        // Events are processed here so that callers can send keys or grab pixels straight after
        // the change of focus.
        ProcessEvents();
    }
    void TearDown() override
    {
        // A window the application no longer lists is left alone, so one that was closed during a
        // test isn't deleted a second time.
        if (app.HasWindow(window))
            delete window;
    }

    // As a member, the application exists before SetUp makes the window and is destroyed after
    // TearDown has deleted it.
    RecordingApp app;
    ElementsTableWindow* window = nullptr;
    BTextControl* search = nullptr;
};

TEST_F(TableWindowTest, FrameTitleAndFixedSize)
{
    EXPECT_EQ(window->Frame(), BRect(150, 200, 800, 490));
    EXPECT_STREQ(window->Title(), "OrvanelApp");
    EXPECT_FALSE(IsResizable(window));
    EXPECT_FALSE(IsZoomable(window));
    EXPECT_TRUE(HasCloseButton(window));
}

TEST_F(TableWindowTest, OneButtonPerElementAtItsCell)
{
    const std::vector<ElementButton*> buttons = FindViews<ElementButton>(window);
    ASSERT_EQ(buttons.size(), 118u);
    // Sized 119 so that the atomic number is the index; slot 0 stays unused.
    std::vector<bool> seen(119, false);
    for (ElementButton* button : buttons) {
        // These two checks are ASSERTs because the number indexes seen just below. With 118
        // buttons, numbers within 1 to 118 and no repeats, no element can be missing.
        ASSERT_GE(button->elementNumber, 1);
        ASSERT_LE(button->elementNumber, 118);
        EXPECT_FALSE(seen[size_t(button->elementNumber)]);
        seen[size_t(button->elementNumber)] = true;
        EXPECT_STREQ(button->Name(), "ElementButton");
        EXPECT_EQ(button, window->ButtonOf(button->elementNumber));
        EXPECT_EQ(button->Message()->what, MSG_OPEN_ELEMENT);
        int32 z = 0;
        ASSERT_EQ(button->Message()->FindInt32(ELEMENT_NUMBER_FIELD, &z), B_OK);
        EXPECT_EQ(z, button->elementNumber);
    }
    struct Case {
        int32 z;
        const char* label;
        BRect frame;
    };
    // Cells are 34 by 20, at steps of 36 across and 25 down from (2, 40). Fe, in column 8 and row
    // 4, is at x = 2 + 7 * 36 = 254 and y = 40 + 3 * 25 = 115. The two detached rows start at y =
    // 230, which is 15 below where an eighth row would be, and Ce stands in column 4 at x = 110.
    const Case cases[] = {
        {1, "H", {2, 40, 36, 60}},          {2, "He", {614, 40, 648, 60}},    {26, "Fe", {254, 115, 288, 135}},
        {57, "La", {74, 165, 108, 185}},    {72, "Hf", {110, 165, 144, 185}}, {89, "Ac", {74, 190, 108, 210}},
        {58, "Ce", {110, 230, 144, 250}},   {71, "Lu", {578, 230, 612, 250}}, {103, "Lr", {578, 255, 612, 275}},
        {118, "Uuo", {614, 190, 648, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(window->ButtonOf(c.z)->Frame(), c.frame);
        EXPECT_STREQ(window->ButtonOf(c.z)->Label(), c.label);
        EXPECT_EQ(ShownText(window->ButtonOf(c.z)), c.label);
    }
}

TEST_F(TableWindowTest, GroupAndRowLabels)
{
    struct Case {
        const char* text;
        BRect frame;
        alignment align;
    };
    // A group label is 20 high and ends where the topmost cell of its column begins: 3A spans 45
    // to 65, and row 2 starts at 65. The two row names end at x = 104, 6 short of Ce's left edge
    // at 110, and are right-aligned towards their rows.
    const Case cases[] = {
        {"1A", {2, 20, 36, 40}, B_ALIGN_CENTER},
        {"8B", {290, 95, 324, 115}, B_ALIGN_CENTER},
        {"3A", {434, 45, 468, 65}, B_ALIGN_CENTER},
        {"8A", {614, 20, 648, 40}, B_ALIGN_CENTER},
        {"Lanthanides", {2, 227, 104, 247}, B_ALIGN_RIGHT},
        {"Actinides", {2, 252, 104, 272}, B_ALIGN_RIGHT},
    };
    const std::vector<BStringView*> labels = FindViews<BStringView>(window);
    ASSERT_EQ(labels.size(), 18u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BStringView* found = nullptr;
        for (const BStringView* label : labels) {
            if (std::string(label->Text()) == c.text)
                found = label;
        }
        // Stops the test here when the text is missing, since found is dereferenced next.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Frame(), c.frame);
        EXPECT_EQ(found->Alignment(), c.align);
    }
}

TEST_F(TableWindowTest, SearchFieldLayout)
{
    EXPECT_EQ(search->Frame(), BRect(80, 40, 250, 55));
    EXPECT_STREQ(search->Label(), "Search element symbol:");
    // The field is 170 wide, so a divider at 115 leaves 55 for typing. The label's width is
    // checked against the same 115, as a wider font would run it into the input part.
    EXPECT_EQ(search->Divider(), 115);
    EXPECT_LE(be_plain_font->StringWidth("Search element symbol:"), 115);
    EXPECT_LE(be_plain_font->StringWidth("Uuo"), 30);
}

TEST_F(TableWindowTest, ClickingAButtonHandsItsElementToTheApplication)
{
    Click(window->ButtonOf(26));
    Click(window->ButtonOf(118));
    // Comparing the whole vector checks the order as well, and that each click delivered its
    // element once.
    EXPECT_EQ(app.opened, (std::vector<int32>{26, 118}));
}

TEST_F(TableWindowTest, SearchFocusesTheFoundButton)
{
    for (auto [text, z] : {std::pair{"Fe", 26}, std::pair{"Uuo", 118}, std::pair{"H", 1}}) {
        SCOPED_TRACE(text);
        AlertRecorder alerts;
        // Cleared first because the text of the previous round is still in the field, as the check
        // after Enter shows.
        search->SetText("");
        TypeText(search, text);
        PressEnter(search);
        EXPECT_TRUE(window->ButtonOf(z)->IsFocus());
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_STREQ(search->Text(), text);
        // Finding an element moves the focus without opening it; that takes a further key on the
        // button.
        EXPECT_TRUE(app.opened.empty());
    }
}

TEST_F(TableWindowTest, UnknownSymbolShowsTheAlertAndMovesNoFocus)
{
    // The lookup is case-sensitive and doesn't trim: wrong case, a leading or trailing space and
    // an empty field all count as unknown.
    for (const char* text : {"fe", "FE", " Fe", "Fe ", ""}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        // H gets the focus before the search, which is why the loop at the end starts at 2.
        window->ButtonOf(1)->MakeFocus(true);
        AlertRecorder alerts;
        search->SetText(text);
        PressEnter(search);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        const AlertRecord& alert = alerts.alerts[0];
        EXPECT_EQ(alert.title, "");
        // The typed text goes into the message unchanged, so the empty search leaves two spaces in
        // a row.
        EXPECT_EQ(alert.text, std::string("No element name ") + text + " founded!");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(alert.type, B_INFO_ALERT);
        EXPECT_EQ(alert.width, B_WIDTH_AS_USUAL);
        for (int32 z = 2; z <= 118; ++z)
            EXPECT_FALSE(window->ButtonOf(z)->IsFocus());
    }
}

TEST_F(TableWindowTest, SearchElementComparesWholeSymbols)
{
    AlertRecorder alerts;
    int32 z = -1;
    EXPECT_TRUE(window->SearchElement("Uub", z));
    EXPECT_EQ(z, 112);
    z = -1;
    // A failed search must leave the output argument alone, so the -1 set here has to survive both
    // calls. "Uu" is the start of "Uub" and still doesn't match. Each failure raises one alert and
    // the successful search none, which makes two.
    EXPECT_FALSE(window->SearchElement("U ", z));
    EXPECT_FALSE(window->SearchElement("Uu", z));
    EXPECT_EQ(z, -1);
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

TEST_F(TableWindowTest, KeysMoveTheFocusByPlaceInTheTable)
{
    struct Case {
        const char* name;
        int32 from; // element whose button has the focus first; 0: the search field
        const char* keys;
        int32 to;
    };
    // Arrows follow the position on screen, skip empty cells and stop at the edges without
    // wrapping. Rf and Ce share x = 110, so Down goes from one to the other across the gap between
    // the blocks. The walk from Fe passes 27, 45 and 44 before returning to 26. Tab ignores
    // position and follows the atomic number, so it leaves La for Ce in the lower block and comes
    // back from Lu to Hf.
    const Case cases[] = {
        {"down from B to Al", 5, "Down", 13},
        {"right from Ba to La", 56, "Right", 57},
        {"down from La to Ac", 57, "Down", 89},
        {"down from Rf to Ce, the row below", 104, "Down", 58},
        {"down from Ce to Th", 58, "Down", 90},
        {"up from Th to Ce", 90, "Up", 58},
        {"up from Ce to Rf", 58, "Up", 104},
        {"up from Ac to La", 89, "Up", 57},
        {"left from La to Ba", 57, "Left", 56},
        {"left from Hf to La", 72, "Left", 57},
        {"right from Be across the gap to B", 4, "Right", 5},
        {"left from B across the gap to Be", 5, "Left", 4},
        {"down from H to Li", 1, "Down", 3},
        {"nothing above H", 1, "Up", 1},
        {"nothing left of H", 1, "Left", 1},
        {"nothing right of He", 2, "Right", 2},
        {"nothing below Fr", 87, "Down", 87},
        {"nothing below Th", 90, "Down", 90},
        {"nothing left of Ce", 58, "Left", 58},
        {"nothing above B", 5, "Up", 5},
        {"a walk around Fe", 26, "Right Down Left Up", 26},
        {"tab from the search field to H", 0, "Tab", 1},
        {"tab goes in Z order", 0, "Tab Tab Tab", 3},
        {"tab from La to Ce", 57, "Tab", 58},
        {"tab from Lu to Hf", 71, "Tab", 72},
        {"tab from Ac to Th", 89, "Tab", 90},
        {"back from H to the search field", 1, "Shift+Tab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusOn(c.from);
        PressKeys(window, c.keys);
        EXPECT_EQ(FocusedElement(), c.to);
    }
}

TEST_F(TableWindowTest, EnterAndSpacePressTheFoundButton)
{
    for (const char* key : {"Return", "Enter", "Space"}) {
        SCOPED_TRACE(key);
        app.opened.clear();
        search->SetText("");
        TypeText(search, "Fe");
        // This Return goes to the search field and just moves the focus to Fe; the key under test
        // then goes to the button. The expected single 26 therefore also proves that the search
        // itself opened nothing.
        PressKeys(window, "Return");
        ASSERT_EQ(FocusedElement(), 26);
        PressKeys(window, key);
        EXPECT_EQ(app.opened, std::vector<int32>{26});
    }
}

TEST_F(TableWindowTest, FocusedButtonShowsTheFocusMarkWhateverTheWay)
{
    struct Case {
        const char* name;
        std::function<void()> focusIron;
    };
    const Case cases[] = {
        {"search",
         [&] {
             search->SetText("");
             TypeText(search, "Fe");
             PressEnter(search);
         }},
        {"arrow",
         [&] {
             // Mn, 25, is directly left of Fe and also precedes it in Tab order, so Right and Tab
             // both arrive at 26.
             FocusOn(25);
             PressKeys(window, "Right");
         }},
        {"tab",
         [&] {
             FocusOn(25);
             PressKeys(window, "Tab");
         }},
        {"click", [&] { Click(window->ButtonOf(26)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.focusIron();
        ASSERT_EQ(FocusedElement(), 26);
        const Pixels focused = GrabView(window->ButtonOf(26));
        // Grabbing the same button twice leaves the focus as the intended difference between the
        // pictures. It also puts the focus on H, so the next way has to bring it to Fe by itself.
        FocusOn(1);
        const Pixels unfocused = GrabView(window->ButtonOf(26));
        EXPECT_NE(focused.argb, unfocused.argb);
    }
}

TEST_F(TableWindowTest, MenuKeysReachTheItems)
{
    struct Case {
        int32 from; // element whose button has the focus; 0: the search field
        const char* keys;
        const char* item; // highlighted in the open menu; "" when the menu is closed
    };
    // Opening a menu highlights its first item at once. With two titles, Left and Right wrap
    // around: Right from View reaches File, and Left from File reaches View.
    const Case cases[] = {
        {26, "F10", "About..."},
        {26, "Alt+F", "About..."},
        {0, "F10", "About..."},
        {0, "Alt+F", "About..."},
        {26, "F10 Down", "Quit"},
        {26, "F10 Down Up", "About..."},
        {26, "F10 Esc", ""},
        // The View menu after File: Alt+V, and Left and Right between the two titles.
        {26, "Alt+V", "Periodic Map"},
        {0, "Alt+V", "Periodic Map"},
        {26, "F10 Right", "Periodic Map"},
        {26, "F10 Right Left", "About..."},
        {26, "Alt+V Right", "About..."},
        {26, "F10 Left", "Periodic Map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.from == 0 ? " from the search field" : ""));
        FocusOn(c.from);
        PressKeys(window, c.keys);
        EXPECT_EQ(ActiveMenuItem(), c.item);
        EXPECT_EQ(IsMenuOpen(), *c.item != '\0');
        // Closes the menu so that the next case starts without one; the "F10 Esc" case has already
        // closed it.
        if (IsMenuOpen())
            PressKeys(window, "Esc");
        EXPECT_FALSE(IsMenuOpen());
        // The focus is back where it was, and nothing was typed into the field.
        EXPECT_EQ(FocusedElement(), c.from);
        EXPECT_STREQ(search->Text(), "");
    }
}

TEST_F(TableWindowTest, EnterInTheMenuChoosesTheItem)
{
    // No arrow key is needed, as the first item is highlighted on opening. The counter isn't reset
    // between the two ways in, hence 1 and then 2.
    PressKeys(window, "F10 Return");
    EXPECT_EQ(app.aboutBoxes, 1);
    EXPECT_FALSE(IsMenuOpen());
    PressKeys(window, "Alt+F Return");
    EXPECT_EQ(app.aboutBoxes, 2);
}

TEST_F(TableWindowTest, ButtonsShowTheElementInATooltip)
{
    struct Case {
        int32 z;
        const char* tip;
    };
    // Elements listed under a provisional name get a second line with the present name and symbol;
    // the others have one line.
    const Case cases[] = {
        {26, "Iron \u2014 Z 26, 55.847"},
        {1, "Hydrogen \u2014 Z 1, 1.00794"},
        {110, "Ununnilium \u2014 Z 110, 269\nUnunnilium, now Darmstadtium (Ds)"},
        {118, "Unnunoctium \u2014 Z 118, n/a\nUnunoctium, now Oganesson (Og)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(HoverToolTip(window->ButtonOf(c.z)), c.tip);
        // Property is indexed from 0, so element 26 is at Property[25]. Checking after the hover
        // shows that the button's own text is still the bare symbol.
        EXPECT_EQ(ShownText(window->ButtonOf(c.z)), Property[c.z - 1].symbol);
    }
}

TEST_F(TableWindowTest, OtherMessagesAreDropped)
{
    BMessage unknown(FourCC("zzzz"));
    // The number field is valid on purpose: only the message code differs from an open request, so
    // the code alone must decide that nothing is passed on.
    unknown.AddInt32(ELEMENT_NUMBER_FIELD, 5);
    window->MessageReceived(&unknown);
    EXPECT_TRUE(app.opened.empty());
}

} // namespace
