#pragma once
// AMIDON ferrite ring cores of the FT series: dimensions, cross-section and
// volume by size, AL value by size and material, material data and loss
// coefficients by material. Indexed by the positions of the size and material
// pick lists.

namespace pelmora::catalog {

inline constexpr int kFerriteSizes = 19;
inline constexpr int kFerriteMaterials = 13;
inline constexpr int kFerriteLossBands = 6;

inline constexpr const char* FerriteSizeNames[kFerriteSizes] = {
    "FT23",  "FT37",  "FT50",   "FT50-A", "FT50-B", "FT82",  "FT87",   "FT87A", "FT114", "FT114-A",
    "FT125", "FT140", "FT140A", "FT150",  "FT150A", "FT193", "FT193A", "FT200", "FT240"};
inline constexpr const char* FerriteMaterialNames[kFerriteMaterials] = {
    "43", "61", "(63) = 67", "67", "68", "(72) = 77", "75 = J", "77", "F", "H", "J", "K", "W"};

// Millimetres.
inline constexpr long double FerriteOuterDiameter[kFerriteSizes] = {
    5.8L,   9.5L,  12.7L, 12.7L, 12.7L, 21.0L,  22.1L,  22.1L,  29.0L, 29.0L,
    31.75L, 35.6L, 35.6L, 38.1L, 38.1L, 49.07L, 49.07L, 50.08L, 61.0L};
inline constexpr long double FerriteInnerDiameter[kFerriteSizes] = {
    3.05L,  4.75L, 7.14L, 7.14L,  7.14L,  13.1L,  13.7L,  13.7L,  19.05L, 19.05L,
    19.05L, 22.7L, 22.7L, 19.05L, 19.05L, 31.75L, 31.75L, 30.48L, 35.6L};
inline constexpr long double FerriteHeight[kFerriteSizes] = {
    1.52L, 3.18L, 4.8L,  6.35L, 12.7L, 6.35L,  6.35L,  12.7L, 7.5L, 8.13L,
    9.53L, 12.7L, 12.7L, 6.35L, 12.7L, 15.88L, 19.05L, 12.7L, 12.7L};

// The same dimensions as inch texts, shown as they are in imperial display.
// Some do not match the millimetre values (FT50-A, FT50-B, FT114-A, FT140A,
// FT200); every calculation uses the millimetres.
inline constexpr const char* FerriteOuterDiameterInch[kFerriteSizes] = {
    "0.230", "0.375", "0.500", "0.500", "0.500", "0.825", "0.870", "0.870", "1.142", "1.142",
    "1.250", "1.400", "1.417", "1.500", "1.500", "1.932", "1.932", "2.000", "2.400"};
inline constexpr const char* FerriteInnerDiameterInch[kFerriteSizes] = {
    "0.120", "0.187", "0.281", "0.312", "0.312", "0.516", "0.540", "0.540", "0.748", "0.748",
    "0.750", "0.900", "0.906", "0.750", "0.750", "1.252", "1.252", "1.200", "1.400"};
inline constexpr const char* FerriteHeightInch[kFerriteSizes] = {
    "0.060", "0.125", "0.188", "0.250", "0.500", "0.250", "0.250", "0.500", "0.295", "0.545",
    "0.375", "0.500", "0.590", "0.250", "0.500", "0.625", "0.750", "0.500", "0.500"};

// nH per turn squared, numerically the mH per (1000 turns)² the page shows;
// 0: the size is not made in that material.
// Columns: 43, 61, (63) = 67, 67, 68, (72) = 77, 75 = J, 77, F, H, J, K, W.
inline constexpr long double FerriteAL[kFerriteSizes][kFerriteMaterials] = {
    {132, 25, 7.9L, 7.9L, 4, 390, 990, 390, 585, 2940, 980, 0, 1960},          // FT23
    {300, 51, 17.7L, 17.7L, 8.8L, 880, 2200, 880, 1314, 6590, 2196, 0, 4392},  // FT37
    {375, 69, 22, 22, 11, 1100, 2750, 1100, 1630, 8140, 2715, 0, 5430},        // FT50
    {410, 75, 24, 24, 12, 1200, 2990, 1200, 1782, 8900, 2968, 0, 5936},        // FT50-A
    {820, 150, 48, 48, 0, 2400, 0, 2400, 0, 0, 0, 0, 0},                       // FT50-B
    {400, 75, 22.4L, 22.4L, 11.7L, 1172, 2940, 1172, 0, 0, 0, 0, 0},           // FT82
    {0, 0, 0, 0, 0, 0, 3020, 0, 1812, 9060, 3020, 0, 6040},                    // FT87
    {0, 0, 0, 0, 0, 0, 6040, 0, 3624, 18100, 6040, 0, 12080},                  // FT87A
    {430, 80, 25.4L, 25.4L, 12.7L, 1270, 0, 1270, 1902, 9510, 3170, 0, 6340},  // FT114
    {800, 145, 0, 0, 0, 0, 0, 2350, 0, 0, 0, 0, 0},                            // FT114-A
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                   // FT125
    {760, 140, 0, 45, 0, 0, 0, 2250, 0, 0, 0, 0, 0},                           // FT140
    {0, 0, 0, 0, 0, 0, 0, 0, 4040, 0, 6736, 0, 13400},                         // FT140A
    {0, 0, 0, 0, 0, 0, 4400, 0, 2640, 0, 4400, 0, 8800},                       // FT150
    {0, 0, 0, 0, 0, 0, 8370, 0, 5020, 0, 8365, 450, 16700},                    // FT150A
    {0, 0, 0, 0, 0, 0, 6065, 0, 3640, 0, 6065, 0, 12130},                      // FT193
    {0, 0, 0, 0, 0, 0, 7435, 0, 4460, 0, 7435, 0, 14870},                      // FT193A
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                   // FT200
    {930, 171, 0, 53, 0, 3133, 0, 2725, 4107, 0, 6845, 370, 13690},            // FT240
};

inline constexpr int FerritePermeability[kFerriteMaterials] = {
    850, 125, 40, 40, 20, 2000, 5000, 2000, 3000, 15000, 5000, 290, 10000};

// Recommended frequency ranges in MHz.
inline constexpr const char* FerriteResonantRange[kFerriteMaterials] = {
    "0.01 - 1",  "0.2 - 10",  "15 - 25",     "10 - 80",   "80 - 180", "0.001 - 1",  "0.001 - 1",
    "0.001 - 2", "0.001 - 1", "0.001 - 0.2", "0.001 - 1", "0.5 - 30", "0.001 - 0.3"};
inline constexpr const char* FerriteBroadbandRange[kFerriteMaterials] = {
    "1 - 50",   "10 - 200", "50 - 500",  "50 - 500", "200 - 1000", "0.5 - 30", "0.2 - 10",
    "0.5 - 30", "0.5 - 30", "0.001 - 1", "0.1 - 10", "20 - 200",   "0.001 - 1"};
inline constexpr const char* FerriteChokeRange[kFerriteMaterials] = {
    "30 - 600", "200 - 1000", "500 - 2000", "350 - 1500", "1000 - 5000", "1 - 30", "0.5 - 15",
    "1 - 50",   "1 - 20",     "0.01 - 0.5", "0.5 - 15",   "200 - 5000",  "0.1 - 1"};

// Cross-section Ae (cm²) and volume (cm³) by size.
inline constexpr long double FerriteCrossSection[kFerriteSizes] = {
    0.021L, 0.076L, 0.133L, 0.152L, 0.303L, 0.246L, 0.261L, 0.315L, 0.375L, 0.806L,
    0.617L, 0.806L, 0.806L, 0.591L, 1.11L,  1.36L,  1.62L,  1.29L,  1.61L};
inline constexpr long double FerriteVolume[kFerriteSizes] = {
    0.029L, 0.163L, 0.401L, 0.559L, 0.963L, 1.294L,  1.414L,  1.71L,   2.783L, 5.12L,
    4.97L,  7.27L,  7.27L,  4.905L, 9.213L, 16.742L, 19.942L, 16.641L, 22.608L};

// Loss density in mW/cm³: k · f^x · B^y (f in kHz, B in kilogauss), with k, x
// and y by frequency band and material. Each band edge belongs to the band
// above it. k = 0 in band 0: no loss data for that material (all three tables
// hold 0 for it in every band). Rows by band: below 10 kHz, 10 to 20, 20 to
// 100, 100 to 500, 500 to 1000, 1000 kHz and above.
inline constexpr long double FerriteLossK[kFerriteLossBands][kFerriteMaterials] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0.79L, 0.148L, 0.245L, 0.053L, 0.3L},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.0717L, 0.148L, 0.245L, 0.053L, 0.3L},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.0717L, 0.135L, 0.00458L, 0.053L, 0.00382L},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.0573L, 0.135L, 0.00458L, 0.053L, 0.00382L},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.0126L, 0.135L, 0.00458L, 0.00113L, 0.00382L},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.0126L, 0.135L, 0.00458L, 0.00000000177L, 0.00382L},
};
inline constexpr long double FerriteLossFrequencyExponent[kFerriteLossBands][kFerriteMaterials] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 1.06L, 1.5L, 1.39L, 1.6L, 1.26L},
    {0, 0, 0, 0, 0, 0, 0, 0, 1.72L, 1.5L, 1.39L, 1.6L, 1.26L},
    {0, 0, 0, 0, 0, 0, 0, 0, 1.72L, 1.62L, 2.42L, 1.6L, 2.32L},
    {0, 0, 0, 0, 0, 0, 0, 0, 1.66L, 1.62L, 2.42L, 1.6L, 2.32L},
    {0, 0, 0, 0, 0, 0, 0, 0, 1.88L, 1.62L, 2.42L, 2.19L, 2.32L},
    {0, 0, 0, 0, 0, 0, 0, 0, 1.88L, 1.62L, 2.42L, 4.13L, 2.32L},
};
inline constexpr long double FerriteLossFluxExponent[kFerriteLossBands][kFerriteMaterials] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 2.85L, 2.25L, 2.5L, 3.15L, 2.6L},
    {0, 0, 0, 0, 0, 0, 0, 0, 2.66L, 2.25L, 2.5L, 3.15L, 2.6L},
    {0, 0, 0, 0, 0, 0, 0, 0, 2.66L, 2.15L, 2.5L, 3.15L, 2.62L},
    {0, 0, 0, 0, 0, 0, 0, 0, 2.68L, 2.15L, 2.5L, 3.15L, 2.62L},
    {0, 0, 0, 0, 0, 0, 0, 0, 2.29L, 2.15L, 2.5L, 3.1L, 2.62L},
    {0, 0, 0, 0, 0, 0, 0, 0, 2.29L, 2.15L, 2.5L, 2.98L, 2.62L},
};

}  // namespace pelmora::catalog
