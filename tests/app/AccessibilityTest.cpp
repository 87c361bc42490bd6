// What assistive technology finds in each of the program's windows, read by walking the
// window's accessible tree as a screen reader does.
#include "BButton.h"
#include "ElementButton.h"
#include "ElementData.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "ElementsInfoWindow.h"
#include "ElementsTableWindow.h"
#include "KitTesting.h"
#include "OrvanelApp.h"
#include "P_VIZEzor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// The texts of the children of a node, in order.
std::vector<std::string> ChildNames(const AccessibleNode& node)
{
    std::vector<std::string> names;
    // A separator has no text to compare, so it is entered as "--"; the File menu then reads
    // "About...", "--", "Quit" in one list.
    for (const AccessibleNode& child : node.children)
        names.push_back(child.role == "separator" ? "--" : child.name);
    return names;
}

// The menu bar's titles, File and View, and the items of the File menu.
void ExpectMenu(const AccessibleNode& tree, const std::vector<std::string>& items)
{
    const std::vector<const AccessibleNode*> bars = tree.FindAll("menu bar");
    // A failed ASSERT leaves this helper but not the test that called it. It stands before bars[0]
    // is used, which needs at least one menu bar.
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(ChildNames(*bars[0]), (std::vector<std::string>{"File", "View"}));
    const AccessibleNode& title = bars[0]->children[0];
    EXPECT_EQ(title.role, "menu item");
    // The items sit two levels below the title: its single child is the pop-up menu, and that
    // menu's children are the items.
    ASSERT_EQ(title.children.size(), 1u);
    EXPECT_EQ(title.children[0].role, "pop-up menu");
    EXPECT_EQ(ChildNames(title.children[0]), items);
}

class AccessibilityTest : public testing::Test {
protected:
    // Each test gets a new fixture and so a new application, whose windows NewestWindow then
    // finds.
    OrvanelApp app;
};

TEST_F(AccessibilityTest, TableWindowNamesEveryElementItsSearchFieldAndItsMenu)
{
    const AccessibleNode tree = AccessibleTree(NewestWindow<ElementsTableWindow>());
    const std::vector<const AccessibleNode*> buttons = tree.FindAll("push button");
    // The count catches a surplus button, which the search by name in the loop would miss.
    EXPECT_EQ(buttons.size(), size_t(ELEMENT_COUNT));
    for (const ElementData& element : Property) {
        SCOPED_TRACE(element.symbol);
        const AccessibleNode* button = tree.Find("push button", element.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->description,
                  std::string(element.symbol) + ", atomic number " + std::to_string(element.atomicNumber));
    }
    // A literal text, unlike the loop's, which is built from the same element data as the table.
    EXPECT_EQ(tree.Find("push button", "Iron")->description, "Fe, atomic number 26");
    EXPECT_NE(tree.Find("editable text", "Search element symbol:"), nullptr);
    ExpectMenu(tree, {"About...", "--", "Quit"});
}

TEST_F(AccessibilityTest, InfoWindowExposesEveryRowWithItsValue)
{
    // The info window has to be opened by a click first; ButtonOf(26) is buttons[25], iron.
    KitTesting::Click(NewestWindow<ElementsTableWindow>()->ButtonOf(26));
    ElementsInfoWindow* info = NewestWindow<ElementsInfoWindow>();
    ASSERT_NE(info, nullptr);
    const AccessibleNode tree = AccessibleTree(info);
    const std::vector<const AccessibleNode*> lists = tree.FindAll("list");
    ASSERT_EQ(lists.size(), 1u);
    const AccessibleNode& list = *lists[0];
    // Asserted because the cases below index the rows directly, up to 28, the last of them.
    ASSERT_EQ(list.children.size(), 29u); // six headings and 23 properties
    struct Case {
        size_t index;
        const char* name;
        const char* value;
    };
    // A heading has an empty value. A property's name repeats its value after the label, so
    // density gives "Density: 7.86 g/ccm" as name and "7.86 g/ccm" as value.
    const Case cases[] = {
        {0, "General Properties", ""},
        {1, "Abundance in Lithosphere: 41000 ppm", "41000 ppm"},
        {11, "Material Data", ""},
        {12, "Density: 7.86 g/ccm", "7.86 g/ccm"},
        {28, "Electroneg. (Pearson): 4.06 eV", "4.06 eV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.children[c.index].role, "list item");
        EXPECT_EQ(list.children[c.index].name, c.name);
        EXPECT_EQ(list.children[c.index].value, c.value);
    }
    EXPECT_NE(tree.Find("push button", "Show Element"), nullptr);
}

TEST_F(AccessibilityTest, GraphWindowDescribesItsPlotAndNamesItsControls)
{
    ElementsGraphWindow* graph = NewestWindow<ElementsGraphWindow>();
    ASSERT_NE(graph, nullptr);
    AccessibleNode tree = AccessibleTree(graph);
    ExpectMenu(tree, {"Save graph..."});
    EXPECT_NE(tree.Find("menu button", "Property: Select property to plot"), nullptr);
    EXPECT_NE(tree.Find("check box", "Enable Lin-Log on Y axis"), nullptr);
    const AccessibleNode* plot = tree.Find("client", "Property plot");
    ASSERT_NE(plot, nullptr);
    // Until a property is chosen, the description carries the prompt.
    EXPECT_EQ(plot->description, "Choose a property to plot...");

    ASSERT_TRUE(ChooseFromMenuField(graph->GraphView()->PropertyField(), "Density"));
    // The tree is read again to get the names after the choice; plot came from the earlier tree,
    // so the plot is looked up afresh below.
    tree = AccessibleTree(graph);
    EXPECT_NE(tree.Find("menu button", "Property: Density"), nullptr);
    EXPECT_EQ(tree.Find("client", "Property plot")->description, graph->GraphView()->PlotView()->Description());
    // Equality alone would also pass if both texts were empty or stale, so the text must name the
    // chosen property.
    EXPECT_NE(graph->GraphView()->PlotView()->Description().find("Property: Density."), std::string::npos);
}

} // namespace
