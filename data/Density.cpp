// Density: the gases' g/l brought to g/ccm.
#include "Density.h"

namespace {
// Compared with aggregateState, which selects the unit a density is held in.
constexpr int16_t STATE_GAS = 2;
constexpr double GRAMS_PER_LITRE_IN_CCM = 1e-3;
} // namespace

bool HasGasDensity(const ElementData& element) { return element.aggregateState == STATE_GAS; }

double DensityInGramsPerCcm(const ElementData& element)
{
    // Tested before scaling: a missing gas density would otherwise return -0.999, which no longer
    // equals MISSING_VALUE.
    if (element.density == MISSING_VALUE)
        return MISSING_VALUE;
    return HasGasDensity(element) ? element.density * GRAMS_PER_LITRE_IN_CCM : double(element.density);
}
