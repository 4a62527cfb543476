#pragma once
// Factors from the entries of the unit pick lists to base units. Every unit
// list of the program holds its entries in the order of these tables.

namespace pelmora::catalog {

// "nH", "µH", "mH", "H" -> henry
inline constexpr long double InductanceUnitFactor[4] = {1e-9L, 1e-6L, 0.001L, 1.0L};
// "Hz", "kHz", "MHz", "GHz" -> hertz
inline constexpr int FrequencyUnitFactor[4] = {1, 1000, 1000000, 1000000000};
// "pF", "nF", "µF", "mF", "F" -> farad
inline constexpr long double CapacitanceUnitFactor[5] = {1e-12L, 1e-9L, 1e-6L, 0.001L, 1.0L};

inline constexpr const char* InductanceUnits[4] = {"nH", "\u00b5H", "mH", "H"};
inline constexpr const char* FrequencyUnits[4] = {"Hz", "kHz", "MHz", "GHz"};
inline constexpr const char* CapacitanceUnits[5] = {"pF", "nF", "\u00b5F", "mF", "F"};
inline constexpr const char* FluxUnits[2] = {"G", "mT"};

// A unit list's selected position read through a table; no selection or a
// position outside the table gives 0.
template <typename T, int N>
constexpr long double FactorAt(const T (&table)[N], int position) {
    return position >= 0 && position < N ? static_cast<long double>(table[position]) : 0.0L;
}

}  // namespace pelmora::catalog
