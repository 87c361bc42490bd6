// ValueSource: a look-up in the generated source table.
#include "ValueSource.h"

namespace {
// The index of a value's text, or -1 for a record or field outside the table.
int SourceIndex(const ElementData& element, ElementField field)
{
    // Records are found by atomic number, so a copy of a record has the same sources.
    const int record = element.atomicNumber - 1;
    const int column = int(field);
    if (record < 0 || record >= ELEMENT_COUNT || column < 0 || column >= ELEMENT_FIELD_COUNT)
        return -1;
    return VALUE_SOURCE_INDEX[record][column];
}
} // namespace

const char* ValueSource(const ElementData& element, ElementField field)
{
    const int index = SourceIndex(element, field);
    return index < 0 ? "source not recorded" : VALUE_SOURCE_TEXTS[index];
}

ValueKind ValueKindOf(const ElementData& element, ElementField field)
{
    const int index = SourceIndex(element, field);
    return index < 0 ? ValueKind::None : VALUE_SOURCE_KINDS[index];
}

const char* ValueMark(const ElementData& element, ElementField field)
{
    const ValueKind kind = ValueKindOf(element, field);
    return kind == ValueKind::Estimate || kind == ValueKind::UpperBound || kind == ValueKind::LowerBound
               ? ValueKindName(kind)
               : "";
}

const char* ValueKindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Measured:
        return "measured";
    case ValueKind::Derived:
        return "derived";
    case ValueKind::Estimate:
        return "estimate";
    case ValueKind::UpperBound:
        return "upper bound";
    case ValueKind::LowerBound:
        return "lower bound";
    case ValueKind::Given:
        return "given record";
    case ValueKind::None:
        break;
    }
    return "no value";
}
