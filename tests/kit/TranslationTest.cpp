// The text lookup and the filling of a translated text's values.
#include "Translation.h"
#include "Catalogue.h"
#include "KitTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that numbered places in a text are filled from a list of arguments, and that texts are
// looked up by context and language with the text itself as the fallback. The catalogue tests
// switch the current language, which later lookups then use.
TEST(FormatText, PutsEachArgumentWhereTheTextNamesIt)
{
    struct Row {
        const char* name;
        const char* text;
        std::initializer_list<std::string> arguments;
        std::string expected;
    };
    const Row rows[] = {
        {"in order", "%1 of %2", {"3", "7"}, "3 of 7"},
        {"reordered, as a language may", "%2 : %1", {"a", "b"}, "b : a"},
        {"one argument twice", "%1-%1", {"x"}, "x-x"},
        {"a number without its argument stays", "%1 %3", {"a", "b"}, "a %3"},
        {"a lone % and a %0 stay", "100 % %0", {"a"}, "100 % %0"},
        {"an argument is not read again", "%1 and %2", {"%2", "b"}, "%2 and b"},
        {"no arguments", "plain", {}, "plain"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Filling is a single pass: "%1 and %2" with "%2" and "b" gives "%2 and b", where a second
        // pass would give "b and b".
        EXPECT_EQ(FormatText(row.text, row.arguments), row.expected);
    }
}

TEST(Catalogue, ALanguageWithoutACatalogueShowsTheTextsAsWritten)
{
    for (const char* language : {"C", "en_US", "xx"}) {
        SCOPED_TRACE(language);
        // False means no catalogue was found; lookups still work and return the text they were
        // given.
        EXPECT_FALSE(KitTesting::UseBuildTreeLanguage(language));
        EXPECT_STREQ(Translate("ElementsTableWindow", "File"), "File");
    }
}

TEST(Catalogue, TextsStayValidAcrossAChangeOfLanguage)
{
    ASSERT_TRUE(KitTesting::UseBuildTreeLanguage("de_DE"));
    const char* german = Translate("ElementsTableWindow", "File");
    // The pointer is kept and read again after the switch to French.
    EXPECT_STREQ(german, "Datei");
    // The same text again is the same answer, without a second lookup.
    EXPECT_EQ(Translate("ElementsTableWindow", "File"), german);
    ASSERT_TRUE(KitTesting::UseBuildTreeLanguage("fr"));
    EXPECT_STREQ(Translate("ElementsTableWindow", "File"), "Fichier");
    // Callers may hold on to a translation, so changing the language must not free or overwrite
    // it.
    EXPECT_STREQ(german, "Datei");
    // A text the catalogue lacks, or of another context, is given back as it is.
    EXPECT_STREQ(Translate("ElementsTableWindow", "No such text"), "No such text");
    EXPECT_STREQ(Translate("NoSuchContext", "File"), "File");
    // Also leaves no German or French catalogue active for tests that follow.
    EXPECT_FALSE(KitTesting::UseBuildTreeLanguage("C"));
    EXPECT_STREQ(Translate("ElementsTableWindow", "File"), "File");
}

} // namespace
