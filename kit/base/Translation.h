// The one lookup of every text the program shows. Plain C++, so that code without the
// toolkit (the plotting core, the command line) shares it; the kit puts the catalogues in force.
#pragma once

// Marks a text that a table holds for the catalogue's sources; whoever shows it looks it up
// with Translate and the same context.
#define TRANSLATE_MARK(context, text) text

// The text in the user's language from the catalogue in force, else the text itself. The
// result stays valid for the whole run.
const char* Translate(const char* context, const char* text);

// The catalogue behind Translate; null gives every text as it is.
using TranslateFunction = const char* (*)(const char* context, const char* text);
void SetTranslateFunction(TranslateFunction function);

#include <initializer_list>
#include <string>

// text with %1, %2, … replaced by the arguments in order: the form of a translated text
// that holds values, so that a language can put them where its sentence needs them.
std::string FormatText(const char* text, std::initializer_list<std::string> arguments);
