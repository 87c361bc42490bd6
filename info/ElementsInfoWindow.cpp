// ElementsInfoWindow: the header views, the property groups and their value texts.
#include "ElementsInfoWindow.h"

#include "BApplication.h"
#include "BButton.h"
#include "BFont.h"
#include "BMessage.h"
#include "BScrollView.h"
#include "BStringItem.h"
#include "BStringView.h"
#include "BView.h"
#include "Density.h"
#include "OrvanelMessages.h"
#include "PropertyItem.h"
#include "PropertyListView.h"
#include "ValueSource.h"
#include "ValueText.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr rgb_color BACKGROUND_COLOR = MakeColor(216, 216, 216);
constexpr rgb_color SYMBOL_BOX_COLOR = MakeColor(213, 213, 255);
constexpr float SYMBOL_FONT_SIZE = 14;
constexpr float NAME_FONT_SIZE = 18;
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr const char* NOT_AVAILABLE = "n/a";

// ---- value texts ----

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A float field in its format ("%g" and the unit), scaled in double; "n/a" when missing.
std::string FloatText(float value, const char* format, double scale = 1)
{
    if (value == MISSING_VALUE)
        return NOT_AVAILABLE;
    return Printed(format, double(value) * scale);
}

std::string IntText(int16_t value, const char* format = "%d")
{
    if (value == MISSING_VALUE)
        return NOT_AVAILABLE;
    char text[64];
    std::snprintf(text, sizeof text, format, int(value));
    return text;
}

std::string AggregateStateText(int16_t state)
{
    static const char* const STATES[] = {"solid", "liquid", "gas", "radioactive"};
    if (state < 0 || state >= int16_t(std::size(STATES)))
        return NOT_AVAILABLE;
    return STATES[state];
}

std::string LatticeText(const ElementData& e)
{
    const bool hasCA = e.latticeCA != MISSING_VALUE;
    const bool hasBA = e.latticeBA != MISSING_VALUE;
    const bool hasAlpha = e.latticeAlpha != MISSING_VALUE;
    char text[96];
    switch (e.latticeType) {
    case 0:
        return "CUB";
    case 1:
        return "FCC";
    case 2:
        return "BCC";
    case 3:
        return hasCA ? Printed("HEX, c/a=%g", e.latticeCA) : "HEX";
    case 4:
        return hasCA ? Printed("TET, c/a=%g", e.latticeCA) : "TET";
    case 5:
        return "MCL";
    case 6:
        return "DIA";
    case 7:
        if (!hasCA || !hasBA)
            return "ORC";
        std::snprintf(text, sizeof text, "ORC, c/a=%g, b/a=%g", double(e.latticeCA), double(e.latticeBA));
        return text;
    case 8:
        return hasAlpha ? Printed("RHL, alpha=%g", e.latticeAlpha) : "RHL";
    case 9:
        return "SC";
    default:
        // MISSING_VALUE, and codes the table does not use.
        return NOT_AVAILABLE;
    }
}

// The table's names are Latin-1; the display takes UTF-8.
std::string Latin1ToUtf8(const char* text)
{
    std::string converted;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            converted += char(byte);
        } else {
            converted += char(0xC0 | (byte >> 6));
            converted += char(0x80 | (byte & 0x3F));
        }
    }
    return converted;
}

// ---- sources, for the tooltips ----

// The lattice text joins the lattice type and the ratios or the angle it shows.
std::string LatticeSource(const ElementData& e)
{
    std::string source = std::string("lattice type: ") + ValueSource(e, ElementField::LatticeType);
    const auto add = [&](const char* name, float value, ElementField field) {
        if (value != MISSING_VALUE)
            source += std::string("\n") + name + ": " + ValueSource(e, field);
    };
    switch (e.latticeType) {
    case 3:
    case 4:
        add("c/a", e.latticeCA, ElementField::LatticeCA);
        break;
    case 7:
        if (e.latticeCA != MISSING_VALUE && e.latticeBA != MISSING_VALUE) {
            add("c/a", e.latticeCA, ElementField::LatticeCA);
            add("b/a", e.latticeBA, ElementField::LatticeBA);
        }
        break;
    case 8:
        add("alpha", e.latticeAlpha, ElementField::LatticeAlpha);
        break;
    default:
        break;
    }
    return source;
}

// ---- the property groups, top to bottom ----

struct PropertyRow {
    const char* label;
    std::string (*text)(const ElementData&);
    // The field the value comes from, whose source is the row's tooltip.
    ElementField field;
};

std::string RowSource(const PropertyRow& row, const ElementData& e)
{
    return row.field == ElementField::LatticeType ? LatticeSource(e) : ValueSource(e, row.field);
}

// What a screen reader says about a value: its source, or nothing where none is recorded.
// The tooltip says that much to a sighted user; read for every row it would only repeat.
std::string SpokenSource(const std::string& source)
{
    return source.find("source not recorded") == std::string::npos ? source : std::string();
}

struct PropertyGroup {
    const char* title;
    std::vector<PropertyRow> rows;
};

const std::vector<PropertyGroup>& PropertyGroups()
{
    using E = const ElementData&;
    using F = ElementField;
    static const std::vector<PropertyGroup> groups = {
        {"General Properties",
         {
             {"Abundance in Lithosphere", [](E e) { return ValueText(e, F::Abundance); }, F::Abundance},
             {"Aggregate state (normal)", [](E e) { return AggregateStateText(e.aggregateState); }, F::AggregateState},
         }},
        {"Atomic Properties",
         {
             {"Atomic number Z", [](E e) { return ValueText(e, F::AtomicNumber); }, F::AtomicNumber},
             {"Atomic mass number A", [](E e) { return ValueText(e, F::MassNumber); }, F::MassNumber},
             {"Atomic mass", [](E e) { return ValueText(e, F::AtomicMass); }, F::AtomicMass},
             {"1st Ionization energy", [](E e) { return ValueText(e, F::IonizationEnergy); }, F::IonizationEnergy},
             {"Atomic volume", [](E e) { return ValueText(e, F::AtomicVolume); }, F::AtomicVolume},
             {"Atomic radius", [](E e) { return ValueText(e, F::AtomicRadius); }, F::AtomicRadius},
             {"Covalent radius", [](E e) { return ValueText(e, F::CovalentRadius); }, F::CovalentRadius},
         }},
        {"Material Data",
         {
             {"Density", [](E e) { return ValueText(e, F::Density); }, F::Density},
             {"Melting point", [](E e) { return ValueText(e, F::MeltingPoint); }, F::MeltingPoint},
             {"Boiling point", [](E e) { return ValueText(e, F::BoilingPoint); }, F::BoilingPoint},
             {"Electrical conductivity", [](E e) { return ValueText(e, F::ElectricalConductivity); },
              F::ElectricalConductivity},
             {"Thermal conductivity", [](E e) { return ValueText(e, F::ThermalConductivity); }, F::ThermalConductivity},
             {"Specific heat", [](E e) { return ValueText(e, F::SpecificHeat); }, F::SpecificHeat},
         }},
        {"Crystal Structure",
         {
             {"Lattice type", LatticeText, F::LatticeType},
             {"Lattice spacing", [](E e) { return ValueText(e, F::LatticeSpacing); }, F::LatticeSpacing},
         }},
        {"Neutron Scattering",
         {
             {"Coherent scattering length", [](E e) { return ValueText(e, F::CoherentScatteringLength); },
              F::CoherentScatteringLength},
             {"Incoherent cross section", [](E e) { return ValueText(e, F::IncoherentCrossSection); },
              F::IncoherentCrossSection},
             {"Absorption @ 1.8A", [](E e) { return ValueText(e, F::AbsorptionCrossSection); },
              F::AbsorptionCrossSection},
         }},
        {"Chemical Properties",
         {
             {"Electroneg. (Allred)", [](E e) { return ValueText(e, F::ElectronegativityAllred); },
              F::ElectronegativityAllred},
             {"Electroneg. (Pauling)", [](E e) { return ValueText(e, F::ElectronegativityPauling); },
              F::ElectronegativityPauling},
             {"Electroneg. (Pearson)", [](E e) { return ValueText(e, F::ElectronegativityPearson); },
              F::ElectronegativityPearson},
         }},
    };
    return groups;
}

// A header text with its value's source as the tooltip. The names, the symbol and the atomic
// number say what the element is; a screen reader gives a source only for the other values.
BStringView* AddText(BView* parent, BRect frame, const std::string& text, const ElementData& e, ElementField field)
{
    auto* view = new BStringView(frame, nullptr, text.c_str(), FOLLOW_LEFT_TOP, B_WILL_DRAW);
    view->SetToolTip(ValueSource(e, field));
    const bool identity = field == ElementField::Name || field == ElementField::GermanName ||
                          field == ElementField::Symbol || field == ElementField::AtomicNumber;
    if (!identity)
        view->SetAccessibleDescription(SpokenSource(ValueSource(e, field)).c_str());
    parent->AddChild(view);
    return view;
}

// A bare number or symbol of the symbol box, which the box's layout explains to the eye.
void NameForScreenReader(BStringView* view, const char* what, const std::string& text)
{
    view->SetAccessibleName((std::string(what) + ": " + text).c_str());
}
} // namespace

ElementsInfoWindow::ElementsInfoWindow(const ElementData& element, BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_ZOOMABLE | B_NOT_RESIZABLE), element(&element)
{
    auto* top = new BView(Bounds(), nullptr, B_FOLLOW_ALL_SIDES, 0);
    top->SetViewColor(BACKGROUND_COLOR);
    AddChild(top);
    BuildHeader(top);
    BuildPropertyList(top);
}

ElementsInfoWindow::~ElementsInfoWindow() = default;

void ElementsInfoWindow::BuildHeader(BView* top)
{
    const ElementData& e = *element;
    BFont bold(be_bold_font);

    auto* box = new BView(BRect(5, 5, 85, 69), nullptr, B_FOLLOW_ALL_SIDES, 0);
    box->SetViewColor(SYMBOL_BOX_COLOR);
    top->AddChild(box);
    // Mass number above atomic number, left of the symbol, as in isotope notation.
    BStringView* massNumber = AddText(box, BRect(2, 2, 22, 15), IntText(e.massNumber), e, ElementField::MassNumber);
    massNumber->SetAlignment(B_ALIGN_RIGHT);
    NameForScreenReader(massNumber, "Mass number", IntText(e.massNumber));
    BStringView* atomicNumber =
        AddText(box, BRect(2, 17, 22, 30), IntText(e.atomicNumber), e, ElementField::AtomicNumber);
    atomicNumber->SetAlignment(B_ALIGN_RIGHT);
    NameForScreenReader(atomicNumber, "Atomic number", IntText(e.atomicNumber));
    BStringView* symbol = AddText(box, BRect(24, 7, 54, 25), e.symbol, e, ElementField::Symbol);
    NameForScreenReader(symbol, "Symbol", e.symbol);
    bold.SetSize(SYMBOL_FONT_SIZE);
    symbol->SetFont(&bold);
    AddText(box, BRect(2, 30, 85, 45), "At. wt:" + FloatText(e.atomicMass, " %g"), e, ElementField::AtomicMass);
    AddText(box, BRect(2, 45, 85, 60), "dens:" + FloatText(e.density, HasGasDensity(e) ? " %g g/l" : " %g"), e,
            ElementField::Density);

    BStringView* name = AddText(top, BRect(90, 5, 312, 25), e.name, e, ElementField::Name);
    bold.SetSize(NAME_FONT_SIZE);
    name->SetFont(&bold);
    AddText(top, BRect(90, 27, 210, 42), "(German: " + Latin1ToUtf8(e.germanName) + ")", e, ElementField::GermanName);
    AddText(top, BRect(90, 52, 210, 67), "Discovery date: " + IntText(e.discoveryYear), e, ElementField::DiscoveryYear);

    showButton = new BButton(BRect(215, 52, 315, 67), nullptr, "Show Element", new BMessage(MSG_SHOW_BUTTON),
                             FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    showButton->SetTarget(this);
    top->AddChild(showButton);
}

void ElementsInfoWindow::BuildPropertyList(BView* top)
{
    const BRect bounds = Bounds();
    const BRect frame(5, bounds.Height() / 4, bounds.Width() - 20, bounds.Height() - 5);
    auto* list = new PropertyListView(frame, nullptr, B_SINGLE_SELECTION_LIST, FOLLOW_LEFT_TOP,
                                      B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    top->AddChild(new BScrollView(nullptr, list, B_FOLLOW_ALL_SIDES, 0, false, true, B_FANCY_BORDER));
    list->SetHeaderText(HeaderText());

    for (const PropertyGroup& group : PropertyGroups()) {
        auto* heading = new BStringItem(group.title, 0, true);
        list->AddItem(heading);
        // Each row goes directly beneath the heading, so the last one goes first.
        for (auto row = group.rows.rbegin(); row != group.rows.rend(); ++row) {
            auto* item = new PropertyItem(row->label, row->text(*element).c_str());
            item->SetToolTip(RowSource(*row, *element).c_str());
            item->SetAccessibleDescription(SpokenSource(RowSource(*row, *element)).c_str());
            list->AddUnder(item, heading);
        }
    }
}

std::string ElementsInfoWindow::HeaderText() const
{
    const ElementData& e = *element;
    const std::pair<const char*, std::string> lines[] = {
        {"Name", e.name},
        {"Symbol", e.symbol},
        {"Atomic number", IntText(e.atomicNumber)},
        {"Mass number", IntText(e.massNumber)},
        {"At. wt", FloatText(e.atomicMass, "%g")},
        {"dens", FloatText(e.density, "%g")},
        {"German", Latin1ToUtf8(e.germanName)},
        {"Discovery date", IntText(e.discoveryYear)},
    };
    std::string text;
    for (const auto& [label, value] : lines)
        text += std::string(label) + "\t" + value + "\n";
    return text;
}

void ElementsInfoWindow::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case MSG_SHOW_BUTTON:
        ShowInGraph();
        break;
    default:
        break;
    }
}

void ElementsInfoWindow::ShowInGraph()
{
    BMessage message(MSG_SHOW_IN_GRAPH);
    message.AddInt32(ELEMENT_NUMBER_FIELD, element->atomicNumber);
    // A direct call: the application and the graph handle it in this window's thread.
    if (be_app != nullptr)
        be_app->MessageReceived(&message);
}
