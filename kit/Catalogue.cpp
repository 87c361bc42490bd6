// The catalogues in force: a translator of the program's texts, looked up through
// Translate, and the toolkit's own translator installed in its application.
#include "Catalogue.h"

#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* CATALOGUE_NAME = "orvanel";
constexpr const char* TOOLKIT_CATALOGUE_NAME = "qtbase";
constexpr const char* TRANSLATIONS_SUBFOLDER = "orvanel/translations";
constexpr const char* DATA_DIRS_DEFAULT = "/usr/local/share/:/usr/share/"; // freedesktop's

struct Catalogues {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> toolkit;
    // Texts already looked up, by context and source; a node keeps its text where it is,
    // so the pointers handed out stay valid. A language's texts outlive a change of language.
    std::unordered_map<std::string, std::string> texts;
    // Moving a map in here hands over its nodes, so the text pointers given out under an earlier
    // language still hold. Nothing in this file removes an entry.
    std::list<std::unordered_map<std::string, std::string>> earlierTexts;
    std::vector<std::string> addedFolders;
};

Catalogues& InForce()
{
    static Catalogues catalogues;
    return catalogues;
}

// Requires a loaded program catalogue, which UseLanguage ensures by setting this function only
// after a successful load. A text without a translation is stored as its own source text, so it
// too is looked up only once.
const char* CatalogueText(const char* context, const char* text)
{
    Catalogues& catalogues = InForce();
    std::string key = context != nullptr ? context : "";
    // The separator keeps pairs apart that would otherwise join to the same key, such as "ab" with
    // "c" and "a" with "bc".
    key += '\x04';
    key += text;
    auto found = catalogues.texts.find(key);
    if (found == catalogues.texts.end()) {
        const QString translated = catalogues.program->translate(context, text);
        found = catalogues.texts.emplace(std::move(key), translated.isEmpty() ? text : translated.toStdString()).first;
    }
    return found->second.c_str();
}

// The order is the search order, since the first folder with a fitting catalogue wins: relative to
// the executable, the install folder, the data folders, then the added ones.
std::vector<std::string> CatalogueFolders()
{
    std::vector<std::string> folders;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path() / ORVANEL_TRANSLATIONS_RELATIVE_DIR).lexically_normal().string());
    folders.emplace_back(ORVANEL_TRANSLATIONS_INSTALL_DIR);
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : DATA_DIRS_DEFAULT;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        // Empty and relative entries are skipped: "/a::b:/c" yields only "/a/orvanel/translations"
        // and "/c/orvanel/translations".
        if (!entry.empty() && entry.front() == '/')
            folders.push_back(std::string(entry) + "/" + TRANSLATIONS_SUBFOLDER);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    const std::vector<std::string>& added = InForce().addedFolders;
    folders.insert(folders.end(), added.begin(), added.end());
    return folders;
}

std::unique_ptr<QTranslator> LoadProgramCatalogue(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    for (const std::string& folder : CatalogueFolders()) {
        // The toolkit tries the full locale before the bare language, so de_AT can be served by
        // orvanel_de.qm.
        if (translator->load(locale, CATALOGUE_NAME, "_", QString::fromStdString(folder)))
            return translator;
    }
    return nullptr;
}

// Without an application object nothing is installed, so the toolkit's texts need another
// UseLanguage call once it exists.
void InstallToolkitCatalogue(Catalogues& catalogues, const QLocale& locale)
{
    if (catalogues.toolkit)
        QCoreApplication::removeTranslator(catalogues.toolkit.get());
    catalogues.toolkit.reset();
    if (QCoreApplication::instance() == nullptr)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, TOOLKIT_CATALOGUE_NAME, "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        // Installing does not pass ownership, so the translator must be kept here for as long as
        // it is in use.
        catalogues.toolkit = std::move(translator);
    }
}

} // namespace

// An empty language means the system's. The result tells only whether a program catalogue was
// loaded, not the toolkit's.
bool UseLanguage(const std::string& language)
{
    Catalogues& catalogues = InForce();
    const QLocale locale = language.empty() ? QLocale::system() : QLocale(QString::fromStdString(language));
    // Lookups are detached first because CatalogueText dereferences the program translator, which
    // is replaced below and may end up null.
    SetTranslateFunction(nullptr);
    if (!catalogues.texts.empty())
        catalogues.earlierTexts.push_back(std::move(catalogues.texts));
    catalogues.texts.clear();
    catalogues.program = locale.language() == QLocale::C ? nullptr : LoadProgramCatalogue(locale);
    if (catalogues.program)
        SetTranslateFunction(CatalogueText);
    InstallToolkitCatalogue(catalogues, locale);
    return catalogues.program != nullptr;
}

// Loads nothing itself: the folder is first searched at the next UseLanguage.
void AddCatalogueFolder(const std::string& folder) { InForce().addedFolders.push_back(folder); }
