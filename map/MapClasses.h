// MapClasses: the classes an element falls into on the periodic map: its family, its block,
// and its state at a temperature.
#pragma once

#include "ElementData.h"
#include "SupportDefs.h"

// The element table's category codes, 0 to 7.
inline constexpr int32 FAMILY_COUNT = 8;
int32 FamilyOf(const ElementData& element);

enum class Block : int32 { S, P, D, F };
inline constexpr int32 BLOCK_COUNT = 4;
// By the element's place in the table: groups 1 and 2 are s, 13 to 18 p, the lanthanide and
// actinide rows f, the rest d; helium, which stands over the noble gases, is s.
Block BlockOf(int32 z);

enum class MatterState : int32 { Solid, Liquid, Gas, Unknown };
inline constexpr int32 STATE_COUNT = 4;
// Solid below the melting point, liquid up to the boiling point, gas above it. An element that
// sublimes goes from solid to gas at the lower of the two. Unknown where a value that decides
// is missing.
MatterState StateAt(const ElementData& element, double kelvin);
// Whether the element passes from solid straight to gas at standard pressure: where the table
// gives a boiling point below the melting point (arsenic), and carbon, whose liquid exists only
// under pressure.
bool Sublimes(const ElementData& element);
// The temperature at which an element that sublimes turns to gas.
double SublimationPoint(const ElementData& element);
