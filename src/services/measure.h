#pragma once
// Formatting of computed values for result labels, and the wire-gauge
// arithmetic. Every routine is pure.

#include <string>

namespace pelmora {

// A value in a base unit (H, F, Hz, ohm) scaled by powers of 1000.
std::string FormatEngineeringValue(long double x);
std::string FormatEngineeringUnit(const std::string& unit, long double x);

// A length in metres, from pm to Tm (never micrometres; cm with 2 decimals).
std::string FormatMetricLength(long double x);
std::string FormatMetricLengthUnit(const std::string& unit, long double x);

// A length in millimetres shown in inches, feet or yards.
std::string FormatImperialLength(long double x);
std::string FormatImperialLengthUnit(long double x);

// The gauge name of a wire diameter in millimetres, or "xxx".
std::string DiameterToAWG(long double d);

// Largest diameter of N round wires in one layer inside a hole of diameter D.
long double MaxWireDiameter(int N, long double D);

// Gauge number of a gauge name: "0000" -3, "000" -2, "00" -1, else its value.
int GaugeNumber(const std::string& name);
// Wire diameter of gauge n in inches.
long double GaugeDiameterInch(int n);

}  // namespace pelmora
