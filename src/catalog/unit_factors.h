#pragma once
// The unit pick lists and their factors to base units. Each list's entries
// stand beside the table they index: a pick list's position is the table's
// position.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace pelmora::catalog {

// A layout row gives a pick list its entries as one text, separated by '\n'.
template <std::size_t Size>
struct JoinedEntries {
    char text[Size];
};

template <std::size_t N>
constexpr std::size_t JoinedSize(const char* const (&entries)[N]) {
    std::size_t size = 0;
    for (const char* entry : entries) size += std::string_view(entry).size() + 1;  // '\n' or '\0'
    return size;
}

// Entries joined at compile time.
template <const auto& Entries>
inline constexpr auto Joined = [] {
    JoinedEntries<JoinedSize(Entries)> joined{};  // ends in '\0'
    std::size_t at = 0;
    for (const char* entry : Entries) {
        if (at > 0) joined.text[at++] = '\n';
        for (const char c : std::string_view(entry)) joined.text[at++] = c;
    }
    return joined;
}();

// Whether a pick list given text splits it back into exactly these entries:
// none empty, none holding a '\n', in order.
template <std::size_t N>
constexpr bool SplitsInto(std::string_view text, const char* const (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view entry(entries[i]);
        if (entry.empty() || entry.find('\n') != std::string_view::npos) return false;
        if (!text.starts_with(entry)) return false;
        text.remove_prefix(entry.size());
        if (i + 1 == N) break;
        if (!text.starts_with('\n')) return false;
        text.remove_prefix(1);
    }
    return text.empty();
}

// Inductance, factors to henry.
inline constexpr const char* InductanceUnits[] = {"nH", "\u00b5H", "mH", "H"};
inline constexpr long double InductanceUnitFactor[] = {1e-9L, 1e-6L, 0.001L, 1.0L};
static_assert(std::size(InductanceUnits) == std::size(InductanceUnitFactor));
inline constexpr const char* InductanceUnitsText = Joined<InductanceUnits>.text;
static_assert(SplitsInto(InductanceUnitsText, InductanceUnits));

// Frequency, factors to hertz.
inline constexpr const char* FrequencyUnits[] = {"Hz", "kHz", "MHz", "GHz"};
inline constexpr int FrequencyUnitFactor[] = {1, 1000, 1000000, 1000000000};
static_assert(std::size(FrequencyUnits) == std::size(FrequencyUnitFactor));
inline constexpr const char* FrequencyUnitsText = Joined<FrequencyUnits>.text;
static_assert(SplitsInto(FrequencyUnitsText, FrequencyUnits));

// Capacitance, factors to farad.
inline constexpr const char* CapacitanceUnits[] = {"pF", "nF", "\u00b5F", "mF", "F"};
inline constexpr long double CapacitanceUnitFactor[] = {1e-12L, 1e-9L, 1e-6L, 0.001L, 1.0L};
static_assert(std::size(CapacitanceUnits) == std::size(CapacitanceUnitFactor));
inline constexpr const char* CapacitanceUnitsText = Joined<CapacitanceUnits>.text;
static_assert(SplitsInto(CapacitanceUnitsText, CapacitanceUnits));

// Flux density, gauss in one of each entry: every flux is computed in gauss
// and brought into the shown unit only for display.
inline constexpr const char* FluxUnits[] = {"G", "mT"};
inline constexpr int FluxUnitGauss[] = {1, 10};
static_assert(std::size(FluxUnits) == std::size(FluxUnitGauss));
inline constexpr const char* FluxUnitsText = Joined<FluxUnits>.text;
static_assert(SplitsInto(FluxUnitsText, FluxUnits));
inline constexpr int kMillitesla = 1;  // the position of "mT"

// The inch and its multiples, as every conversion between the display
// systems takes them.
inline constexpr long double kMillimetresPerInch = 25.4L;
inline constexpr long double kCentimetresPerInch = 2.54L;
inline constexpr long double kInchesPerFoot = 12.0L;
inline constexpr long double kFeetPerYard = 3.0L;
inline constexpr long double kMillimetresPerFoot = 304.8L;
inline constexpr long double kMillimetresPerYard = 914.4L;
inline constexpr long double kMetresPerFoot = 0.3048L;
inline constexpr long double kMetresPerYard = 0.9144L;

// A unit list's selected position read through a table; no selection or a
// position outside the table gives 0.
template <typename T, int N>
constexpr long double FactorAt(const T (&table)[N], int position) {
    return position >= 0 && position < N ? static_cast<long double>(table[position]) : 0.0L;
}

}  // namespace pelmora::catalog
