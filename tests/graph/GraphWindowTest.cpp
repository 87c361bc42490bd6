// The graph window through its real widgets: property menu, Lin-Log switch and marks.
#include "BApplication.h"
#include "BBitmap.h"
#include "BCheckBox.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "BPopUpMenu.h"
#include "BScreen.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "Entry.h"
#include "KitTesting.h"
#include "OrvanelMessages.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"
#include "TemporaryDirectory.h"
#include "TranslatorMenuItem.h"
#include "TranslatorSavePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace KitTesting;

namespace {

// Drives a live graph window the way a user does, with clicks, key presses and messages, and then
// reads the results back from the plot, its bitmap, its tool tips and the recorded alerts.
// GoogleTest builds a new fixture for each test, so a test starts with no property chosen and a
// linear axis. Most tests first call Choose to get a series, since marks, readouts and the Lin-Log
// switch depend on one, and then use Mark or click the switch. WorldY turns the plot's window back
// into the range that was asked for, so that expected axis limits can be written as plain numbers.
class GraphWindowTest : public testing::Test {
protected:
    // The plot view is reached through the window and its graph view, so the three pointers have
    // to be filled in this order. Events are processed after Show so that the tests meet a window
    // already on screen.
    void SetUp() override
    {
        window = new ElementsGraphWindow(BRect(50, 50, 500, 500), "OrvanelApp Graphs");
        window->Show();
        ProcessEvents();
        view = window->GraphView();
        plot = view->PlotView();
    }

    // Pops the property menu up with a click and clicks property n, as the user does.
    void Choose(PlotPropertyIndex n)
    {
        // A failed ASSERT leaves only this helper; the calling test is marked failed but carries
        // on with the property it had before.
        ASSERT_TRUE(ChooseFromMenuField(view->PropertyField(), PROPERTY_TABLE[n].menuLabel));
    }

    // Hands the message straight to the window instead of posting it, so the mark is drawn, or
    // refused, before this returns and pixels can be counted at once. The number is passed on
    // unchecked, which lets a test send 0 or 119.
    void Mark(int32 z)
    {
        BMessage message(MSG_SHOW_IN_GRAPH);
        message.AddInt32(ELEMENT_NUMBER_FIELD, z);
        window->MessageReceived(&message);
    }

    // The world Y range plenv was given, undoing the window's slight widening.
    std::pair<double, double> WorldY() const
    {
        const PLState& s = plot->State();
        // The window is the range R widened by 1e-5 R at each end, so its width is R(1 + 2e-5),
        // and dividing by that factor gives back the 1e-5 R to remove. For 1604 to 2059, R is 455,
        // the window is 455.0091 wide and widen comes to 0.00455.
        const double widen = (s.windowWorldYMax - s.windowWorldYMin) * 1e-5 / (1 + 2e-5);
        return {s.windowWorldYMin + widen, s.windowWorldYMax - widen};
    }

    // As a member it is constructed before SetUp runs, so the application exists by the time the
    // window is made.
    BApplication app{"application/x-vnd.test-graph"};
    ElementsGraphWindow* window = nullptr;
    ElementsGraphView* view = nullptr;
    P_VIZEzor* plot = nullptr;
};

// Marks are found by counting pixels of this colour. That works only while axes, labels and points
// do not use it, which the zero counts on freshly drawn plots also check.
constexpr rgb_color MARK = {0, 130, 255, 255};

TEST_F(GraphWindowTest, WindowAndControls)
{
    EXPECT_EQ(window->Frame(), BRect(50, 50, 500, 500));
    EXPECT_STREQ(window->Title(), "OrvanelApp Graphs");
    EXPECT_FALSE(IsResizable(window));
    EXPECT_FALSE(IsZoomable(window));
    EXPECT_FALSE(HasCloseButton(window));
    EXPECT_EQ(plot->Frame(), BRect(5, 27, 445, 423));
    // BRect edges are inclusive: the frame runs from 5 to 445 and from 27 to 423, so these bounds
    // stand for 441 by 397 pixels at ratio 1.
    EXPECT_EQ(plot->Bitmap()->Bounds(), BRect(0, 0, 440, 396));
    EXPECT_EQ(view->PropertyField()->Frame(), BRect(5, 425, 250, 445));
    EXPECT_EQ(view->PropertyField()->Divider(), 110);
    EXPECT_STREQ(view->PropertyField()->MenuLabel(), "Select property to plot");
    EXPECT_EQ(view->LogCheckBox()->Frame(), BRect(255, 425, 405, 440));
    EXPECT_STREQ(view->LogCheckBox()->Label(), "Enable Lin-Log on Y axis");
    BPopUpMenu* menu = view->PropertyMenu();
    // One item for each of the 21 properties, plus the 5 separators checked below.
    EXPECT_EQ(menu->CountItems(), 21 + 5);
    // Items are looked up by message code and not by position, because the separators shift the
    // positions: the second property sits at index 2.
    for (int32 n = 0; n < PROPERTY_COUNT; ++n)
        EXPECT_STREQ(menu->FindItem(PropertyCode(PlotPropertyIndex(n)))->Label(), PROPERTY_TABLE[n].menuLabel);
    // Groups of 1, 5, 6, 3, 3 and 3 properties put the separators at these indexes. A separator is
    // recognised by having no message.
    for (int32 separatorAt : {1, 7, 14, 18, 22})
        EXPECT_EQ(menu->ItemAt(separatorAt)->Message(), nullptr) << separatorAt;
}

TEST_F(GraphWindowTest, EveryPropertyPlotsItsSeriesAndShowsItsLabel)
{
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        SCOPED_TRACE(PROPERTY_TABLE[n].menuLabel);
        Choose(PlotPropertyIndex(n));
        EXPECT_STREQ(view->PropertyField()->MenuLabel(), PROPERTY_TABLE[n].menuLabel);
        EXPECT_TRUE(view->PropertyMenu()
                        ->ItemAt(view->PropertyMenu()->IndexOf(
                            view->PropertyMenu()->FindItem(PropertyCode(PlotPropertyIndex(n)))))
                        ->IsMarked());
        // Counts the values straight from the element table. Only missing values are left out;
        // zeros and negative values belong to the series even where a log axis cannot show them.
        int32 expected = 0;
        for (int32 i = 0; i < 118; ++i)
            expected += PROPERTY_TABLE[n].value(Property[i]) != MISSING_VALUE;
        EXPECT_EQ(plot->PointCount(), expected);
        ASSERT_GE(plot->PointCount(), 2);
        EXPECT_TRUE(std::is_sorted(plot->XValues().begin(), plot->XValues().end()));
        // A linear axis leaves a fifth of the data's range free at each end. Densities run from
        // nearly 0 to 22.57, so d is about 4.51 and the axis goes from about -4.51 to 27.08.
        const double d = 0.2 * (plot->YMax() - plot->YMin());
        const auto [low, high] = WorldY();
        // The tolerance grows with the size of the limit but never falls below 1e-6, so limits
        // near zero are not held to an impossibly small error.
        EXPECT_NEAR(low, plot->YMin() - d, 1e-6 * std::max(1.0, std::fabs(low)));
        EXPECT_NEAR(high, plot->YMax() + d, 1e-6 * std::max(1.0, std::fabs(high)));
        EXPECT_EQ(plot->State().initLevel, 3);
    }
}

// Run by ctest at the screen's pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2).
TEST_F(GraphWindowTest, PlotIsShownPixelForPixelAtTheScreensRatio)
{
    Choose(DENSITY);
    const float ratio = BScreen().PixelRatio();
    EXPECT_EQ(plot->PixelRatio(), ratio);
    EXPECT_EQ(plot->Bitmap()->Bounds(), plot->SurfaceBounds(ratio));
    const Pixels shown = GrabView(plot);
    // The sizes must agree before the loop, which reads both images at the same coordinates. The +
    // 1 is there because bitmap bounds are inclusive.
    ASSERT_EQ(shown.width, plot->Bitmap()->Bounds().IntegerWidth() + 1);
    ASSERT_EQ(shown.height, plot->Bitmap()->Bounds().IntegerHeight() + 1);
    int differing = 0;
    for (int32 y = 0; y < shown.height; ++y) {
        for (int32 x = 0; x < shown.width; ++x)
            differing += shown.ColorAt(x, y) == plot->Bitmap()->ColorAt(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "the bitmap is copied to the screen unscaled";
}

// Walks the bounds of a only, so the caller must first make sure that b has the same bounds. Those
// are inclusive, hence the <= in both loops.
int CountDifferingPixels(const BBitmap* a, const BBitmap* b)
{
    int differing = 0;
    for (int32 y = 0; y <= a->Bounds().IntegerHeight(); ++y) {
        for (int32 x = 0; x <= a->Bounds().IntegerWidth(); ++x)
            differing += a->ColorAt(x, y) == b->ColorAt(x, y) ? 0 : 1;
    }
    return differing;
}

// Run at ratio 2 too: a plot made for another ratio takes the screen's when it is shown.
TEST(PlotOnScreen, APlotMadeForAnotherRatioFollowsTheScreenItIsShownOn)
{
    BApplication app("application/x-vnd.test-graph-ratio");
    const float screen = BScreen().PixelRatio();
    auto* window = new BWindow(BRect(50, 50, 500, 500), "ratio", B_TITLED_WINDOW, 0);
    // Picks a ratio that is sure to differ from the screen's: 2 on a screen of ratio 1, and 1 on
    // any other.
    auto* plot = new P_VIZEzor(BRect(5, 27, 445, 423), screen == 1 ? 2 : 1);
    window->AddChild(plot);
    BMessage density(PropertyCode(DENSITY));
    plot->MessageReceived(&density);
    // Iron is marked before the plot is shown, so the comparison below also proves that the mark
    // survives the change of ratio, unlike a redraw for a new property or scale.
    plot->DisplayProperty(PropertyCode(DENSITY), 26);
    window->Show();
    ProcessEvents();
    // The ratio is read only after a paint, so that the plot has been drawn on the screen it must
    // follow.
    PaintNow(window);
    EXPECT_EQ(plot->PixelRatio(), screen);
    // The yardstick is made for the screen's ratio from the start and given the same messages, but
    // never put in a window.
    P_VIZEzor expected(BRect(5, 27, 445, 423), screen);
    expected.MessageReceived(&density);
    expected.DisplayProperty(PropertyCode(DENSITY), 26);
    ASSERT_EQ(plot->Bitmap()->Bounds(), expected.Bitmap()->Bounds());
    EXPECT_EQ(CountDifferingPixels(plot->Bitmap(), expected.Bitmap()), 0);
    // Marks still land on the new bitmap.
    plot->DisplayProperty(PropertyCode(DENSITY), 79);
    expected.DisplayProperty(PropertyCode(DENSITY), 79);
    EXPECT_EQ(CountDifferingPixels(plot->Bitmap(), expected.Bitmap()), 0);
    // Quit must be called with the window locked. It also disposes of the plot, which is the
    // window's child, so neither pointer may be used afterwards.
    window->Lock();
    window->Quit();
}

TEST_F(GraphWindowTest, LongPropertyLabelsAreCutAtTheirEnd)
{
    const struct {
        PlotPropertyIndex n;
        bool cut;
    } cases[] = {{DENSITY, false},
                 {COHERENT_SCATTERING_LENGTH, true},
                 {ELECTRONEGATIVITY_PEARSON, true},
                 {ELECTRICAL_CONDUCTIVITY, false}};
    for (const auto& row : cases) {
        const std::string label = PROPERTY_TABLE[row.n].menuLabel;
        SCOPED_TRACE(label);
        Choose(row.n);
        const std::string shown = ShownMenuLabel(view->PropertyField());
        if (!row.cut) {
            EXPECT_EQ(shown, label);
            continue;
        }
        const std::string ellipsis = "\u2026";
        // Stops the test before the subtraction below could wrap round on a shorter string. Sizes
        // are in bytes, and the ellipsis takes three in UTF-8.
        ASSERT_GT(shown.size(), ellipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_EQ(label.substr(0, kept.size()), kept) << "the label's start is shown";
        // A label cut down to almost nothing would still pass the prefix check, so a minimum
        // length is asked for as well.
        EXPECT_GT(kept.size(), 10u);
    }
}

TEST_F(GraphWindowTest, RangesOfTheReferenceData)
{
    Choose(DISCOVERY_DATE);
    auto [low, high] = WorldY();
    // The dates run from 1669 to 1994, a range of 325, and a fifth of that is 65: 1669 - 65 = 1604
    // and 1994 + 65 = 2059.
    EXPECT_NEAR(low, 1604, 1e-6);
    EXPECT_NEAR(high, 2059, 1e-6);
    Click(view->LogCheckBox());
    std::tie(low, high) = WorldY();
    // A log axis has no such margin but runs between whole decades, and its limits are exponents:
    // the logarithms of 1669 and 1994 are about 3.22 and 3.30, giving 3 to 4.
    EXPECT_NEAR(low, 3, 1e-9);
    EXPECT_NEAR(high, 4, 1e-9);

    Choose(ELECTRICAL_CONDUCTIVITY); // electrical conductivity, still logarithmic
    std::tie(low, high) = WorldY();
    EXPECT_NEAR(low, -24, 1e-9);
    EXPECT_NEAR(high, 0, 1e-9);

    Choose(LATTICE_BA_RATIO);
    EXPECT_EQ(plot->PointCount(), 7);

    Choose(INCOHERENT_CROSS_SECTION); // incoherent section: zeros stay in the series, the log plot leaves them out
    EXPECT_EQ(std::count(plot->YValues().begin(), plot->YValues().end(), 0.0), 10);
    std::tie(low, high) = WorldY();
    // The lower decade has to come from the smallest value above zero, as the logarithm of a zero
    // is not finite.
    EXPECT_NEAR(low, -4, 1e-9);

    Click(view->LogCheckBox()); // back to linear
    std::tie(low, high) = WorldY();
    // The smallest value is at most 0, so the linear margin pushes the axis below zero.
    EXPECT_LT(low, 0);
    Choose(COHERENT_SCATTERING_LENGTH); // coherent scattering length: negative values on the linear plot
    EXPECT_LT(plot->YMin(), 0);
}

TEST_F(GraphWindowTest, AnyOtherMessageBeforeAPropertyDrawsEmptyAxes)
{
    BMessage other(FourCC("zzzz"));
    plot->MessageReceived(&other);
    const PLState& s = plot->State();
    // The widening is the same at both ends, so it cancels in the middle and needs no undoing
    // here.
    EXPECT_NEAR((s.windowWorldXMin + s.windowWorldXMax) / 2, 60, 1e-9);
    const auto [low, high] = WorldY();
    // These limits are what a range of 1 to 100 gives with a fifth of its 99 added at each end: 1
    // - 19.8 and 100 + 19.8.
    EXPECT_NEAR(low, -18.8, 1e-5);
    EXPECT_NEAR(high, 119.8, 1e-5);
    EXPECT_EQ(plot->PointCount(), 0);
}

TEST_F(GraphWindowTest, LinLogBeforeAPropertyAlertsAndStaysUnticked)
{
    // Has to exist before the click, so that the alert lands in its list.
    AlertRecorder alerts;
    Click(view->LogCheckBox());
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].title, "");
    EXPECT_EQ(alerts.alerts[0].text, "Choose a property to plot first!");
    EXPECT_EQ(alerts.alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(alerts.alerts[0].type, B_INFO_ALERT);
    // The click itself ticks the box, so the refusal has to untick it again; otherwise the box and
    // the plot's scale would disagree.
    EXPECT_EQ(view->LogCheckBox()->Value(), B_CONTROL_OFF);
    EXPECT_FALSE(plot->LogScale());

    Choose(DENSITY);
    Click(view->LogCheckBox());
    // Still the one alert from before: with a property chosen the switch works silently.
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(view->LogCheckBox()->Value(), B_CONTROL_ON);
    EXPECT_TRUE(plot->LogScale());
    Click(view->LogCheckBox());
    EXPECT_EQ(view->LogCheckBox()->Value(), B_CONTROL_OFF);
    EXPECT_FALSE(plot->LogScale());
}

TEST_F(GraphWindowTest, APropertyChosenWhileLogIsOnPlotsLogarithmic)
{
    Choose(DENSITY);
    Click(view->LogCheckBox());
    // Boiling point's lower decade is 0, which the window's widening leaves a hair off zero.
    for (PlotPropertyIndex n : {MELTING_POINT, BOILING_POINT}) {
        SCOPED_TRACE(PROPERTY_TABLE[n].menuLabel);
        Choose(n);
        const auto [low, high] = WorldY();
        EXPECT_NEAR(low, std::round(low), 1e-9);
        // The highest temperatures of both series lie between 1000 and 10000, so the axis ends at
        // the fourth decade.
        EXPECT_NEAR(high, 4, 1e-9);
    }
}

// The property menu and the Y-axis labels as the user reads them, in menu order; a
// separator follows the rows marked so.
struct ShownProperty {
    const char* menuLabel;
    // Holds the plot text with its escapes: #u moves up and #d back down, so cm#u3#d shows a
    // raised 3.
    const char* axisLabel;
    bool separatorFollows;
};
// Spelled out here and not taken from PROPERTY_TABLE, so that a changed label or order there fails
// the test. A deliberate change has to be made in both places.
constexpr ShownProperty SHOWN_PROPERTIES[] = {
    {"Discovery date", "Discovery date", true},
    {"Atomic mass", "Atomic mass (uma)", false},
    {"Atomic volume", "Atomic volume (cm#u3#d/gmol)", false},
    {"Atomic radius", "Atomic radius (A)", false},
    {"Covalent radius", "Atomic covalent radius (A)", false},
    {"1st Ionization energy", "1st Ionization energy (eV)", true},
    {"Density", "Density (g/ccm)", false},
    {"Melting point", "Melting point (K)", false},
    {"Boiling point", "Boiling point (K)", false},
    {"Electrical conductivity", "Electrical conductivity (10#u6#d/Ohm cm)", false},
    {"Thermal conductivity", "Thermal conductivity (W/cmK)", false},
    {"Specific heat", "Specific heat (J/gK)", true},
    {"Lattice spacing", "Lattice spacing (A)", false},
    {"c/a ratio", "c/a ratio", false},
    {"b/a ratio", "b/a ratio", true},
    {"neutron coherent scatter. length", "Neutron coherent scattering length (10#u-12#dcm)", false},
    {"incoherent section", "Incoherent cross-section (barn)", false},
    {"absorption @1.8A", "Absorption @1.8A (barn)", true},
    {"electronegativity (Allred)", "Electronegativity (Allred)", false},
    {"electronegativity (Pauling)", "Electronegativity (Pauling)", false},
    {"electronegativity (Pearson)", "Electronegativity (Pearson)", false},
};

TEST_F(GraphWindowTest, MenuAndAxisLabelsReadAsTheUserSeesThem)
{
    BPopUpMenu* menu = view->PropertyMenu();
    // Steps over properties and separators alike, so at the end it must equal the item count. An
    // extra item after the last property would show up there.
    int32 index = 0;
    for (const ShownProperty& shown : SHOWN_PROPERTIES) {
        SCOPED_TRACE(shown.menuLabel);
        ASSERT_NE(menu->ItemAt(index), nullptr);
        EXPECT_STREQ(menu->ItemAt(index++)->Label(), shown.menuLabel);
        if (shown.separatorFollows) {
            ASSERT_NE(menu->ItemAt(index), nullptr);
            EXPECT_EQ(menu->ItemAt(index++)->Message(), nullptr);
        }
        ASSERT_TRUE(ChooseFromMenuField(view->PropertyField(), shown.menuLabel));
        EXPECT_STREQ(plot->YLabel(), shown.axisLabel);
    }
    EXPECT_EQ(menu->CountItems(), index);
}

TEST_F(GraphWindowTest, MarksAccumulateAndARedrawClearsThem)
{
    Choose(DENSITY);
    // The baseline: without it, a plot that used the mark colour itself would make the later
    // counts meaningless.
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    Mark(26);
    const int one = CountPixels(plot->Bitmap(), MARK);
    EXPECT_GT(one, 0);
    Mark(79);
    // More pixels than for iron alone shows that gold's mark was added and did not replace the
    // first.
    EXPECT_GT(CountPixels(plot->Bitmap(), MARK), one);
    Choose(MELTING_POINT);
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    Mark(26);
    EXPECT_GT(CountPixels(plot->Bitmap(), MARK), 0);
    Click(view->LogCheckBox());
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
}

TEST_F(GraphWindowTest, PlotDescribesItselfInWords)
{
    EXPECT_EQ(plot->Description(), "Choose a property to plot...");
    Choose(DENSITY);
    Mark(26);
    Mark(79);
    EXPECT_EQ(plot->Description(),
              "Property: Density. Y axis linear from -4.51389 to 27.084; X axis, Atomic number Z, from -5 to 125. "
              "97 points. Marked: Fe, Au.");
    Click(view->LogCheckBox());
    // Switching the scale redraws the plot, so the marks are gone from the text too. The smallest
    // density, about 0.00009, lies in the decade that starts at 1e-05, and the largest, 22.57, in
    // the one that ends at 100.
    EXPECT_EQ(plot->Description(),
              "Property: Density. Y axis logarithmic from 1e-05 to 100; X axis, Atomic number Z, from -5 to 125. "
              "97 points.");
    // The values a log axis cannot show are counted.
    Choose(COHERENT_SCATTERING_LENGTH);
    Mark(1); // hydrogen's length is negative: no mark
    Mark(26);
    // The point count covers the whole series, including the 6 values that are not drawn; the
    // keyboard walk therefore counts 91 - 6 = 85 points.
    EXPECT_EQ(plot->Description(), "Property: neutron coherent scatter. length. Y axis logarithmic from 0.1 to 10; X "
                                   "axis, Atomic number Z, from -5 to 125. 91 points. 6 values ≤ 0 not shown. "
                                   "Marked: Fe.");
}

// The pointer resting on the plot: the nearest point within a few pixels reads out, as the
// info window gives the value; elsewhere nothing shows.
TEST_F(GraphWindowTest, PointerReadsTheNearestPoint)
{
    EXPECT_EQ(ShowToolTip(plot, BPoint(220, 200)), "") << "no readout before a property";
    Choose(DENSITY);
    // PointPlace fills these in with view coordinates, so the cases below follow the plot's layout
    // instead of fixed pixels.
    BPoint iron, hydrogen, osmium;
    ASSERT_TRUE(plot->PointPlace(26, &iron));
    ASSERT_TRUE(plot->PointPlace(1, &hydrogen));
    ASSERT_TRUE(plot->PointPlace(76, &osmium));
    const struct {
        const char* name;
        BPoint where;
        const char* readout;
    } cases[] = {
        {"on iron", iron, "Iron (Fe), Z 26\nDensity: 7.86 g/ccm"},
        {"two pixels off iron", iron + BPoint(-1, -2), "Iron (Fe), Z 26\nDensity: 7.86 g/ccm"},
        {"a gas, in the unit the info window gives", hydrogen, "Hydrogen (H), Z 1\nDensity: 0.0899 g/l"},
        {"beside osmium", osmium + BPoint(-2, -1), "Osmium (Os), Z 76\nDensity: 22.57 g/ccm"},
        {"empty space above iron", iron - BPoint(0, 60), ""},
        {"outside the box", BPoint(2, 2), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A pointer rests on whole pixels, so the computed places are rounded. This can move a
        // case by up to half a pixel in each direction.
        EXPECT_EQ(ShowToolTip(plot, BPoint(std::round(row.where.x), std::round(row.where.y))), row.readout);
    }
    // On a log axis a value <= 0 has no point to read.
    Choose(COHERENT_SCATTERING_LENGTH);
    Click(view->LogCheckBox());
    BPoint nowhere;
    EXPECT_FALSE(plot->PointPlace(1, &nowhere));
}

// The window starts with the focus on the property menu; Tab reaches the plot after the
// Lin-Log switch.
TEST_F(GraphWindowTest, FocusStartsOnThePropertyMenuAndTabReachesThePlotLast)
{
    // The window is made active first, so that it holds the keyboard focus that the Tab presses
    // move along.
    window->Activate();
    ProcessEvents();
    EXPECT_EQ(window->CurrentFocus(), view->PropertyField());
    PressKeys(window, "Tab");
    EXPECT_EQ(window->CurrentFocus(), view->LogCheckBox());
    PressKeys(window, "Tab");
    EXPECT_EQ(window->CurrentFocus(), plot);
}

// With the plot focused, Left and Right walk the points in Z order and the accessible
// description reads the point out; the ends hold.
TEST_F(GraphWindowTest, KeyboardWalksThePointsInZOrder)
{
    Choose(COHERENT_SCATTERING_LENGTH);
    Click(view->LogCheckBox());
    plot->MakeFocus(true);
    ProcessEvents();
    // With nothing selected, Right starts at the first point that can be shown.
    PressKeys(window, "Right");
    const int32 first = plot->SelectedPoint();
    EXPECT_EQ(first, 2) << "hydrogen's negative length is not on the log axis";
    // From helium the walk goes to 4, one point further and back to 4; lithium, Z 3, is never
    // stopped at.
    PressKeys(window, "Right Right Left");
    EXPECT_EQ(plot->SelectedPoint(), 4) << "lithium's negative length is skipped too";
    // One Left returns to helium, and the other two must leave it there instead of wrapping round
    // to the last point.
    PressKeys(window, "Left Left Left");
    EXPECT_EQ(plot->SelectedPoint(), first);
    const AccessibleNode tree = AccessibleTree(window);
    const AccessibleNode* node = tree.Find("client", "Property plot");
    ASSERT_NE(node, nullptr);
    // The general plot description follows the point's readout and is cut off here. The search
    // takes in the word Property because the readout has full stops of its own, as in \"scatter.
    // length\".
    EXPECT_EQ(node->description.substr(0, node->description.find(". Property:")),
              "Helium (He), Z 2 neutron coherent scatter. length: 3.26e-13 cm. Point 1 of 85; 6 values ≤ 0 not shown");
    // A new plot starts the walk afresh.
    Choose(DENSITY);
    // Atomic numbers start at 1, so 0 means that no point is selected.
    EXPECT_EQ(plot->SelectedPoint(), 0);
    plot->MakeFocus(true);
    PressKeys(window, "Left");
    // Calling back() on an empty vector is undefined, so the test stops here if there are no
    // points.
    ASSERT_FALSE(plot->XValues().empty());
    // With nothing selected, Left starts from the far end. The X values are atomic numbers in
    // rising order, so the last one is the highest.
    EXPECT_EQ(plot->SelectedPoint(), int32(plot->XValues().back()));
}

TEST_F(GraphWindowTest, MenuKeysReachSaveGraph)
{
    for (const char* keys : {"F10", "Alt+F"}) {
        SCOPED_TRACE(keys);
        PressKeys(window, keys);
        EXPECT_EQ(ActiveMenuItem(), "Save graph...");
        // The menu has to be closed again before the next round, or its keys would go to the open
        // menu.
        PressKeys(window, "Esc");
        EXPECT_FALSE(IsMenuOpen());
    }
    PressKeys(window, "F10 Return");
    EXPECT_TRUE(window->SavePanel()->IsShowing());
}

TEST_F(GraphWindowTest, EnterAndSpaceOpenThePropertyMenu)
{
    for (const char* key : {"Return", "Space"}) {
        SCOPED_TRACE(key);
        view->PropertyField()->MakeFocus(true);
        // showMenu runs the menu's own loop: the keys inside it come from the event loop.
        std::string reached;
        // Must be queued before the key that opens the menu, because that PressKeys call returns
        // only once the menu has closed. For the same reason the captured references are still
        // valid when the lambda runs.
        RunLater([&] {
            PressKeys(window, "Down");
            // Read before Return, which closes the menu and leaves no active item.
            reached = ActiveMenuItem();
            PressKeys(window, "Return");
        });
        PressKeys(window, key);
        EXPECT_EQ(reached, PROPERTY_TABLE[DISCOVERY_DATE].menuLabel);
        EXPECT_STREQ(view->PropertyField()->MenuLabel(), PROPERTY_TABLE[DISCOVERY_DATE].menuLabel);
    }
}

TEST_F(GraphWindowTest, CloseShortcutLeavesTheUnclosableWindow)
{
    PressKeys(window, "Ctrl+W");
    EXPECT_FALSE(window->IsQuitting());
    EXPECT_FALSE(window->IsHidden());
}

TEST_F(GraphWindowTest, ElementsWithoutAHeightGetNoMark)
{
    AlertRecorder alerts;
    Choose(ELECTRICAL_CONDUCTIVITY); // electrical conductivity: hydrogen has none
    Mark(1);
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    Choose(INCOHERENT_CROSS_SECTION); // incoherent section: carbon 0.001, helium 0
    Click(view->LogCheckBox());
    // Helium's value is 0, which has no place on a log axis, although it is part of the series.
    Mark(2);
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    // The numbers just outside the valid range of 1 to 118 must be ignored and not used to index
    // the element table.
    Mark(0);
    Mark(119);
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    // Carries no element number at all, which must be treated like a number out of range.
    BMessage noNumber(MSG_SHOW_IN_GRAPH);
    window->MessageReceived(&noNumber);
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
    // With a property chosen, a mark that cannot be drawn is dropped silently; the alert is kept
    // for the case where there is no plot yet.
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(GraphWindowTest, ShowElementBeforeAPropertyBringsTheWindowForwardAndAlerts)
{
    // A second window takes the front first, so that the check below can tell whether the graph
    // window really came forward.
    auto* other = new BWindow(BRect(100, 100, 300, 300), "other", B_TITLED_WINDOW, 0);
    other->Show();
    other->Activate();
    ProcessEvents();
    AlertRecorder alerts;
    Mark(26);
    ProcessEvents();
    EXPECT_TRUE(IsFrontmost(window));
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].text, "Choose a property to plot first!");
    EXPECT_EQ(CountPixels(plot->Bitmap(), MARK), 0);
}

TEST_F(GraphWindowTest, SaveGraphShowsThePanelAndItsConfirmationWritesThePlot)
{
    Choose(DENSITY);
    // Posted and not handed over directly as in Mark, so the panel appears only after
    // ProcessEvents has delivered the message.
    window->PostMessage(MSG_SAVE_GRAPH);
    ProcessEvents();
    TranslatorSavePanel* panel = window->SavePanel();
    EXPECT_TRUE(panel->IsShowing());

    // The confirmation the panel sends for its first format, as the window receives it.
    const TemporaryDirectory folder("graph");
    // Works on a copy, so the directory and name added below do not end up in the panel's own
    // message.
    BMessage confirmation(*panel->Message());
    const entry_ref directory(folder.String().c_str());
    confirmation.AddRef("directory", &directory);
    confirmation.AddString("name", "density.png");
    window->MessageReceived(&confirmation);

    const std::string path = folder.String() + "/density.png";
    // Asserted before the pixels are compared, since a file missing or in another format could not
    // be read as a PNG.
    ASSERT_EQ(ImageFileFormat(path), "png");
    std::string why;
    EXPECT_TRUE(MatchesPng(plot->Bitmap(), path, &why)) << why;
}

} // namespace
