// ImageExport: the save panel's requests carried out, with alerts, and the toolkit's
// translators for the bitmap formats of the export table.
#include "ImageExport.h"

#include "BAlert.h"
#include "BBitmap.h"
#include "BBitmapStream.h"
#include "BMallocIO.h"
#include "BMessage.h"
#include "BTranslatorRoster.h"
#include "BitmapDevice.h"
#include "Figure.h"
#include "SavePanelMessages.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* REQUEST_REFUSED =
    TRANSLATE_MARK("ImageExport", "The save request did not say which file and format to write.");

status_t DrawAndEncode(const Figure& figure, translator_id translator, uint32 type, int32 scale, BPositionIO* out)
{
    const DeviceGeometry geometry = figure.Geometry();
    BitmapDevice surface(
        BRect(0, 0, float(SurfaceWidth(geometry, scale) - 1), float(SurfaceHeight(geometry, scale) - 1)),
        LineWidthAt(scale));
    figure.Draw(surface, scale);
    return EncodeBitmap(surface.Bitmap(), translator, type, out);
}

const TranslatorWriters TOOLKIT_TRANSLATORS = {TranslatorWriting, DrawAndEncode};

// Wherever this part of the program is linked or loaded, the export table uses its translators.
[[maybe_unused]] const bool translatorsInstalled = (InstallTranslatorWriters(&TOOLKIT_TRANSLATORS), true);

} // namespace

const TranslatorWriters* ToolkitTranslators() { return &TOOLKIT_TRANSLATORS; }

void SaveWithAlerts(const SaveRequest& request, const WriteFunction& write)
{
    // The window takes no input while it saves, so it never waits on a FIFO for a reader.
    const SaveResult result = SaveBeside(request.directory.Path(), request.name, write, FifoReader::MustBeThere);
    if (result.outcome != SaveOutcome::Saved)
        ShowInfoAlert(SaveAlertText(result).c_str());
}

void ShowRefusedRequestAlert()
{
    ShowInfoAlert(
        (std::string(Translate("ImageExport", SAVE_FAILED_TEXT)) + "\n" + Translate("ImageExport", REQUEST_REFUSED))
            .c_str());
}

translator_id TranslatorWriting(uint32 format)
{
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    translator_id* list = nullptr;
    int32 count = 0;
    translator_id found = PLOT_OWN_FORMAT;
    if (roster->GetAllTranslators(&list, &count) == B_OK) {
        for (int32 i = 0; i < count && found == PLOT_OWN_FORMAT; ++i) {
            const translation_format* formats = nullptr;
            int32 formatCount = 0;
            if (roster->GetOutputFormats(list[i], &formats, &formatCount) != B_OK)
                continue;
            for (int32 k = 0; k < formatCount; ++k) {
                if (formats[k].type == format)
                    found = list[i];
            }
        }
    }
    delete[] list;
    return found;
}

bool ReadSaveRequest(const BMessage* message, SaveRequest* request)
{
    const void* idData = nullptr;
    ssize_t idSize = 0;
    int32 format = 0;
    const char* name = nullptr;
    if (message == nullptr || message->FindData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &idData, &idSize) != B_OK ||
        idSize < ssize_t(sizeof(translator_id)) || message->FindInt32(TRANSLATOR_FORMAT_FIELD, &format) != B_OK ||
        message->FindRef("directory", &request->directory) != B_OK || message->FindString("name", &name) != B_OK)
        return false;
    std::memcpy(&request->translator, idData, sizeof request->translator);
    request->format = uint32(format);
    request->name = name;
    int32 scale = 1;
    message->FindInt32(SCALE_FIELD, &scale);
    request->scale = std::clamp(scale, int32(1), LARGEST_SCALE);
    return true;
}

status_t EncodeBitmap(BBitmap* bitmap, translator_id id, uint32 format, BPositionIO* out)
{
    BBitmapStream stream(bitmap);
    const status_t status = BTranslatorRoster::Default()->Translate(id, &stream, nullptr, out, format);
    // The stream gives the bitmap back, so that the stream's end leaves it to its owner.
    BBitmap* detached = nullptr;
    stream.DetachBitmap(&detached);
    return status;
}

void SaveFigure(const Figure& figure, const BMessage* message)
{
    SaveRequest request;
    if (!ReadSaveRequest(message, &request)) {
        ShowRefusedRequestAlert();
        return;
    }
    // Without its font the plot is a frame without points or labels; a table needs none.
    if (const std::string fault = figure.DrawFault(); !fault.empty() && request.format != B_CSV_FORMAT) {
        ShowInfoAlert((std::string(Translate("ImageExport", SAVE_FAILED_TEXT)) + "\n" + fault).c_str());
        return;
    }
    SaveWithAlerts(request, [&](BPositionIO* out) {
        return WriteFigure(figure, request.format, request.translator, request.scale, out);
    });
}
