// NewNames: names approved by IUPAC for elements 110 to 118 (2003 to 2016).
#include "NewNames.h"

// Each entry carries its own number, so the order is free; a list shorter than NEW_NAME_COUNT
// would leave zeroed entries with null names.
const NewName NewNames[NEW_NAME_COUNT] = {
    {110, "Ununnilium", "Darmstadtium", "Ds"}, {111, "Unununium", "Roentgenium", "Rg"},
    {112, "Ununbium", "Copernicium", "Cn"},    {113, "Ununtrium", "Nihonium", "Nh"},
    {114, "Ununquadium", "Flerovium", "Fl"},   {115, "Ununpentium", "Moscovium", "Mc"},
    {116, "Ununhexium", "Livermorium", "Lv"},  {117, "Ununseptium", "Tennessine", "Ts"},
    {118, "Ununoctium", "Oganesson", "Og"},
};

const NewName* FindNewName(int z)
{
    for (const NewName& entry : NewNames) {
        if (entry.atomicNumber == z)
            return &entry;
    }
    // Elements below 110 end here, so callers must test for null.
    return nullptr;
}
