// A value as the windows show it ("7.86 g/ccm", "n/a", "traces") in the user's language:
// the number keeps its C format, the unit and the words come from the catalogue.
#pragma once

#include "Translation.h"

#include <string>

// The units and words of the value texts, for the catalogue's sources.
inline constexpr const char* VALUE_WORDS[] = {
    TRANSLATE_MARK("ValueText", "n/a"),       TRANSLATE_MARK("ValueText", "traces"),
    TRANSLATE_MARK("ValueText", "ppm"),       TRANSLATE_MARK("ValueText", "g/gmol"),
    TRANSLATE_MARK("ValueText", "eV"),        TRANSLATE_MARK("ValueText", "cm3/gmol"),
    TRANSLATE_MARK("ValueText", "A"),         TRANSLATE_MARK("ValueText", "g/l"),
    TRANSLATE_MARK("ValueText", "g/ccm"),     TRANSLATE_MARK("ValueText", "K"),
    TRANSLATE_MARK("ValueText", "/(Ohm.cm)"), TRANSLATE_MARK("ValueText", "W/(cm.K)"),
    TRANSLATE_MARK("ValueText", "J/(g.K)"),   TRANSLATE_MARK("ValueText", "cm"),
    TRANSLATE_MARK("ValueText", "barn"),      TRANSLATE_MARK("ValueText", "10^6/(Ohm.cm)"),
    TRANSLATE_MARK("ValueText", "10^-12 cm"),
};

// text with the unit after its first space, or the whole text without one, looked up.
inline std::string ValueInLanguage(const std::string& text)
{
    const size_t space = text.find(' ');
    if (space == std::string::npos)
        return Translate("ValueText", text.c_str());
    return text.substr(0, space + 1) + Translate("ValueText", text.c_str() + space + 1);
}
