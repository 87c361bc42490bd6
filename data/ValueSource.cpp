// ValueSource: a look-up in the generated source table.
#include "ValueSource.h"

const char* ValueSource(const ElementData& element, ElementField field)
{
    // Records are found by atomic number, so a copy of a record has the same sources.
    const int record = element.atomicNumber - 1;
    const int column = int(field);
    if (record < 0 || record >= ELEMENT_COUNT || column < 0 || column >= ELEMENT_FIELD_COUNT)
        return "source not recorded";
    return VALUE_SOURCE_TEXTS[VALUE_SOURCE_INDEX[record][column]];
}
