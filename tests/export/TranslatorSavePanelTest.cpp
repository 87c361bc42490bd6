// The translator save panel through the real dialog: its format menu, its confirmation
// message, its settings windows and where its controls sit.
#include "TranslatorSavePanel.h"
#include "BApplication.h"
#include "BButton.h"
#include "BControl.h"
#include "BMenu.h"
#include "BMenuField.h"
#include "BMessage.h"
#include "BMessenger.h"
#include "BSlider.h"
#include "BTranslatorRoster.h"
#include "BWindow.h"
#include "Entry.h"
#include "ImageExport.h"
#include "KitTesting.h"
#include "SavePanelMessages.h"
#include "StatusText.h"
#include "TemporaryDirectory.h"
#include "TranslatorMenuItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace KitTesting;
namespace fs = std::filesystem;

namespace {

// The tests find and count settings windows by this title, so a changed title would show up as
// zero windows, not as a wrong label.
constexpr const char* SETTINGS_TITLE = "Translator Settings";

// Keeps every message it is sent.
class Receiver : public BLooper {
public:
    // Stands in for the application's save handler: the panel's messenger points here, and nothing
    // is written to disk when a confirmation arrives.
    Receiver() : BLooper("receiver") {}
    void MessageReceived(BMessage* message) override { received.push_back(*message); }
    // Holds copies, so they can be read after delivery is over. A test that saves in a loop clears
    // this first, so that received[0] belongs to the current row.
    std::vector<BMessage> received;
};

// The defaults remain for a field that could not be read, so the comparisons after Read still run
// on defined values.
struct Confirmation {
    translator_id id = 0;
    int32 format = 0;
    entry_ref directory;
    std::string name;
};

// Reads the four fields of a confirmation, failing the test for any that is missing or malformed.
Confirmation Read(const BMessage& message)
{
    Confirmation read;
    const void* data = nullptr;
    ssize_t size = 0;
    EXPECT_EQ(message.FindData("translator_id", B_RAW_TYPE, &data, &size), B_OK);
    EXPECT_EQ(size, ssize_t(sizeof(translator_id)));
    // The expectations above do not stop the function, so the size is tested again before copying.
    // The bytes are copied out, not read through a cast pointer, because raw message data need not
    // be aligned for a translator_id.
    if (data != nullptr && size == ssize_t(sizeof(translator_id)))
        std::memcpy(&read.id, data, sizeof read.id);
    EXPECT_EQ(message.FindInt32("translator_format", &read.format), B_OK);
    EXPECT_EQ(message.FindRef("directory", &read.directory), B_OK);
    const char* name = nullptr;
    EXPECT_EQ(message.FindString("name", &name), B_OK);
    // FindString may leave the pointer null, and building a std::string from null is undefined.
    read.name = name ? name : "";
    return read;
}

// Returns the ids in the roster's order, which the menu test relies on to match item i with
// translator i. The roster hands over an array that the caller must free, so the ids are copied
// into a vector before the delete[].
std::vector<translator_id> AllTranslators()
{
    translator_id* list = nullptr;
    int32 count = 0;
    BTranslatorRoster::Default()->GetAllTranslators(&list, &count);
    std::vector<translator_id> ids(list, list + count);
    delete[] list;
    return ids;
}

// Gives each test a fresh application, an empty temporary directory and a panel already shown in
// it, with confirmations going to the receiver. A test usually chooses a menu item, calls SaveAs
// and then looks at what the receiver got.
class SavePanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        BMessenger target(&receiver);
        entry_ref start(directory.c_str());
        panel = std::make_unique<TranslatorSavePanel>("TranslatorSavePanel", &target, &start, 0, false,
                                                      new BMessage(MSG_SAVE_FILE), nullptr, false, true);
        panel->Show();
        // Showing the panel only starts the work; the pending events must run before its views are
        // looked up and used.
        ProcessEvents();
        field = dynamic_cast<BMenuField*>(PanelView("FormatMenuField"));
        // A fatal failure in SetUp skips the test body, so no test runs with a null field or menu.
        // TearDown still runs.
        ASSERT_NE(field, nullptr);
        menu = field->Menu();
    }
    void TearDown() override
    {
        // The panel goes first, while the application and the receiver it was given still exist.
        // Events are then processed so that whatever its destruction queued is handled before
        // those members are destroyed too.
        panel.reset();
        ProcessEvents();
    }

    // Searches below the window's first child, the view that fills the window. A name that is not
    // found gives null, so tests that need a certain control assert on the result.
    BView* PanelView(const char* name) const { return panel->Window()->ChildAt(0)->FindView(name); }
    TranslatorMenuItem* Item(int32 index) const { return dynamic_cast<TranslatorMenuItem*>(menu->ItemAt(index)); }
    // Returns the position of the first item with this format, or -1 when no installed encoder
    // offers it. Each item is used without a null check, so every entry of the menu has to be a
    // TranslatorMenuItem; a separator would break the search.
    int32 IndexOfFormat(uint32 format) const
    {
        for (int32 i = 0; i < menu->CountItems(); ++i) {
            if (Item(i)->translatorFormat == format)
                return i;
        }
        return -1;
    }
    // Types the name over whatever the dialog's file-name field shows, and presses its Save button.
    void SaveAs(const char* name)
    {
        BView* textView = PanelView("text view");
        // The key press below goes to the window, not to a view, so the text view needs the focus
        // for Command-A to select its contents. The typed name then replaces the selection instead
        // of being added to the name already there.
        textView->MakeFocus();
        PressKey(panel->Window(), 'a', B_COMMAND_KEY);
        TypeText(textView, name);
        Click(PanelView("default button"));
        ProcessEvents();
    }

    // Declared first, so it is built before the looper, the windows and the alerts that need an
    // application, and destroyed after them.
    BApplication app{"application/x-vnd.TZ-OrvanelPanelTest"};
    Receiver receiver;
    AlertRecorder alerts;
    const TemporaryDirectory folder{"panel"};
    // Initialised from folder, so it has to stay declared after it.
    const fs::path directory = folder.Path();
    std::unique_ptr<TranslatorSavePanel> panel;
    // This and menu are borrowed from the panel's window and are of no use once TearDown has reset
    // the panel.
    BMenuField* field = nullptr;
    BMenu* menu = nullptr;
};

TEST(TranslatorSavePanelMenu, ListsATranslatorWithItsFirstBitmapFormatOtherThanTheRawOne)
{
    // The raw format is the one whose type equals its group, B_TRANSLATOR_BITMAP. The other bitmap
    // formats share that group but have a type of their own. For {raw, png} the first entry is
    // passed over for its type and the second is taken.
    const translation_format raw = {B_TRANSLATOR_BITMAP, B_TRANSLATOR_BITMAP, 0.4f, 0.6f, "", "Raw"};
    const translation_format png = {B_PNG_FORMAT, B_TRANSLATOR_BITMAP, 0.8f, 0.8f, "image/png", "PNG"};
    const translation_format jpeg = {B_JPEG_FORMAT, B_TRANSLATOR_BITMAP, 0.8f, 0.8f, "image/jpeg", "JPEG"};
    // Belongs to another group, so it must be passed over even when it comes first: {text, png}
    // gives PNG, and {text} alone gives null.
    const translation_format text = {FourCC("TEXT"), FourCC("TEXT"), 0.5f, 0.5f, "text/plain", "Text"};
    const struct {
        const char* name;
        std::vector<translation_format> formats;
        const char* listed; // null: not listed
    } cases[] = {
        {"raw first, then its own", {raw, png}, "PNG"},
        {"two of its own: the first", {jpeg, png}, "JPEG"},
        {"raw, then two of its own", {raw, png, jpeg}, "PNG"},
        {"another group before a bitmap format", {text, png}, "PNG"},
        {"only the raw format", {raw}, nullptr},
        {"no bitmap format", {text}, nullptr},
        {"no formats", {}, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // For the row without formats the count is 0 and data() may be null, so MenuFormat has to
        // return null without reading an entry.
        const translation_format* listed =
            TranslatorSavePanel::MenuFormat(row.formats.data(), int32(row.formats.size()));
        if (row.listed == nullptr) {
            EXPECT_EQ(listed, nullptr);
            continue;
        }
        ASSERT_NE(listed, nullptr);
        EXPECT_STREQ(listed->name, row.listed);
    }
}

TEST_F(SavePanelTest, MenuHasOneItemPerEncoderAndTheFirstIsMarked)
{
    const std::vector<translator_id> translators = AllTranslators();
    ASSERT_GE(translators.size(), 6u) << "PNG, JPEG, WebP, TIFF, BMP and PPM writers are installed";
    // The translators' formats, then the plot's own three.
    ASSERT_EQ(menu->CountItems(), int32(translators.size()) + 3);
    // The items follow the roster's order with no gaps, so every installed translator must have a
    // format that MenuFormat accepts. One without would shift the later items and fail the count
    // above.
    for (int32 i = 0; i < int32(translators.size()); ++i) {
        SCOPED_TRACE(i);
        TranslatorMenuItem* item = Item(i);
        ASSERT_NE(item, nullptr);
        const translation_format* formats = nullptr;
        int32 count = 0;
        // The formats are only borrowed from the roster and are not freed here, unlike the id list
        // in AllTranslators.
        ASSERT_EQ(BTranslatorRoster::Default()->GetOutputFormats(translators[size_t(i)], &formats, &count), B_OK);
        const translation_format* listed = TranslatorSavePanel::MenuFormat(formats, count);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(item->translatorId, translators[size_t(i)]);
        EXPECT_EQ(item->translatorFormat, listed->type);
        EXPECT_STREQ(item->Label(), listed->name);
        EXPECT_EQ(item->Message()->what, MSG_FORMAT_SELECTED);
        // Exactly one item starts marked, whichever translator the roster lists first.
        EXPECT_EQ(item->IsMarked(), i == 0);
    }
    const struct {
        const char* label;
        uint32 format;
    } own[] = {{"SVG image", B_SVG_FORMAT}, {"PDF document", B_PDF_FORMAT}, {"CSV table", B_CSV_FORMAT}};
    for (int32 k = 0; k < 3; ++k) {
        // The plot's own formats come after the translators: with 6 translators they are items 6,
        // 7 and 8 of 9.
        TranslatorMenuItem* item = Item(int32(translators.size()) + k);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->Label(), own[k].label);
        EXPECT_EQ(item->translatorFormat, own[k].format);
        // All three share this id in place of a translator's, so the format code alone tells them
        // apart.
        EXPECT_EQ(item->translatorId, PLOT_OWN_FORMAT);
        EXPECT_FALSE(item->IsMarked());
    }
    EXPECT_STREQ(field->MenuLabel(), Item(0)->Label());
    EXPECT_STREQ(field->Label(), "Format:");
    EXPECT_STREQ(panel->Window()->Title(), "Save Image");
}

TEST_F(SavePanelTest, ConfirmationCarriesTheChosenFormatTheDirectoryAndTheName)
{
    const struct {
        const char* name;
        uint32 chosenFormat; // 0: no choice, the first item stays marked
        const char* fileName;
    } cases[] = {
        {"no choice: the first format", 0, "first"},
        {"JPEG chosen", B_JPEG_FORMAT, "graph as jpeg"},
        {"PPM chosen", B_PPM_FORMAT, "graph.ppm"},
        {"back to PNG", B_PNG_FORMAT, "graph.png"},
    };
    // The rows share one panel and build on each other. The marked format carries over from row to
    // row, so the row without a choice must come first, while item 0 is still marked.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        receiver.received.clear();
        // The previous row's save hid the panel, so it is shown again before each save.
        panel->Show();
        ProcessEvents();
        int32 index = 0;
        if (row.chosenFormat != 0) {
            index = IndexOfFormat(row.chosenFormat);
            ASSERT_GE(index, 0);
            ChooseMenuItem(Item(index));
        }
        EXPECT_STREQ(field->MenuLabel(), Item(index)->Label());
        SaveAs(row.fileName);

        ASSERT_EQ(receiver.received.size(), 1u);
        EXPECT_EQ(receiver.received[0].what, MSG_SAVE_FILE);
        const Confirmation sent = Read(receiver.received[0]);
        EXPECT_EQ(sent.id, Item(index)->translatorId);
        // The message carries the format as an int32 while the menu item holds a uint32; the cast
        // makes both sides the same type.
        EXPECT_EQ(uint32(sent.format), Item(index)->translatorFormat);
        EXPECT_EQ(fs::path(sent.directory.Path()), directory);
        // The name arrives as typed, with no extension added: "graph as jpeg" stays so even with
        // JPEG chosen.
        EXPECT_EQ(sent.name, row.fileName);
        EXPECT_FALSE(panel->IsShowing()) << "the panel hides when done";
    }
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(SavePanelTest, ScaleIsOneTimesAtFirstAndTheChoiceHoldsForTheNextPanel)
{
    auto* scaleField = dynamic_cast<BMenuField*>(PanelView("ScaleMenuField"));
    ASSERT_NE(scaleField, nullptr);
    EXPECT_STREQ(scaleField->Label(), "Scale:");
    BMenu* scales = scaleField->Menu();
    ASSERT_EQ(scales->CountItems(), 4);
    for (int32 i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(scales->ItemAt(i)->Label()), std::to_string(i + 1) + "\u00d7");
    const struct {
        const char* name;
        int32 chosen; // 0: no choice
        int32 sent;
    } cases[] = {{"the default", 0, 1}, {"3x chosen", 3, 3}, {"kept", 0, 3}, {"4x chosen", 4, 4}};
    // Order matters here too. "3x chosen" picks item 2 and sends 3; "kept" chooses nothing and
    // must still send 3; the last row leaves 4 for the later panel below.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        receiver.received.clear();
        panel->Show();
        ProcessEvents();
        if (row.chosen != 0)
            ChooseMenuItem(scales->ItemAt(row.chosen - 1));
        EXPECT_STREQ(scaleField->MenuLabel(), scales->ItemAt(row.sent - 1)->Label());
        SaveAs("graph.png");
        ASSERT_EQ(receiver.received.size(), 1u);
        int32 scale = 0;
        EXPECT_EQ(receiver.received[0].FindInt32("scale", &scale), B_OK);
        EXPECT_EQ(scale, row.sent);
    }
    // The plot's own formats have no scale to choose; a bitmap format has again.
    for (const auto& [format, enabled] :
         {std::pair(B_SVG_FORMAT, false), std::pair(B_CSV_FORMAT, false), std::pair(B_PNG_FORMAT, true)}) {
        ChooseMenuItem(Item(IndexOfFormat(format)));
        EXPECT_EQ(scaleField->IsEnabled(), enabled) << IndexOfFormat(format);
    }
    // A panel made later starts with the scale chosen last, while the program runs.
    TranslatorSavePanel later("TranslatorSavePanel", nullptr, nullptr, 0, false, new BMessage(MSG_SAVE_FILE), nullptr,
                              false, true);
    // This panel is never shown and has no target, so the 4 can only come from a choice kept
    // outside the first panel.
    EXPECT_EQ(later.Scale(), 4);
    // The remembered scale outlives this test's panel. Left at 4, it would make a second run of
    // this test in the same process fail at its first row, which expects 1.
    ChooseMenuItem(scales->ItemAt(0));
    EXPECT_EQ(panel->Scale(), 1);
}

TEST_F(SavePanelTest, NameWithAPathSavesWhereItLeadsOnlyWhenThatDirectoryExists)
{
    fs::create_directory(directory / "older");
    const struct {
        const char* name;
        const char* typed;
        fs::path directory;
        const char* sentName;
    } cases[] = {
        {"into a subdirectory", "older/graph.png", directory / "older", "graph.png"},
        // The panel opens where the last save went.
        {"up and back", "../older/../graph.png", directory, "graph.png"},
        {"into a missing directory: as typed", "missing/graph.png", directory, "missing/graph.png"},
    };
    // Each row starts where the one before saved. The second opens in "older", so its path climbs
    // to the sample directory, enters "older" and climbs out again, ending in the sample
    // directory. In the third, "missing" does not exist, so the directory stays and the whole text
    // is sent as the name.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        receiver.received.clear();
        panel->Show();
        ProcessEvents();
        SaveAs(row.typed);
        ASSERT_EQ(receiver.received.size(), 1u);
        const Confirmation sent = Read(receiver.received[0]);
        // Paths are compared by their text, element by element, so a directory sent with ".."
        // still in it would not match.
        EXPECT_EQ(fs::path(sent.directory.Path()), row.directory);
        EXPECT_EQ(sent.name, row.sentName);
    }
}

TEST_F(SavePanelTest, ExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // panel checks for it.
    std::ofstream(directory / "graph.png") << "older graph";
    const struct {
        const char* name;
        // The position of the button to press, in the order checked below: 0 is Cancel, 1 is
        // Replace.
        int32 answer;
        bool sent;
    } cases[] = {
        {"Cancel", 0, false},
        {"Replace", 1, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        receiver.received.clear();
        // Made anew for each row, so that it answers with this row's button and its list holds
        // this row's question alone.
        AlertRecorder question(row.answer);
        panel->Show();
        ProcessEvents();
        SaveAs("graph.png");
        ASSERT_EQ(question.alerts.size(), 1u);
        EXPECT_EQ(question.alerts[0].buttons, (std::vector<std::string>{"Cancel", "Replace"}));
        EXPECT_NE(question.alerts[0].text.find("\"graph.png\" already exists"), std::string::npos);
        EXPECT_EQ(receiver.received.size(), row.sent ? 1u : 0u);
        // Cancel returns the user to the open panel with nothing sent; Replace sends the
        // confirmation and hides the panel.
        EXPECT_EQ(panel->IsShowing(), !row.sent);
    }
}

TEST_F(SavePanelTest, CancelAndTheCloseBoxHideThePanelForTheNextShow)
{
    Click(PanelView("cancel button"));
    EXPECT_FALSE(panel->IsShowing());
    panel->Show();
    ProcessEvents();
    EXPECT_TRUE(panel->IsShowing());
    RequestClose(panel->Window());
    EXPECT_FALSE(panel->IsShowing());
    // The close box must hide the window and not destroy it, as the panel needs the same window
    // for the next Show. The test stops here if it is gone.
    ASSERT_TRUE(app.HasWindow(panel->Window()));
    panel->Show();
    ProcessEvents();
    EXPECT_TRUE(panel->IsShowing());
    // Neither way of dismissing the panel may look like a save to the target.
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(SavePanelTest, SettingsTwiceLeavesOneSettingsWindowTheNewerOne)
{
    ChooseMenuItem(Item(IndexOfFormat(B_JPEG_FORMAT)));
    BView* settings = PanelView("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(ShownText(settings), "Settings...");

    Click(settings);
    const std::vector<BWindow*> first = WindowsTitled(SETTINGS_TITLE);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Frame().LeftTop(), BPoint(100, 100));
    EXPECT_FALSE(IsResizable(first[0]));
    EXPECT_FALSE(IsZoomable(first[0]));
    EXPECT_EQ(FindViews<BSlider>(first[0]).size(), 1u) << "JPEG's quality";

    Click(settings);
    // The earlier window may go away only after some more events, so the test waits for it. From
    // here on first[0] serves only to identify that window and is not dereferenced.
    WaitUntil([&] { return !app.HasWindow(first[0]); });
    const std::vector<BWindow*> second = WindowsTitled(SETTINGS_TITLE);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_FALSE(app.HasWindow(first[0])) << "the earlier settings window is gone";
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(SavePanelTest, SettingsAfterTheUserClosedTheSettingsWindowOpensANewOne)
{
    ChooseMenuItem(Item(IndexOfFormat(B_PNG_FORMAT)));
    Click(PanelView("Settings"));
    std::vector<BWindow*> open = WindowsTitled(SETTINGS_TITLE);
    ASSERT_EQ(open.size(), 1u);
    BWindow* closed = open[0];
    RequestClose(closed);
    // The window has to be really gone before the next click, since the case tested is a panel
    // whose earlier settings window was closed behind its back.
    WaitUntil([&] { return !app.HasWindow(closed); });
    ASSERT_FALSE(app.HasWindow(closed));

    Click(PanelView("Settings"));
    open = WindowsTitled(SETTINGS_TITLE);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(SavePanelTest, SettingsIsEnabledOnlyForFormatsWithOptions)
{
    const struct {
        uint32 format;
        bool options;
    } rows[] = {{B_PNG_FORMAT, true},  {B_JPEG_FORMAT, true}, {B_BMP_FORMAT, false}, {B_PPM_FORMAT, false},
                {B_SVG_FORMAT, false}, {B_PDF_FORMAT, false}, {B_CSV_FORMAT, false}};
    auto* settings = dynamic_cast<BControl*>(PanelView("Settings"));
    ASSERT_NE(settings, nullptr);
    for (const auto& row : rows) {
        const int32 index = IndexOfFormat(row.format);
        // The bitmap formats depend on which encoders are installed; the plot's own three are in
        // the menu regardless.
        if (index < 0)
            continue; // no encoder for it here
        SCOPED_TRACE(Item(index)->Label());
        ChooseMenuItem(Item(index));
        EXPECT_EQ(settings->IsEnabled(), row.options);
        // Clicked even when disabled: a format without options must open no window and raise no
        // alert.
        Click(settings);
        EXPECT_EQ(WindowsTitled(SETTINGS_TITLE).size(), row.options ? 1u : 0u);
        for (BWindow* window : WindowsTitled(SETTINGS_TITLE)) {
            // Quit needs the window locked by the caller. Closing it here lets the next row count
            // from zero; otherwise a row without options would find the window left by an earlier
            // one.
            window->Lock();
            window->Quit();
        }
        ProcessEvents();
    }
    EXPECT_TRUE(alerts.alerts.empty()) << "no \"Operation not allowed\"";
}

TEST_F(SavePanelTest, ReopensInTheFolderOfTheLastSaveWithTheNamePartSelected)
{
    fs::create_directory(directory / "older");
    panel->Show();
    ProcessEvents();
    // An absolute path leads the save into "older", which the panel must then remember as its
    // folder.
    SaveAs((directory / "older" / "graph.png").c_str());
    ASSERT_EQ(receiver.received.size(), 1u);
    panel->Show();
    ProcessEvents();
    // The name alone, not the path typed last, with the part before the extension selected.
    EXPECT_EQ(FieldText(PanelView("text view")), "graph.png");
    EXPECT_EQ(SelectedText(PanelView("text view")), "graph");
    // The save goes to the folder of the last one.
    SaveAs("density.png");
    // The list is not cleared in this test, so the second save is entry 1.
    ASSERT_EQ(receiver.received.size(), 2u);
    const Confirmation sent = Read(receiver.received[1]);
    EXPECT_EQ(fs::path(sent.directory.Path()), directory / "older");
    EXPECT_EQ(sent.name, "density.png");
}

TEST_F(SavePanelTest, FormatMenuSitsBetweenListAndNameFieldAndSettingsLeftOfCancel)
{
    // A frame is given in its parent's coordinates, so comparing these takes the views to share a
    // parent or an origin.
    const BRect list = PanelView("PoseView")->Frame();
    const BRect format = field->Frame();
    const BRect name = PanelView("text view")->Frame();
    const BRect settings = PanelView("Settings")->Frame();
    const BRect cancel = PanelView("cancel button")->Frame();
    const BRect save = PanelView("default button")->Frame();

    EXPECT_GT(format.top, list.bottom);
    EXPECT_LT(format.bottom, name.top);
    EXPECT_EQ(format.left, name.left);
    EXPECT_LT(settings.right, cancel.left);
    // With the check above, this puts the gap between the two buttons above 0 and below 20.
    EXPECT_GT(settings.right, cancel.left - 20) << "right beside Cancel";
    EXPECT_EQ(settings.top, cancel.top);
    EXPECT_EQ(settings.bottom, cancel.bottom);
    // A BRect's width is right minus left, one less than the pixels it covers, so a button 75
    // pixels wide has a Width() of 74.
    EXPECT_GE(settings.Width() + 1, 75);
    EXPECT_LT(save.bottom, cancel.top) << "Save above Cancel, beside the name field";

    // Every control lies inside the window.
    const BRect bounds = panel->Window()->Bounds();
    // Two opposite corners are enough to prove that the whole rectangle lies inside.
    for (const BRect& rect : {list, format, name, settings, cancel, save})
        EXPECT_TRUE(bounds.Contains(rect.LeftTop()) && bounds.Contains(rect.RightBottom()));
    float minWidth, maxWidth, minHeight, maxHeight;
    panel->Window()->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    EXPECT_EQ(minHeight, 250);
    EXPECT_EQ(maxWidth, 10000);
    EXPECT_EQ(maxHeight, 10000);
    EXPECT_LE(minWidth, bounds.Width() + 1);
    EXPECT_TRUE(IsResizable(panel->Window()));
}

TEST_F(SavePanelTest, ResizedPanelKeepsItsControlsInTheirPlaces)
{
    panel->Window()->ResizeTo(900, 600);
    // The controls move only once the resize has been processed; without this the old frames could
    // be read.
    ProcessEvents();
    const BRect bounds = panel->Window()->Bounds();
    EXPECT_EQ(panel->Window()->ChildAt(0)->Frame(), bounds);
    const BRect settings = PanelView("Settings")->Frame();
    const BRect cancel = PanelView("cancel button")->Frame();
    EXPECT_LT(settings.right, cancel.left);
    EXPECT_GT(settings.right, cancel.left - 20);
    // The 20 leaves room for a margin: with a right edge at 900, Cancel must end beyond 880. A
    // button that kept its old place in a narrower window would fail.
    EXPECT_GT(cancel.right, bounds.right - 20) << "Cancel follows the right edge";
    EXPECT_GT(field->Frame().top, PanelView("PoseView")->Frame().bottom);
    EXPECT_LT(field->Frame().bottom, PanelView("text view")->Frame().top);
}

} // namespace
