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
#include "Translation.h"
#include "ValueInLanguage.h"
#include "ValueSource.h"
#include "ValueText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {
// Builds the window that shows one element: a header with the symbol box, names and discovery
// date, and below it a list of property groups. The constructor makes the background view first,
// then the header, then the list. The texts come from small formatting functions that turn a
// missing value into "n/a", while SourceText and LatticeSource word where a value comes from, for
// tooltips and screen readers. Labels are kept in the source language in static tables and
// translated when a view or item is made. The button's message returns to the window, which passes
// the atomic number to the application.
constexpr rgb_color BACKGROUND_COLOR = MakeColor(216, 216, 216);
constexpr rgb_color SYMBOL_BOX_COLOR = MakeColor(213, 213, 255);
constexpr float SYMBOL_FONT_SIZE = 14;
constexpr float NAME_FONT_SIZE = 18;
constexpr uint32 FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP;
// Looked up at each call under the context "ValueText", not the window's own, so a translation has
// to be entered there.
const char* NotAvailable() { return Translate("ValueText", "n/a"); }

// ---- value texts ----

std::string Printed(const char* format, double value)
{
    // The format must take exactly one double. snprintf cuts a result longer than 63 characters
    // and still ends it with a null, so a long unit would lose its tail but not overrun the
    // buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A float field in its format ("%g" and the unit), scaled in double; "n/a" when missing.
std::string FloatText(float value, const char* format, double scale = 1)
{
    // Tested before the scaling, because a scaled marker would no longer equal MISSING_VALUE and
    // would be printed as a number.
    if (value == MISSING_VALUE)
        return NotAvailable();
    return Printed(format, double(value) * scale);
}

// A header's label and value: "label value", or "labeln/a" when the value is missing.
std::string HeaderValue(const char* label, float value, const char* format)
{
    // The std::string in the middle makes the additions string concatenations, as two C strings
    // cannot be added. The label is translated here, so callers pass the marked source text: a
    // mass of 12.011 gives "At. wt: 12.011" in the source language.
    return Translate("ElementsInfoWindow", label) + std::string(value == MISSING_VALUE ? "" : " ") +
           ValueInLanguage(FloatText(value, format));
}

// The whole-number counterpart of FloatText. The format must take one int, since the value is
// widened to int for the variable arguments.
std::string IntText(int16_t value, const char* format = "%d")
{
    if (value == MISSING_VALUE)
        return NotAvailable();
    char text[64];
    std::snprintf(text, sizeof text, format, int(value));
    return text;
}

std::string AggregateStateText(int16_t state)
{
    // Indexed by the state code, so the order is part of the data's meaning: 2 gives "gas". The
    // strings are only marked here and translated on return, which lets the array be static.
    static const char* const STATES[] = {
        TRANSLATE_MARK("ElementsInfoWindow", "solid"), TRANSLATE_MARK("ElementsInfoWindow", "liquid"),
        TRANSLATE_MARK("ElementsInfoWindow", "gas"), TRANSLATE_MARK("ElementsInfoWindow", "radioactive")};
    // The range check has to come before the array access; it also turns every code outside 0 to 3
    // into "n/a". The cast keeps the comparison between signed numbers.
    if (state < 0 || state >= int16_t(std::size(STATES)))
        return NotAvailable();
    return Translate("ElementsInfoWindow", STATES[state]);
}

// Turns the lattice code into its short name and adds the ratios or the angle where that type has
// them. Type 3 with c/a 1.62 gives "HEX, c/a=1.62"; %g prints six significant digits, so the
// rounding error of the stored float does not show. LatticeSource follows the same cases, and a
// change to what is shown here needs the same change there.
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
        // Both ratios or neither: with one of them missing the text is just "ORC", and
        // LatticeSource then leaves out both sources.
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
        return NotAvailable();
    }
}

// The table's names are Latin-1; the display takes UTF-8.
std::string Latin1ToUtf8(const char* text)
{
    std::string converted;
    for (const char* p = text; *p != '\0'; ++p) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and pass the
        // ASCII test below.
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            converted += char(byte);
        } else {
            // A Latin-1 byte is its own code point, so two UTF-8 bytes are enough: the first
            // carries the top two bits, the second the lower six. For 0xFC, 0xFC >> 6 is 3 and
            // gives 0xC3, and 0xFC & 0x3F is 0x3C and gives 0xBC.
            converted += char(0xC0 | (byte >> 6));
            converted += char(0x80 | (byte & 0x3F));
        }
    }
    return converted;
}

// ---- sources, for the tooltips ----

// The words among the parts of a value's source (the rest are names of references and
// isotopes, shown as they are).
constexpr const char* SOURCE_PHRASES[] = {
    TRANSLATE_MARK("ValueSource", "value of the original table"),
    TRANSLATE_MARK("ValueSource", "source not recorded"),
    TRANSLATE_MARK("ValueSource", "another compilation than the original table's"),
    TRANSLATE_MARK("ValueSource", "on another scale than the original table's"),
    TRANSLATE_MARK("ValueSource", "most abundant isotope"),
    TRANSLATE_MARK("ValueSource", "most stable isotope"),
    TRANSLATE_MARK("ValueSource", "isotope mass"),
    TRANSLATE_MARK("ValueSource", "the isotope of its neutron data"),
    TRANSLATE_MARK("ValueSource", "neutron data after Rauch and Waschkowski 2003"),
    TRANSLATE_MARK("ValueSource", "crystal structures after Ashcroft and Mermin"),
    TRANSLATE_MARK("ValueSource", "Allred-Rochow electronegativity"),
    TRANSLATE_MARK("ValueSource", "gas at 0 C and 1 atm"),
    TRANSLATE_MARK("ValueSource", "no value"),
    TRANSLATE_MARK("ValueSource", "no value in the references"),
    TRANSLATE_MARK("ValueSource", "the references give a metal's conductivity for this insulator"),
    TRANSLATE_MARK("ValueSource", "c/a and b/a exchanged to the standard setting"),
    TRANSLATE_MARK("ValueSource", "derived"),
    TRANSLATE_MARK("ValueSource", "atomic mass / density"),
    TRANSLATE_MARK("ValueSource",
                   "mean of ionization energy and electron affinity from Blue Obelisk Data Repository 10 (bodr)"),
    TRANSLATE_MARK("ValueSource", "estimate"),
    TRANSLATE_MARK("ValueSource", "estimate, from periodic-table-data-complete 1.1.0 (npm)"),
    TRANSLATE_MARK("ValueSource", "between Pr and Pm on the same scale"),
    // The kinds of value, which lead each source text and follow each copied row.
    TRANSLATE_MARK("ValueSource", "measured"),
    TRANSLATE_MARK("ValueSource", "upper bound"),
    TRANSLATE_MARK("ValueSource", "lower bound"),
    TRANSLATE_MARK("ValueSource", "given record"),
};

// A value's source in the user's language: its parts, split at "; ", ": " and line ends,
// each looked up when it is one of the words above.
std::string SourceText(const ElementData& e, ElementField field)
{
    // A source such as "estimate; derived: atomic mass / density" is cut at positions 8 and 17
    // into three parts, each looked up by itself. A phrase in the list above must therefore not
    // contain a separator, or no part could ever equal it; a comma is fine.
    const std::string source = ValueSource(e, field);
    std::string text;
    size_t start = 0;
    while (start <= source.size()) {
        // find returns npos, the largest size_t, for a separator that does not occur, so the
        // minimum is the nearest one that does. It is npos only when none is left, and the part
        // then runs to the end of the text.
        size_t end = std::min({source.find("; ", start), source.find(": ", start), source.find('\n', start)});
        if (end == std::string::npos)
            end = source.size();
        const std::string part = source.substr(start, end - start);
        // The match is exact, letter for letter. A phrase reworded in the source data but not in
        // the list is shown untranslated, just like the name of a reference.
        const bool isPhrase =
            std::find_if(std::begin(SOURCE_PHRASES), std::end(SOURCE_PHRASES),
                         [&](const char* phrase) { return part == phrase; }) != std::end(SOURCE_PHRASES);
        text += isPhrase ? Translate("ValueSource", part.c_str()) : part;
        // A line end is one character, the other two separators are two. At the end of the text
        // the step of 2 carries start past the size, which ends the loop, and the substr there
        // adds nothing.
        const size_t separator = end < source.size() && source[end] == '\n' ? 1 : 2;
        text += source.substr(end, separator);
        start = end + separator;
    }
    return text;
}

// The lattice text joins the lattice type and the ratios or the angle it shows.
std::string LatticeSource(const ElementData& e)
{
    std::string source =
        std::string(Translate("ElementsInfoWindow", "lattice type")) + ": " + SourceText(e, ElementField::LatticeType);
    // Adds a line only for a value that is present, so the tooltip gives no source for a ratio the
    // lattice text leaves out.
    const auto add = [&](const char* name, float value, ElementField field) {
        if (value != MISSING_VALUE)
            source += std::string("\n") + name + ": " + SourceText(e, field);
    };
    // The same type codes as in LatticeText: 3 and 4 show c/a, 7 shows both ratios and 8 the
    // angle. The other types show a name alone, and the source of the lattice type is enough for
    // them.
    switch (e.latticeType) {
    case 3:
    case 4:
        add("c/a", e.latticeCA, ElementField::LatticeCA);
        break;
    case 7:
        // The check inside add is not enough here: with one ratio missing it would still name the
        // source of the other, which the text does not show.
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
    // The source text of the label, translated when the list is built.
    const char* label;
    // A plain function pointer, so a row takes either a lambda without captures or a named
    // function such as LatticeText.
    std::string (*text)(const ElementData&);
    // The field the value comes from, whose source is the row's tooltip.
    ElementField field;
};

// The lattice row is the one row whose text joins several fields, so it is told apart by its field
// and gets a source for each of them.
std::string RowSource(const PropertyRow& row, const ElementData& e)
{
    return row.field == ElementField::LatticeType ? LatticeSource(e) : SourceText(e, row.field);
}

struct PropertyGroup {
    const char* title;
    std::vector<PropertyRow> rows;
};

// The table is built at the first call and then shared by all windows; the language guarantees
// that a static local is initialized once even if threads arrive together. It holds no translated
// text and no element, only functions that take the element. In each row the text function and the
// field must speak of the same value, or the tooltip would give the source of another one.
const std::vector<PropertyGroup>& PropertyGroups()
{
    using E = const ElementData&;
    using F = ElementField;
    static const std::vector<PropertyGroup> groups = {
        {TRANSLATE_MARK("ElementsInfoWindow", "General Properties"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Abundance in Lithosphere"),
              [](E e) { return ValueText(e, F::Abundance); }, F::Abundance},
             {TRANSLATE_MARK("ElementsInfoWindow", "Aggregate state (normal)"),
              [](E e) { return AggregateStateText(e.aggregateState); }, F::AggregateState},
         }},
        {TRANSLATE_MARK("ElementsInfoWindow", "Atomic Properties"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Atomic number Z"),
              [](E e) { return ValueText(e, F::AtomicNumber); }, F::AtomicNumber},
             {TRANSLATE_MARK("ElementsInfoWindow", "Atomic mass number A"),
              [](E e) { return ValueText(e, F::MassNumber); }, F::MassNumber},
             {TRANSLATE_MARK("ElementsInfoWindow", "Atomic mass"), [](E e) { return ValueText(e, F::AtomicMass); },
              F::AtomicMass},
             {TRANSLATE_MARK("ElementsInfoWindow", "1st Ionization energy"),
              [](E e) { return ValueText(e, F::IonizationEnergy); }, F::IonizationEnergy},
             {TRANSLATE_MARK("ElementsInfoWindow", "Atomic volume"), [](E e) { return ValueText(e, F::AtomicVolume); },
              F::AtomicVolume},
             {TRANSLATE_MARK("ElementsInfoWindow", "Atomic radius"), [](E e) { return ValueText(e, F::AtomicRadius); },
              F::AtomicRadius},
             {TRANSLATE_MARK("ElementsInfoWindow", "Covalent radius"),
              [](E e) { return ValueText(e, F::CovalentRadius); }, F::CovalentRadius},
         }},
        {TRANSLATE_MARK("ElementsInfoWindow", "Material Data"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Density"), [](E e) { return ValueText(e, F::Density); },
              F::Density},
             {TRANSLATE_MARK("ElementsInfoWindow", "Melting point"), [](E e) { return ValueText(e, F::MeltingPoint); },
              F::MeltingPoint},
             {TRANSLATE_MARK("ElementsInfoWindow", "Boiling point"), [](E e) { return ValueText(e, F::BoilingPoint); },
              F::BoilingPoint},
             {TRANSLATE_MARK("ElementsInfoWindow", "Electrical conductivity"),
              [](E e) { return ValueText(e, F::ElectricalConductivity); }, F::ElectricalConductivity},
             {TRANSLATE_MARK("ElementsInfoWindow", "Thermal conductivity"),
              [](E e) { return ValueText(e, F::ThermalConductivity); }, F::ThermalConductivity},
             {TRANSLATE_MARK("ElementsInfoWindow", "Specific heat"), [](E e) { return ValueText(e, F::SpecificHeat); },
              F::SpecificHeat},
         }},
        {TRANSLATE_MARK("ElementsInfoWindow", "Crystal Structure"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Lattice type"), LatticeText, F::LatticeType},
             {TRANSLATE_MARK("ElementsInfoWindow", "Lattice spacing"),
              [](E e) { return ValueText(e, F::LatticeSpacing); }, F::LatticeSpacing},
         }},
        {TRANSLATE_MARK("ElementsInfoWindow", "Neutron Scattering"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Coherent scattering length"),
              [](E e) { return ValueText(e, F::CoherentScatteringLength); }, F::CoherentScatteringLength},
             {TRANSLATE_MARK("ElementsInfoWindow", "Incoherent cross section"),
              [](E e) { return ValueText(e, F::IncoherentCrossSection); }, F::IncoherentCrossSection},
             {TRANSLATE_MARK("ElementsInfoWindow", "Absorption @ 1.8A"),
              [](E e) { return ValueText(e, F::AbsorptionCrossSection); }, F::AbsorptionCrossSection},
         }},
        {TRANSLATE_MARK("ElementsInfoWindow", "Chemical Properties"),
         {
             {TRANSLATE_MARK("ElementsInfoWindow", "Electroneg. (Allred)"),
              [](E e) { return ValueText(e, F::ElectronegativityAllred); }, F::ElectronegativityAllred},
             {TRANSLATE_MARK("ElementsInfoWindow", "Electroneg. (Pauling)"),
              [](E e) { return ValueText(e, F::ElectronegativityPauling); }, F::ElectronegativityPauling},
             {TRANSLATE_MARK("ElementsInfoWindow", "Electroneg. (Pearson)"),
              [](E e) { return ValueText(e, F::ElectronegativityPearson); }, F::ElectronegativityPearson},
         }},
    };
    return groups;
}

// A header text with its value's source as the tooltip. The names, the symbol and the atomic
// number say what the element is; a screen reader gives a source only for the other values.
BStringView* AddText(BView* parent, BRect frame, const std::string& text, const ElementData& e, ElementField field)
{
    auto* view = new BStringView(frame, nullptr, text.c_str(), FOLLOW_LEFT_TOP, B_WILL_DRAW);
    view->SetToolTip(SourceText(e, field).c_str());
    const bool identity = field == ElementField::Name || field == ElementField::GermanName ||
                          field == ElementField::Symbol || field == ElementField::AtomicNumber;
    if (!identity)
        view->SetAccessibleDescription(SourceText(e, field).c_str());
    // From here on the parent view owns the new view and deletes it with itself. The returned
    // pointer is only for further setup, such as alignment and font.
    parent->AddChild(view);
    return view;
}

// A bare number or symbol of the symbol box, which the box's layout explains to the eye.
void NameForScreenReader(BStringView* view, const char* what, const std::string& text)
{
    // The pattern "%1: %2" is itself translated, so a language can change the colon or the order.
    // For a mass number of 56 the spoken name is "Mass number: 56" in the source language.
    view->SetAccessibleName(
        FormatText(Translate("ElementsInfoWindow", "%1: %2"), {Translate("ElementsInfoWindow", what), text}).c_str());
}
} // namespace

// The window keeps a pointer to the element, not a copy, so the element must outlive the window.
// Inside the constructor the name element means the parameter; in the other methods it is the
// pointer member, which is set before BuildHeader and BuildPropertyList read it.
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
    // A local copy of the system's bold font, so that setting the sizes below leaves the shared
    // font alone. The size has to be set before each SetFont.
    BFont bold(be_bold_font);

    // Views added to the box are placed relative to its corner: the mass number at (2, 2) lies at
    // (7, 7) in the window.
    auto* box = new BView(BRect(5, 5, 85, 69), nullptr, B_FOLLOW_ALL_SIDES, 0);
    box->SetViewColor(SYMBOL_BOX_COLOR);
    top->AddChild(box);
    // Mass number above atomic number, left of the symbol, as in isotope notation.
    BStringView* massNumber = AddText(box, BRect(2, 2, 22, 15), IntText(e.massNumber), e, ElementField::MassNumber);
    massNumber->SetAlignment(B_ALIGN_RIGHT);
    NameForScreenReader(massNumber, TRANSLATE_MARK("ElementsInfoWindow", "Mass number"), IntText(e.massNumber));
    BStringView* atomicNumber =
        AddText(box, BRect(2, 17, 22, 30), IntText(e.atomicNumber), e, ElementField::AtomicNumber);
    atomicNumber->SetAlignment(B_ALIGN_RIGHT);
    NameForScreenReader(atomicNumber, TRANSLATE_MARK("ElementsInfoWindow", "Atomic number"), IntText(e.atomicNumber));
    BStringView* symbol = AddText(box, BRect(24, 7, 54, 25), e.symbol, e, ElementField::Symbol);
    NameForScreenReader(symbol, TRANSLATE_MARK("ElementsInfoWindow", "Symbol"), e.symbol);
    bold.SetSize(SYMBOL_FONT_SIZE);
    symbol->SetFont(&bold);
    AddText(box, BRect(2, 30, 85, 45), HeaderValue(TRANSLATE_MARK("ElementsInfoWindow", "At. wt:"), e.atomicMass, "%g"),
            e, ElementField::AtomicMass);
    // A gas density is stored in g/l and carries its unit here; any other density is shown as a
    // bare number. The format goes unused when the value is missing.
    AddText(box, BRect(2, 45, 85, 60),
            HeaderValue(TRANSLATE_MARK("ElementsInfoWindow", "dens:"), e.density, HasGasDensity(e) ? "%g g/l" : "%g"),
            e, ElementField::Density);

    BStringView* name = AddText(top, BRect(90, 5, 312, 25), e.name, e, ElementField::Name);
    bold.SetSize(NAME_FONT_SIZE);
    name->SetFont(&bold);
    AddText(top, BRect(90, 27, 210, 42),
            FormatText(Translate("ElementsInfoWindow", "(German: %1)"), {Latin1ToUtf8(e.germanName)}), e,
            ElementField::GermanName);
    AddText(top, BRect(90, 52, 210, 67),
            FormatText(Translate("ElementsInfoWindow", "Discovery date: %1"), {IntText(e.discoveryYear)}), e,
            ElementField::DiscoveryYear);

    // The button owns its message. Once the window is set as the target, a click arrives in
    // MessageReceived as MSG_SHOW_BUTTON.
    showButton = new BButton(BRect(215, 52, 315, 67), nullptr, Translate("ElementsInfoWindow", "Show Element"),
                             new BMessage(MSG_SHOW_BUTTON), FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE);
    showButton->SetTarget(this);
    top->AddChild(showButton);
}

void ElementsInfoWindow::BuildPropertyList(BView* top)
{
    const BRect bounds = Bounds();
    // The list starts a quarter of the way down: a window height of 400 gives a top of 100 and a
    // bottom of 395. The header's coordinates are fixed and the symbol box reaches down to 69, so
    // at a height of 240 the list would start at 60 and cover part of it. The space on the right
    // leaves room for the vertical scroll bar.
    const BRect frame(5, bounds.Height() / 4, bounds.Width() - 20, bounds.Height() - 5);
    auto* list = new PropertyListView(frame, nullptr, B_SINGLE_SELECTION_LIST, FOLLOW_LEFT_TOP,
                                      B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    top->AddChild(new BScrollView(nullptr, list, B_FOLLOW_ALL_SIDES, 0, false, true, B_FANCY_BORDER));
    list->SetHeaderText(HeaderText());

    for (const PropertyGroup& group : PropertyGroups()) {
        auto* heading = new BStringItem(Translate("ElementsInfoWindow", group.title), 0, true);
        // The heading has to be in the list before its rows, because AddUnder places them relative
        // to it.
        list->AddItem(heading);
        // Each row goes directly beneath the heading, so the last one goes first.
        for (auto row = group.rows.rbegin(); row != group.rows.rend(); ++row) {
            auto* item = new PropertyItem(Translate("ElementsInfoWindow", row->label),
                                          ValueInLanguage(row->text(*element)).c_str());
            item->SetToolTip(RowSource(*row, *element).c_str());
            // The kind is that of the row's own field. For the lattice row this is the lattice
            // type, not the ratios or the angle printed with it. The names of the kinds are
            // translated under "ValueSource", where the phrase list above marks them.
            item->SetKind(Translate("ValueSource", ValueKindName(ValueKindOf(*element, row->field))));
            // A screen reader gets the same words as the tooltip, for every row without exception.
            item->SetAccessibleDescription(RowSource(*row, *element).c_str());
            list->AddUnder(item, heading);
        }
    }
}

// One line per entry, the translated label and the value parted by a tab, such as "Symbol", tab,
// "Fe". It is handed to the list once, while the window is being built, so it reflects the
// language of that moment.
std::string ElementsInfoWindow::HeaderText() const
{
    const ElementData& e = *element;
    // The labels are only marked here and translated in the loop below; the order of the entries
    // is the order of the lines.
    const std::pair<const char*, std::string> lines[] = {
        {TRANSLATE_MARK("ElementsInfoWindow", "Name"), e.name},
        {TRANSLATE_MARK("ElementsInfoWindow", "Symbol"), e.symbol},
        {TRANSLATE_MARK("ElementsInfoWindow", "Atomic number"), IntText(e.atomicNumber)},
        {TRANSLATE_MARK("ElementsInfoWindow", "Mass number"), IntText(e.massNumber)},
        {TRANSLATE_MARK("ElementsInfoWindow", "At. wt"), FloatText(e.atomicMass, "%g")},
        {TRANSLATE_MARK("ElementsInfoWindow", "dens"), FloatText(e.density, "%g")},
        {TRANSLATE_MARK("ElementsInfoWindow", "German"), Latin1ToUtf8(e.germanName)},
        {TRANSLATE_MARK("ElementsInfoWindow", "Discovery date"), IntText(e.discoveryYear)},
    };
    std::string text;
    for (const auto& [label, value] : lines)
        text += std::string(Translate("ElementsInfoWindow", label)) + "\t" + value + "\n";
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
    // The message can live on the stack because the call below returns before it goes out of
    // scope. If it were posted to another thread instead, this would have to be thought through
    // again.
    BMessage message(MSG_SHOW_IN_GRAPH);
    // The atomic number, counted from 1, and not the index into the element table, which is one
    // less. Without an application object nothing is sent.
    message.AddInt32(ELEMENT_NUMBER_FIELD, element->atomicNumber);
    // A direct call: the application and the graph handle it in this window's thread.
    if (be_app != nullptr)
        be_app->MessageReceived(&message);
}
