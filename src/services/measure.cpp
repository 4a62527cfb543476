#include "services/measure.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "services/text_format.h"

namespace pelmora {
namespace {

// The bands shared by each value/unit pair, chosen on the unscaled value; each
// band includes its lower limit. The lowest band also takes zero and negative
// values (and NaN, which fails every comparison).
enum class Band { Tera, Giga, Mega, Kilo, One, Milli, Micro, Nano, Pico };

Band EngineeringBand(long double x) {
    if (x >= 1e12L) return Band::Tera;
    if (x >= 1e9L) return Band::Giga;
    if (x >= 1e6L) return Band::Mega;
    if (x >= 1000.0L) return Band::Kilo;
    if (x >= 1.0L) return Band::One;
    if (x >= 0.001L) return Band::Milli;
    if (x >= 1e-6L) return Band::Micro;
    if (x >= 1e-9L) return Band::Nano;
    return Band::Pico;
}

// Metric lengths: the centi band replaces milli and micro is never used.
enum class LengthBand { Tera, Giga, Mega, Kilo, One, Centi, Milli, Nano, Pico };

LengthBand MetricBand(long double x) {
    if (x >= 1e12L) return LengthBand::Tera;
    if (x >= 1e9L) return LengthBand::Giga;
    if (x >= 1e6L) return LengthBand::Mega;
    if (x >= 1000.0L) return LengthBand::Kilo;
    if (x >= 1.0L) return LengthBand::One;
    if (x >= 0.01L) return LengthBand::Centi;
    if (x >= 1e-6L) return LengthBand::Milli;
    if (x >= 1e-9L) return LengthBand::Nano;
    return LengthBand::Pico;
}

constexpr long double kInch = 25.4L;
constexpr long double kFoot = 304.8L;
constexpr long double kYard = 914.4L;

// GaugeDiameter: d = 10^(-(n + kGaugeOffset) / kGaugeSlope) inch.
constexpr long double kGaugeOffset = 9.6954L;
constexpr long double kGaugeSlope = 19.8578L;

}  // namespace

std::string FormatEngineeringValue(long double x) {
    switch (EngineeringBand(x)) {
        case Band::Tera: return Str(x / 1e12L, 3, 3);
        case Band::Giga: return Str(x / 1e9L, 3, 3);
        case Band::Mega: return Str(x / 1e6L, 3, 3);
        case Band::Kilo: return Str(x / 1000.0L, 3, 3);
        case Band::One: return Str(x, 3, 3);
        case Band::Milli: return Str(x * 1000.0L, 3, 3);
        case Band::Micro: return Str(x * 1e6L, 3, 3);
        case Band::Nano: return Str(x * 1e9L, 3, 3);
        case Band::Pico: break;
    }
    return Str(x * 1e12L, 3, 3);
}

std::string FormatEngineeringUnit(const std::string& unit, long double x) {
    if (x == 0) return unit;
    switch (EngineeringBand(x)) {
        case Band::Tera: return "T" + unit;
        case Band::Giga: return "G" + unit;
        case Band::Mega: return "M" + unit;
        case Band::Kilo: return "k" + unit;
        case Band::One: return unit;
        case Band::Milli: return "m" + unit;
        case Band::Micro: return "\u00b5" + unit;
        case Band::Nano: return "n" + unit;
        case Band::Pico: break;
    }
    return "p" + unit;
}

std::string FormatMetricLength(long double x) {
    switch (MetricBand(x)) {
        case LengthBand::Tera: return Str(x / 1e12L, 3, 3);
        case LengthBand::Giga: return Str(x / 1e9L, 3, 3);
        case LengthBand::Mega: return Str(x / 1e6L, 3, 3);
        case LengthBand::Kilo: return Str(x / 1000.0L, 3, 3);
        case LengthBand::One: return Str(x, 3, 3);
        case LengthBand::Centi: return Str(x * 100.0L, 3, 2);
        case LengthBand::Milli: return Str(x * 1000.0L, 3, 3);
        case LengthBand::Nano: return Str(x * 1e9L, 3, 3);
        case LengthBand::Pico: break;
    }
    return Str(x * 1e12L, 3, 3);
}

std::string FormatMetricLengthUnit(const std::string& unit, long double x) {
    if (x == 0) return unit;
    switch (MetricBand(x)) {
        case LengthBand::Tera: return "T" + unit;
        case LengthBand::Giga: return "G" + unit;
        case LengthBand::Mega: return "M" + unit;
        case LengthBand::Kilo: return "k" + unit;
        case LengthBand::One: return unit;
        case LengthBand::Centi: return "c" + unit;
        case LengthBand::Milli: return "m" + unit;
        case LengthBand::Nano: return "n" + unit;
        case LengthBand::Pico: break;
    }
    return "p" + unit;
}

std::string FormatImperialLength(long double x) {
    if (x >= kYard) return Str(x / kYard, 3, 3);
    if (x >= kFoot) return Str(x / kFoot, 3, 3);
    return Str(x / kInch, 3, 3);
}

std::string FormatImperialLengthUnit(long double x) {
    if (x >= kYard) return " yd";
    if (x >= kFoot) return " ft";
    return " in";
}

std::string DiameterToAWG(long double d) {
    if (!(d > 0)) return "xxx";
    const long double g = -kGaugeOffset - kGaugeSlope * log10l(d / kInch);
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

long double GaugeDiameterInch(int n) {
    return Power(10.0L, -(n + kGaugeOffset) / kGaugeSlope);
}

}  // namespace pelmora
