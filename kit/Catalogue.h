// The catalogues of the user's language: the program's own, behind Translate, and the
// toolkit's, which its dialogs and standard buttons read.
#pragma once

#include <string>

// Puts the catalogues of a language in force: "de_DE", "fr", "C", or the user's language
// from the environment when empty. The program's catalogue (orvanel_<language>.qm) is taken
// from the first folder that holds one: <program's folder>/../share/orvanel/translations,
// the installed share/orvanel/translations, each absolute $XDG_DATA_DIRS entry's
// orvanel/translations (/usr/local/share and /usr/share when it is unset), then the folders
// added below. The toolkit's catalogue comes from
// the toolkit's translations folder once its application exists. A language without a
// catalogue (C, English) shows every text as written. Returns whether the program's
// catalogue was found.
bool UseLanguage(const std::string& language = "");

// One more folder to look in, after the others (the build tree's, for the tests).
void AddCatalogueFolder(const std::string& folder);
