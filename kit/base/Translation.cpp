// The lookup's plain part: the function in force, or none.
#include "Translation.h"

namespace {
// Passes texts through one replaceable lookup function and fills numbered places in them; while no
// function is set, texts come back unchanged.
TranslateFunction inForce = nullptr;
} // namespace

const char* Translate(const char* context, const char* text)
{
    if (inForce == nullptr || text == nullptr || *text == '\0')
        return text;
    return inForce(context, text);
}

void SetTranslateFunction(TranslateFunction function) { inForce = function; }

std::string FormatText(const char* text, std::initializer_list<std::string> arguments)
{
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        // A character below '1' wraps to a huge index, which the tests below reject. With two
        // arguments, "%3" stays as written.
        const size_t index = size_t(p[1] - '1');
        if (*p == '%' && p[1] >= '1' && p[1] <= '9' && index < arguments.size()) {
            out += *(arguments.begin() + index);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
