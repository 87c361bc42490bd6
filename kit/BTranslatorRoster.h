// BTranslatorRoster: the installed translators, which encode bitmaps into image formats.
#pragma once

#include "Rect.h"
#include "TranslationDefs.h"

#include <memory>
#include <vector>

class BMessage;
class BPositionIO;
class BView;

class BTranslatorRoster {
public:
    // The roster of every translator that the toolkit's image writers make available.
    static BTranslatorRoster* Default();
    ~BTranslatorRoster();
    BTranslatorRoster(const BTranslatorRoster&) = delete;
    BTranslatorRoster& operator=(const BTranslatorRoster&) = delete;

    // A new[] list of the translators' ids, in the roster's order; the caller delete[]s it.
    status_t GetAllTranslators(translator_id** outList, int32* outCount) const;
    // The formats the translator writes: the raw bitmap format first, then its own format.
    // The list belongs to the roster.
    status_t GetOutputFormats(translator_id id, const translation_format** outFormats, int32* outCount) const;

    // A new view with the translator's options, sized within outExtent's width; outExtent
    // becomes the view's bounds. What the view sets applies to the translator's next
    // encodings. B_NOT_ALLOWED for a translator without options.
    // Whether the translator has options of its own, that is a configuration view.
    bool HasConfiguration(translator_id id) const;
    status_t MakeConfigurationView(translator_id id, BMessage* ioExtension, BView** outView, BRect* outExtent);

    // Reads a bitmap in the raw bitmap format from source and writes it to destination in
    // wantOutputType: the translator's own format, or the raw format again. Settings fields in
    // ioExtension ("quality", "compression") take precedence over the translator's own.
    status_t Translate(translator_id id, BPositionIO* source, BMessage* ioExtension, BPositionIO* destination,
                       uint32 wantOutputType);

    struct Translator;

private:
    BTranslatorRoster();
    Translator* Find(translator_id id) const;

    std::vector<std::unique_ptr<Translator>> translators;
};
