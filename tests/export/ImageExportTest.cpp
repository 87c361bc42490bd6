// SaveFigure, the save of the program, through real files: every format round trips, failures leave the old file.
#include "ImageExport.h"
#include "BBitmap.h"
#include "BBitmapStream.h"
#include "BFile.h"
#include "BMessage.h"
#include "BSlider.h"
#include "BTranslatorRoster.h"
#include "BView.h"
#include "BWindow.h"
#include "Entry.h"
#include "Figure.h"
#include "KitTesting.h"
#include "OutputTargets.h"
#include "PlotDevice.h"
#include "SavePanelMessages.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace KitTesting;
namespace fs = std::filesystem;

namespace {

// An alert's text is one of these two headlines, a line break, the target's path, a colon and the
// reason. The first heads refusals of a target that cannot be written as a file, such as a folder
// or a bad name; the second heads failures after the target was accepted, such as an encoder that
// gives up.
constexpr const char* CREATE_FAILED = "Could not create file.";
constexpr const char* SAVE_FAILED = "Could not save the image.";
// A plot in miniature: wide enough for a label, small enough to compare pixel by pixel.
constexpr int32 PLOT_WIDTH = 61;
constexpr int32 PLOT_HEIGHT = 41;
// WebP cannot hold an image this wide.
constexpr int32 TOO_WIDE_FOR_WEBP = 16384;
// Longer than the 255 bytes a name may have on Linux file systems.
const std::string TOO_LONG_NAME = std::string(300, 'g') + ".png";

// White, a grey box, black axes and ticks, a red marker and a line of antialiased text.
std::unique_ptr<BBitmap> MakePlotBitmap(int32 width = PLOT_WIDTH, int32 height = PLOT_HEIGHT)
{
    // BRect edges are inclusive, so a width of 61 gives a right edge of 60 and a height of 41 a
    // bottom edge of 40. The last argument makes the bitmap accept child views, without which the
    // view below could not draw into it.
    auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, float(width - 1), float(height - 1)), B_RGBA32, true);
    auto* view = new BView(bitmap->Bounds(), nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    bitmap->AddChild(view);
    // Drawing through a view of an offscreen bitmap needs the bitmap's lock, so the lock is held
    // from the first colour to the last string.
    bitmap->Lock();
    view->SetHighColor(255, 255, 255);
    view->FillRect(bitmap->Bounds());
    // The fixed coordinates below reach x 58 and y 38, so they are drawn only where they fit. A
    // smaller bitmap, such as the one of 16384 by 1 for the WebP failure, stays plain white.
    if (width >= PLOT_WIDTH && height >= PLOT_HEIGHT) {
        view->SetHighColor(213, 213, 213);
        view->FillRect(BRect(2, 2, 58, 38));
        view->SetHighColor(0, 0, 0);
        view->StrokeLine(BPoint(8, 34), BPoint(56, 34));
        view->StrokeLine(BPoint(8, 34), BPoint(8, 4));
        // Ticks stand at x 12, 20, 28, 36, 44 and 52; the next, 60, lies beyond the axis end at
        // 56.
        for (int x = 12; x <= 56; x += 8)
            view->StrokeLine(BPoint(float(x), 34), BPoint(float(x), 32));
        view->StrokeLine(BPoint(8, 30), BPoint(50, 8));
        view->SetHighColor(220, 30, 30);
        view->FillRect(BRect(40, 12, 43, 15));
        view->SetHighColor(0, 0, 160);
        view->DrawString("Fe 26", BPoint(12, 20));
    }
    bitmap->Unlock();
    return bitmap;
}

// A figure that draws a bitmap's pixels, so that a save can be compared pixel by pixel with
// a picture that holds text, fills and every colour a test needs.
class BitmapFigure : public Figure {
public:
    // Only a reference is kept, so the bitmap must outlive the figure. The tests build the figure
    // as a temporary inside the SaveFigure call, which ends before the bitmap goes.
    explicit BitmapFigure(const BBitmap& bitmap) : bitmap(bitmap) {}
    DeviceGeometry Geometry() const override
    {
        // IntegerWidth is the right edge minus the left, one less than the number of pixels: the
        // plot of 61 by 41 reports 60 and 40. A mistake of one here would show as a wrong Bounds
        // in the decoded file.
        return {bitmap.Bounds().IntegerWidth(), bitmap.Bounds().IntegerHeight(), PLOT_VIEW_PIXELS_PER_MM};
    }
    void Draw(PlotDevice& device, double) const override
    {
        // Both loops include their end because the bounds are inclusive. Each pixel becomes a
        // filled rectangle with equal corners, which covers just that pixel, so the saved image
        // can match the bitmap exactly. The second parameter is left unnamed because the pixels do
        // not depend on it.
        for (int32 y = 0; y <= bitmap.Bounds().IntegerHeight(); ++y) {
            for (int32 x = 0; x <= bitmap.Bounds().IntegerWidth(); ++x) {
                device.SetColor(bitmap.ColorAt(x, y));
                device.FillRect(x, y, x, y);
            }
        }
    }
    std::string CsvRows() const override { return ""; }

private:
    const BBitmap& bitmap;
};

// Builds the request that SaveFigure reads. The id travels as raw bytes, and the tests of
// malformed messages show that its type and size both count. The name is added as given, so a test
// can pass an empty one or one with a path. No scale is set, which reads as 1.
BMessage SaveMessage(translator_id id, uint32 format, const std::string& directory, const char* name)
{
    BMessage message(MSG_SAVE_FILE);
    message.AddData("translator_id", B_RAW_TYPE, &id, sizeof id);
    message.AddInt32("translator_format", int32(format));
    const entry_ref ref(directory.c_str());
    message.AddRef("directory", &ref);
    message.AddString("name", name);
    return message;
}

// A file that cannot be opened gives an empty string and no error, so two unreadable files would
// compare equal. A test that uses one file as the reference for others should check that it is not
// empty.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An existing file is truncated and keeps its mode. The stream is a temporary that closes at the
// end of the statement, so the bytes are in the file before the caller's next step.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Lists names of one level only, folders and dot files included. A temporary file left behind by a
// save therefore makes a comparison with the expected set fail, whatever it is called.
std::set<std::string> EntriesOf(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// The alerts so far were exactly one refusal with this text, as every refusal looks.
void ExpectOneRefusal(const AlertRecorder& recorder, const std::string& text)
{
    // The assertion protects the access to alerts[0] below. It returns from this helper only, so
    // the calling test goes on with its remaining checks.
    ASSERT_EQ(recorder.alerts.size(), 1u) << "expected the alert \"" << text << "\"";
    const AlertRecord& alert = recorder.alerts[0];
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.text, text);
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(alert.width, B_WIDTH_AS_USUAL);
    EXPECT_EQ(alert.type, B_INFO_ALERT);
}

// Pixels that differ between two bitmaps of the same size, and the largest channel difference.
struct Difference {
    int differing = 0;
    int largest = 0;
    // The average runs over all four channels of all pixels, alpha included. For the plot that is
    // 61 * 41 * 4 = 10004 values, so a single channel off by 40 gives a mean of about 0.004.
    double mean = 0;
};

// Walks the size of the expected bitmap only and does not notice that the actual one is larger.
// Where the size is in question, compare the Bounds first.
Difference Compare(const BBitmap& expected, const BBitmap& actual)
{
    Difference difference;
    const int32 width = expected.Bounds().IntegerWidth() + 1;
    const int32 height = expected.Bounds().IntegerHeight() + 1;
    double total = 0;
    for (int32 y = 0; y < height; ++y) {
        for (int32 x = 0; x < width; ++x) {
            const rgb_color a = expected.ColorAt(x, y);
            const rgb_color b = actual.ColorAt(x, y);
            // The channels are unsigned bytes that are promoted to int before the subtraction, so
            // 10 - 200 is -190 and not a wrapped byte, and abs gives 190.
            const int channels[] = {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                                    std::abs(a.alpha - b.alpha)};
            int worst = 0;
            for (int channel : channels) {
                worst = std::max(worst, channel);
                total += channel;
            }
            // Adds 1 for a pixel with a difference in at least one channel, however many of its
            // channels differ.
            difference.differing += worst != 0;
            difference.largest = std::max(difference.largest, worst);
        }
    }
    difference.mean = total / (double(width) * height * 4);
    return difference;
}

// The test framework builds a new fixture for each test, so each starts with its own folder, a
// freshly drawn plot and no alerts. The folder is declared before the path because members are
// initialised in that order. Tests that expect one alert per case make their own recorder inside
// the loop, so that the count starts at zero again.
class ImageExportTest : public testing::Test {
protected:
    const TemporaryDirectory folder{"export"};
    const fs::path directory = folder.Path();
    std::unique_ptr<BBitmap> plot = MakePlotBitmap();
    AlertRecorder alerts;
};

TEST_F(ImageExportTest, LosslessFormatsDecodeToExactlyTheBitmap)
{
    const struct {
        const char* name;
        uint32 format;
        const char* fileName;
        const char* detected;
    } cases[] = {
        {"PNG", B_PNG_FORMAT, "plot.png", "png"},
        {"BMP", B_BMP_FORMAT, "plot.bmp", "bmp"},
        {"PPM", B_PPM_FORMAT, "plot.ppm", "ppm"},
        {"TIFF", B_TIFF_FORMAT, "plot.tiff", "tiff"},
    };
    // The pointer shows whether the plot is still the same object after the saves. The second
    // bitmap comes from the same drawing calls and serves as an untouched copy, since comparing
    // the plot with itself would prove nothing.
    const BBitmap* before = plot.get();
    const std::unique_ptr<BBitmap> original = MakePlotBitmap();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const translator_id id = TranslatorWriting(row.format);
        ASSERT_NE(id, 0u) << "no translator writes " << row.name;
        BMessage message = SaveMessage(id, row.format, directory, row.fileName);
        SaveFigure(BitmapFigure(*plot), &message);

        EXPECT_TRUE(alerts.alerts.empty());
        const fs::path file = directory / row.fileName;
        EXPECT_EQ(ImageFileFormat(file), row.detected);
        const std::unique_ptr<BBitmap> decoded = ReadImageFile(file);
        ASSERT_NE(decoded, nullptr) << "cannot decode " << file;
        ASSERT_EQ(decoded->Bounds(), plot->Bounds());
        const Difference difference = Compare(*plot, *decoded);
        EXPECT_EQ(difference.differing, 0) << "largest channel difference " << difference.largest;
    }
    // The view's bitmap is the same object with the same pixels afterwards.
    EXPECT_EQ(plot.get(), before);
    EXPECT_EQ(Compare(*original, *plot).differing, 0);
    // The four files must be the only entries, so this also shows that no save left a temporary
    // file behind.
    EXPECT_EQ(EntriesOf(directory), (std::set<std::string>{"plot.png", "plot.bmp", "plot.ppm", "plot.tiff"}));
}

TEST_F(ImageExportTest, LossyFormatsDecodeToTheSizeAndCloseColours)
{
    // A lossy encoder changes pixels by design, most near edges and text: only the size and
    // the closeness of the colours say whether the image is the plot.
    const struct {
        const char* name;
        uint32 format;
        const char* detected;
    } cases[] = {
        {"JPEG", B_JPEG_FORMAT, "jpeg"},
        {"WebP", B_WEBP_FORMAT, "webp"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const translator_id id = TranslatorWriting(row.format);
        ASSERT_NE(id, 0u) << "no translator writes " << row.name;
        // The file name here is just the row's name, without an extension, so the format of the
        // result can only follow from the translator and format in the message.
        BMessage message = SaveMessage(id, row.format, directory, row.name);
        SaveFigure(BitmapFigure(*plot), &message);

        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_EQ(ImageFileFormat(directory / row.name), row.detected);
        const std::unique_ptr<BBitmap> decoded = ReadImageFile(directory / row.name);
        ASSERT_NE(decoded, nullptr);
        ASSERT_EQ(decoded->Bounds(), plot->Bounds());
        const Difference difference = Compare(*plot, *decoded);
        // Both size and colours are needed: a blank image of the right size would pass the check
        // of Bounds alone. The limit is on the average channel, so a few strong errors around the
        // text do not fail the test.
        EXPECT_LT(difference.mean, 4.0);
        // Far from every line the background stays white.
        const rgb_color corner = decoded->ColorAt(0, PLOT_HEIGHT - 1);
        EXPECT_GE(std::min({corner.red, corner.green, corner.blue}), 245);
    }
}

// Calls the roster directly instead of SaveFigure, because the compression setting travels in the
// extension message of Translate, which a save request built by SaveMessage does not carry.
TEST_F(ImageExportTest, CompressionSettingsShrinkLosslessFilesAndKeepThePixels)
{
    const struct {
        const char* name;
        uint32 format;
        int32 none;
        int32 most;
    } cases[] = {
        {"PNG zlib levels", B_PNG_FORMAT, 0, 9},
        {"TIFF without and with LZW", B_TIFF_FORMAT, 0, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        off_t sizes[2] = {0, 0};
        const int32 settings[2] = {row.none, row.most};
        for (int i = 0; i < 2; ++i) {
            const fs::path path = directory / ("level-" + std::to_string(settings[i]));
            // Both rows write a file named level-0, so the erase flag matters: without it the TIFF
            // could keep the tail of a longer PNG, and its size would be wrong.
            BFile file(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
            ASSERT_EQ(file.InitCheck(), B_OK);
            BMessage extension;
            extension.AddInt32("compression", settings[i]);
            // The stream owns the bitmap it is given until DetachBitmap. The unique_ptr has to let
            // go first, or both would delete the same object.
            BBitmap* bitmap = plot.release();
            BBitmapStream stream(bitmap);
            // A failed translation is recorded without leaving the loop, so the bitmap is still
            // detached and handed back to the plot below.
            EXPECT_EQ(BTranslatorRoster::Default()->Translate(TranslatorWriting(row.format), &stream, &extension, &file,
                                                              row.format),
                      B_OK);
            // Takes the bitmap back before the stream is destroyed, since its destructor would
            // delete it. The plot is needed again for the comparison below and for the next round.
            stream.DetachBitmap(&bitmap);
            plot.reset(bitmap);
            ASSERT_EQ(file.GetSize(&sizes[i]), B_OK);
            const std::unique_ptr<BBitmap> decoded = ReadImageFile(path);
            ASSERT_NE(decoded, nullptr);
            EXPECT_EQ(Compare(*plot, *decoded).differing, 0);
        }
        // Uncompressed, every pixel takes three bytes at least; one in a PNG of few colours,
        // which is written as a palette image.
        const off_t bytesPerPixel = row.format == B_PNG_FORMAT ? 1 : 3;
        // The plot has 61 * 41 = 2501 pixels, so the uncompressed PNG must have at least 2501
        // bytes and the TIFF at least 7503. The compressed file must then be smaller than a
        // quarter of the uncompressed one.
        EXPECT_GE(sizes[0], off_t(PLOT_WIDTH) * PLOT_HEIGHT * bytesPerPixel);
        EXPECT_LT(sizes[1] * 4, sizes[0]);
    }
}

TEST_F(ImageExportTest, PngOfFewColoursIsAPaletteImageOfExactlyThosePixels)
{
    // 257 colours: one more than a palette holds.
    std::unique_ptr<BBitmap> many = MakePlotBitmap();
    auto* bits = static_cast<uint32*>(many->Bits());
    // Below 256 the low byte is i itself, so these colours all differ. At 256 the product is
    // 0x01010100, which gives 0xff810100 and differs from the 0xff800000 of i = 0, the only other
    // one with a low byte of 0. The 257 pixels fill the first four rows of 61 and 13 pixels of the
    // fifth.
    for (uint32 i = 0; i <= 256; ++i)
        bits[i] = 0xff000000u | ((i * 0x010101u) ^ 0x00800000u);
    const struct {
        const char* name;
        BBitmap* bitmap;
        uint8 colourType; // of the PNG header: 3 palette, 2 truecolour
    } cases[] = {{"the plot's few colours", plot.get(), 3}, {"257 colours", many.get(), 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "graph.png");
        SaveFigure(BitmapFigure(*row.bitmap), &message);
        const std::string bytes = ReadBytes(directory / "graph.png");
        // The colour type is at offset 25 of a PNG: 8 bytes of signature, 4 of chunk length, 4 of
        // chunk type, 4 each of width and height, and 1 of bit depth come before it. The assertion
        // keeps that access inside the string.
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(uint8(bytes[25]), row.colourType);
        const std::unique_ptr<BBitmap> decoded = ReadImageFile(directory / "graph.png");
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(Compare(*row.bitmap, *decoded).differing, 0);
    }
}

// The save request has no field for quality. The slider changes a setting that the translator
// keeps, and the next save picks it up from there, so the test compares files written before and
// after moving the slider.
TEST_F(ImageExportTest, JpegQualityChosenInTheSettingsViewChangesTheFile)
{
    const translator_id jpeg = TranslatorWriting(B_JPEG_FORMAT);
    ASSERT_NE(jpeg, 0u);
    BMessage message = SaveMessage(jpeg, B_JPEG_FORMAT, directory, "default.jpg");
    SaveFigure(BitmapFigure(*plot), &message);

    BRect extent(0, 0, 239, 239);
    BView* view = nullptr;
    ASSERT_EQ(BTranslatorRoster::Default()->MakeConfigurationView(jpeg, nullptr, &view, &extent), B_OK);
    auto* window = new BWindow(extent, "Translator Settings", B_TITLED_WINDOW, B_NOT_RESIZABLE);
    window->AddChild(view);
    window->Show();
    ProcessEvents();
    const std::vector<BSlider*> sliders = FindViews<BSlider>(window);
    ASSERT_EQ(sliders.size(), 1u);
    BSlider* quality = sliders[0];
    // Kept so that the end of the test can prove that the quality is back where it was. The
    // setting outlives a single save, and a changed one would reach later JPEG saves of the same
    // process.
    const int32 chosenBefore = quality->Value();
    PressNavigationKey(quality, NavigationKey::Home);
    ASSERT_EQ(quality->Value(), 0);

    message = SaveMessage(jpeg, B_JPEG_FORMAT, directory, "lowest.jpg");
    SaveFigure(BitmapFigure(*plot), &message);
    const std::string chosen = ReadBytes(directory / "default.jpg");
    const std::string lowest = ReadBytes(directory / "lowest.jpg");
    EXPECT_LT(lowest.size(), chosen.size());
    EXPECT_NE(lowest, chosen);
    EXPECT_TRUE(alerts.alerts.empty());

    // Back to the quality this test found, as a user would set it: the top, then one page down.
    PressNavigationKey(quality, NavigationKey::End);
    PressNavigationKey(quality, NavigationKey::PageDown);
    EXPECT_EQ(quality->Value(), chosenBefore);
    message = SaveMessage(jpeg, B_JPEG_FORMAT, directory, "again.jpg");
    SaveFigure(BitmapFigure(*plot), &message);
    // Equal bytes, not just an equal slider value, show that the restored setting really reached
    // the encoder. This relies on the encoder giving the same output for the same input.
    EXPECT_EQ(ReadBytes(directory / "again.jpg"), chosen);
    delete window;
}

TEST_F(ImageExportTest, SavingOverAnExistingFileReplacesItAndKeepsItsPermissions)
{
    const fs::path target = directory / "graph.png";
    WriteBytes(target, "an older graph, not a PNG at all");
    // Under the common umask of 022 a new file would get 0644, so 0640 can tell kept permissions
    // from default ones.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "graph.png");
    SaveFigure(BitmapFigure(*plot), &message);

    EXPECT_TRUE(alerts.alerts.empty());
    const std::unique_ptr<BBitmap> decoded = ReadImageFile(target);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(Compare(*plot, *decoded).differing, 0);
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mask drops the file type from the mode and keeps the permission bits along with setuid,
    // setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesOf(directory), std::set<std::string>{"graph.png"});
}

TEST_F(ImageExportTest, SavingOverASymbolicLinkReplacesTheFileItPointsTo)
{
    fs::create_directory(directory / "sub");
    const fs::path real = directory / "sub" / "real.png";
    WriteBytes(real, "an older graph");
    ASSERT_EQ(chmod(real.c_str(), 0604), 0);
    // The link's target is relative and is resolved from the folder that holds the link. Reading
    // the same text back after the save shows that the link itself was left alone while the file
    // behind it changed.
    fs::create_symlink("sub/real.png", directory / "graph.png");
    BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "graph.png");
    SaveFigure(BitmapFigure(*plot), &message);

    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(fs::is_symlink(directory / "graph.png"));
    EXPECT_EQ(fs::read_symlink(directory / "graph.png"), "sub/real.png");
    const std::unique_ptr<BBitmap> decoded = ReadImageFile(real);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(Compare(*plot, *decoded).differing, 0);
    struct stat info;
    ASSERT_EQ(stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    // A temporary file forgotten beside the real file, rather than beside the link, would show up
    // here.
    EXPECT_EQ(EntriesOf(directory / "sub"), std::set<std::string>{"real.png"});
}

TEST_F(ImageExportTest, OnlyARegularFileIsReplacedDevicesAndFifosAreWrittenInPlace)
{
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    BMessage first = SaveMessage(png, B_PNG_FORMAT, directory, "reference.png");
    SaveFigure(BitmapFigure(*plot), &first);
    // The bytes of an ordinary save are what the other targets must receive. They must not be
    // empty, or a target that received nothing would pass as equal.
    const std::string reference = ReadBytes(directory / "reference.png");
    ASSERT_FALSE(reference.empty());
    for (const TargetCase& row : TARGET_CASES) {
        SCOPED_TRACE(row.name);
        const fs::path scratch = directory / std::to_string(int(row.target));
        fs::create_directory(scratch);
        OutputTargets targets(scratch);
        const std::optional<fs::path> target = targets.Make(row.target);
        if (!target) {
            std::printf("[  SKIPPED ] %s: this machine cannot make one (device nodes need root)\n", row.name);
            continue;
        }
        // Taken after the target was made, so the later comparison finds only what the save itself
        // added or removed.
        const std::set<std::string> before = EntriesOf(scratch);
        AlertRecorder recorder;
        BMessage message = SaveMessage(png, B_PNG_FORMAT, target->parent_path(), target->filename().c_str());
        SaveFigure(BitmapFigure(*plot), &message);
        targets.ReleaseFifo();
        if (row.refusal == nullptr)
            EXPECT_TRUE(recorder.alerts.empty());
        else
            ExpectOneRefusal(recorder, std::string(CREATE_FAILED) + "\n" + target->string() + ": " + row.refusal);
        EXPECT_EQ(KindAt(*target), row.kindAfter);
        EXPECT_EQ(EntriesOf(scratch), before) << "nothing new beside the target";
        if (row.readBack) {
            // Comparing inside EXPECT_TRUE keeps a failure message short; EXPECT_EQ would print
            // the bytes of both images.
            EXPECT_TRUE(targets.Received(row.target, *target) == reference) << "the whole image arrived";
        }
    }
}

// The window cannot take input while it saves, so a FIFO that nobody reads from is refused
// at once, where the command line waits for a reader as "cat > fifo" would.
TEST_F(ImageExportTest, AFifoWithoutAReaderIsRefusedAtOnce)
{
    const fs::path fifo = directory / "nobody-reads.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    AlertRecorder recorder;
    BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "nobody-reads.png");
    SaveFigure(BitmapFigure(*plot), &message);
    // The headline is that of a failed save and not of a failed creation: the FIFO is an
    // acceptable target, and only the absence of a reader stops the writing.
    ExpectOneRefusal(recorder, std::string(SAVE_FAILED) + "\n" + fifo.string() + ": no program is reading from it");
    EXPECT_EQ(KindAt(fifo), "FIFO");
    EXPECT_EQ(EntriesOf(directory), std::set<std::string>{"nobody-reads.png"});
}

// A set whose last rename fails puts the files renamed before it back as they were: the
// replaced one holds its old bytes again, the new one is gone, nothing is left beside them.
TEST_F(ImageExportTest, ASetIsPutInPlaceWholeOrNotAtAll)
{
    WriteBytes(directory / "a.png", "the older a");
    // Makes a writer for PendingSaves. It holds only the pointer, which stays valid because the
    // callers pass string literals. The inner call uses the overload that writes to a BPositionIO,
    // not the helper above that takes a path.
    const auto write = [](const char* bytes) {
        return [bytes](BPositionIO* out) { return WriteBytes(out, std::string(bytes)); };
    };
    {
        // The block ends before the folder is checked, so the checks see the state after the
        // destructor has run as well.
        PendingSaves saves;
        for (const char* name : {"a.png", "b.png", "c.png"})
            ASSERT_EQ(saves.Add(ClassifyTarget(directory, name), write("new")).outcome, SaveOutcome::Saved);
        EXPECT_EQ(EntriesOf(directory).size(), 4u) << "three files beside, the old one in place";
        // What stands at the last target changes after the check: its rename fails.
        fs::create_directory(directory / "c.png");
        // The targets a.png and b.png can be renamed into place, but c.png is a folder by now, and
        // a file cannot be renamed over a folder. The result must name that path, and the first
        // two must be undone.
        const SaveResult result = saves.Commit();
        EXPECT_EQ(result.outcome, SaveOutcome::CannotWrite);
        EXPECT_EQ(result.path, (directory / "c.png").string());
        EXPECT_EQ(result.reason, "Is a directory");
    }
    EXPECT_EQ(ReadBytes(directory / "a.png"), "the older a");
    EXPECT_EQ(EntriesOf(directory), (std::set<std::string>{"a.png", "c.png"}));
    fs::remove(directory / "c.png");
    {
        PendingSaves saves;
        for (const char* name : {"a.png", "b.png"})
            ASSERT_EQ(saves.Add(ClassifyTarget(directory, name), write("new")).outcome, SaveOutcome::Saved);
        EXPECT_EQ(saves.Commit().outcome, SaveOutcome::Saved);
    }
    EXPECT_EQ(ReadBytes(directory / "a.png"), "new");
    EXPECT_EQ(ReadBytes(directory / "b.png"), "new");
    EXPECT_EQ(EntriesOf(directory), (std::set<std::string>{"a.png", "b.png"}));
}

TEST_F(ImageExportTest, NewFileGetsNoMorePermissionsThanTheUmaskAllows)
{
    // A new file asks for 0666, and 0666 without the bits of 027 is 0640. The umask belongs to the
    // whole process, so it is put back right after the save, before an assertion could leave the
    // test.
    const mode_t previous = umask(027);
    BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "new.png");
    SaveFigure(BitmapFigure(*plot), &message);
    umask(previous);
    struct stat info;
    ASSERT_EQ(stat((directory / "new.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ImageExportTest, FileThatCannotBeCreatedIsRefusedAndNothingIsWritten)
{
    WriteBytes(directory / "notes.txt", "a regular file");
    fs::create_directory(directory / "sub");
    const fs::path readOnly = directory / "read-only";
    fs::create_directory(readOnly);
    // Mode 0500 lets the owner list and enter the folder but not create files in it. Root is not
    // held back by it, so the case is added below only for other users.
    chmod(readOnly.c_str(), 0500);
    const std::set<std::string> before = EntriesOf(directory);
    struct Case {
        const char* name;
        fs::path directory;
        const char* fileName;
        const char* reason; // as the alert gives it after the file's path
    };
    constexpr const char* NOT_A_NAME = "it is not a plain file name";
    std::vector<Case> cases = {
        // Real failures even for root: no directory is there, or the file system takes no files.
        {"directory below a regular file", directory / "notes.txt" / "graphs", "graph.png", "Not a directory"},
        {"directory that does not exist", directory / "missing", "graph.png", "No such file or directory"},
        {"file system that holds no files", "/proc", "graph.png", "No such file or directory"},
        // Names that are not a file in the chosen directory.
        {"name with a path", directory, "sub/graph.png", NOT_A_NAME},
        {"name leaving the directory", directory, "../graph.png", NOT_A_NAME},
        {"name of the directory itself", directory, ".", NOT_A_NAME},
        {"name of the parent", directory, "..", NOT_A_NAME},
        {"empty name", directory, "", NOT_A_NAME},
        {"name of a directory", directory, "sub", "it is a folder"},
        {"name longer than the file system allows", directory, TOO_LONG_NAME.c_str(), "File name too long"},
    };
    // Permissions stop everyone but root.
    if (geteuid() != 0)
        cases.push_back({"directory without write permission", readOnly, "graph.png", "Permission denied"});

    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        AlertRecorder recorder;
        BMessage message = SaveMessage(png, B_PNG_FORMAT, row.directory, row.fileName);
        SaveFigure(BitmapFigure(*plot), &message);
        // The expected path is joined as plain text because the alert shows the name as it was
        // requested: "../graph.png" stays after the folder and is not resolved.
        ExpectOneRefusal(recorder, std::string(CREATE_FAILED) + "\n" + row.directory.string() + "/" + row.fileName +
                                       ": " + row.reason);
        EXPECT_EQ(EntriesOf(directory), before);
        EXPECT_TRUE(fs::is_empty(directory / "sub"));
        // This is where "../graph.png" would have landed, outside the folder that the check of
        // entries covers.
        EXPECT_FALSE(fs::exists(directory.parent_path() / "graph.png"));
    }
    chmod(readOnly.c_str(), 0700);
}

TEST_F(ImageExportTest, FailedEncodingLeavesTheOldFileAsItWasAndNoTemporaryFile)
{
    const std::string oldBytes = "the graph saved last week\n";
    // One row is enough, since the width alone makes the WebP writer refuse. The bitmap is
    // therefore wide but small in memory.
    const std::unique_ptr<BBitmap> tooWide = MakePlotBitmap(TOO_WIDE_FOR_WEBP, 1);
    const struct {
        const char* name;
        translator_id id;
        uint32 format;
        BBitmap* bitmap;
        const char* reason;
    } cases[] = {
        {"translator that does not exist", 0xdeadbeef, B_PNG_FORMAT, plot.get(), "No translator found"},
        {"format the translator does not write", TranslatorWriting(B_PNG_FORMAT), B_JPEG_FORMAT, plot.get(),
         "No translator found"},
        {"bitmap that the WebP writer refuses", TranslatorWriting(B_WEBP_FORMAT), B_WEBP_FORMAT, tooWide.get(),
         "General system error"},
    };
    const fs::path target = directory / "graph.img";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The old bytes are written again for each case, so a case that damaged the file cannot
        // spoil the next one.
        WriteBytes(target, oldBytes);
        AlertRecorder recorder;
        BMessage message = SaveMessage(row.id, row.format, directory, "graph.img");
        SaveFigure(BitmapFigure(*row.bitmap), &message);
        ExpectOneRefusal(recorder, std::string(SAVE_FAILED) + "\n" + target.string() + ": " + row.reason);
        EXPECT_EQ(ReadBytes(target), oldBytes);
        EXPECT_EQ(EntriesOf(directory), std::set<std::string>{"graph.img"});
    }
}

TEST_F(ImageExportTest, MessageMissingAFieldSavesNothingAndSaysSo)
{
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    const struct {
        const char* name;
        const char* removed;
    } cases[] = {
        {"no translator id", "translator_id"},
        {"no format", "translator_format"},
        {"no directory", "directory"},
        {"no name", "name"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        BMessage message = SaveMessage(png, B_PNG_FORMAT, directory, "graph.png");
        message.RemoveName(row.removed);
        SaveFigure(BitmapFigure(*plot), &message);
    }
    {
        SCOPED_TRACE("translator id of two bytes");
        BMessage message = SaveMessage(png, B_PNG_FORMAT, directory, "graph.png");
        message.RemoveName("translator_id");
        // The type is the raw one that is expected, but two bytes are too few for a translator_id,
        // so the size alone must lead to the refusal.
        const uint16 shortId = 1;
        message.AddData("translator_id", B_RAW_TYPE, &shortId, sizeof shortId);
        SaveFigure(BitmapFigure(*plot), &message);
    }
    {
        SCOPED_TRACE("translator id as an int32");
        BMessage message = SaveMessage(png, B_PNG_FORMAT, directory, "graph.png");
        message.RemoveName("translator_id");
        // Here the value is the right one and only the type code differs from the raw data that
        // the reader expects.
        message.AddInt32("translator_id", int32(png));
        SaveFigure(BitmapFigure(*plot), &message);
    }
    // Six requests, each refused with the one alert.
    ASSERT_EQ(alerts.alerts.size(), 6u);
    for (const AlertRecord& alert : alerts.alerts)
        EXPECT_EQ(alert.text,
                  std::string(SAVE_FAILED) + "\nThe save request did not say which file and format to write.");
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(ImageExportTest, RequestedScaleIsKeptWithinOneToTheLargest)
{
    const struct {
        const char* name;
        int32 sent; // 0: no scale field
        int32 read;
    } cases[] = {
        {"no scale", 0, 1},
        {"below one", -3, 1},
        {"one", 1, 1},
        {"three", 3, 3},
        {"the largest", LARGEST_SCALE, LARGEST_SCALE},
        {"above the largest", 9, LARGEST_SCALE},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        BMessage message = SaveMessage(TranslatorWriting(B_PNG_FORMAT), B_PNG_FORMAT, directory, "graph.png");
        message.RemoveName(SCALE_FIELD);
        if (row.sent != 0)
            message.AddInt32(SCALE_FIELD, row.sent);
        SaveRequest request;
        // A scale outside the range is not an error: the request is still read successfully and
        // the value is moved to the nearest limit, -3 to 1 and 9 to LARGEST_SCALE. A missing field
        // counts as 1.
        ASSERT_TRUE(ReadSaveRequest(&message, &request));
        EXPECT_EQ(request.scale, row.read);
    }
}

} // namespace
