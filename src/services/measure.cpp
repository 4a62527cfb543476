#include "services/measure.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "catalog/unit_factors.h"
#include "services/calc_error.h"
#include "services/text_format.h"

namespace pelmora {
namespace {

// The bands of a value/unit pair, chosen on the unscaled value; each band
// includes its lower limit, the last takes everything below (zero, negative
// values and NaN). The value is divided by the scale in the upper bands and
// multiplied by it in the lower ones.
struct Band {
    long double lower;
    long double scale;
    bool divide;
    int decimals;
    const char* prefix;
};

constexpr long double kBelowAll = -HUGE_VALL;

constexpr Band kEngineeringBands[] = {
    {1e12L, 1e12L, true, 3, "T"},      {1e9L, 1e9L, true, 3, "G"},
    {1e6L, 1e6L, true, 3, "M"},        {1000.0L, 1000.0L, true, 3, "k"},
    {1.0L, 1.0L, false, 3, ""},        {0.001L, 1000.0L, false, 3, "m"},
    {1e-6L, 1e6L, false, 3, "\u00b5"}, {1e-9L, 1e9L, false, 3, "n"},
    {kBelowAll, 1e12L, false, 3, "p"},
};

// Metric lengths: centimetres with two decimals, never micrometres.
constexpr Band kLengthBands[] = {
    {1e12L, 1e12L, true, 3, "T"},      {1e9L, 1e9L, true, 3, "G"},
    {1e6L, 1e6L, true, 3, "M"},        {1000.0L, 1000.0L, true, 3, "k"},
    {1.0L, 1.0L, false, 3, ""},        {0.01L, 100.0L, false, 2, "c"},
    {1e-6L, 1000.0L, false, 3, "m"},   {1e-9L, 1e9L, false, 3, "n"},
    {kBelowAll, 1e12L, false, 3, "p"},
};

template <std::size_t N>
const Band& BandOf(const Band (&bands)[N], long double x) {
    for (const Band& b : bands)
        if (x >= b.lower) return b;
    return bands[N - 1];
}

// Scaling up can leave the extended range (a huge negative value falls into
// the lowest band and is multiplied by 1e12): that raises the overflow fault
// rather than writing "-INF".
template <std::size_t N>
std::string ScaledValue(const Band (&bands)[N], long double x) {
    const Band& b = BandOf(bands, x);
    return Str(b.divide ? x / b.scale : fp::Mul(x, b.scale), 3, b.decimals);
}

// Zero takes the bare unit.
template <std::size_t N>
std::string PrefixedUnit(const Band (&bands)[N], const std::string& unit, long double x) {
    return x == 0 ? unit : BandOf(bands, x).prefix + unit;
}

using catalog::kMillimetresPerFoot;
using catalog::kMillimetresPerInch;
using catalog::kMillimetresPerYard;

// GaugeDiameter: d = 10^(-(n + kGaugeOffset) / kGaugeSlope) inch.
constexpr long double kGaugeOffset = 9.6954L;
constexpr long double kGaugeSlope = 19.8578L;

}  // namespace

std::string FormatEngineeringValue(long double x) { return ScaledValue(kEngineeringBands, x); }

std::string FormatEngineeringUnit(const std::string& unit, long double x) {
    return PrefixedUnit(kEngineeringBands, unit, x);
}

std::string FormatMetricLength(long double x) { return ScaledValue(kLengthBands, x); }

std::string FormatMetricLengthUnit(const std::string& unit, long double x) {
    return PrefixedUnit(kLengthBands, unit, x);
}

std::string FormatImperialLength(long double x) {
    if (x >= kMillimetresPerYard) return Str(x / kMillimetresPerYard, 3, 3);
    if (x >= kMillimetresPerFoot) return Str(x / kMillimetresPerFoot, 3, 3);
    return Str(x / kMillimetresPerInch, 3, 3);
}

std::string FormatImperialLengthUnit(long double x) {
    if (x >= kMillimetresPerYard) return " yd";
    if (x >= kMillimetresPerFoot) return " ft";
    return " in";
}

std::string DiameterToAWG(long double d) {
    if (!(d > 0)) return "xxx";
    const long double g = -kGaugeOffset - kGaugeSlope * log10l(d / kMillimetresPerInch);
    // Compared as a long double so that no value can leave an integer's range
    // (an infinite diameter gives g = -inf).
    const long double n = truncl(g);
    if (n >= 1) {
        if (n + 1 <= 40) return std::to_string(static_cast<int>(n) + 1);
        return "xxx";
    }
    if (n == 0) return "0";
    if (n == -1) return "00";
    if (n == -2) return "000";
    return "0000";
}

long double MaxWireDiameter(int N, long double D) {
    if (N < 1) return 0.0L;
    if (N == 1) return D;
    const long double s = sinl(std::numbers::pi_v<long double> / N);
    return D * s / (1.0L + s);
}

int GaugeNumber(const std::string& name) {
    if (name == "0000") return -3;
    if (name == "000") return -2;
    if (name == "00") return -1;
    int n = 0;
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}

long double GaugeDiameterInch(int n) { return Power(10.0L, -(n + kGaugeOffset) / kGaugeSlope); }

}  // namespace pelmora
