#pragma once
// AMIDON iron-powder ring cores of the T series: dimensions by size, AL value
// by size and mix, material data and loss coefficients by mix. Indexed by the
// positions of the size and mix pick lists.

#include "catalog/colour_code.h"

namespace pelmora::catalog {

inline constexpr int kIronPowderSizes = 24;
inline constexpr int kIronPowderMixes = 13;

// clang-format off
inline constexpr const char* IronPowderSizeNames[kIronPowderSizes] = {
    "T12",  "T16",   "T20",  "T25",   "T30",  "T37",   "T44",  "T50",
    "T68",  "T80",   "T94",  "T106",  "T130", "T157",  "T184", "T200",
    "T200A", "T225", "T225A", "T300", "T300A", "T400", "T400A", "T520"};

inline constexpr const char* IronPowderMixNames[kIronPowderMixes] = {
    "0", "1", "2", "3", "6", "7", "10", "12", "15", "17", "18", "26", "52"};

// Millimetres.
inline constexpr long double IronPowderOuterDiameter[kIronPowderSizes] = {
    3.18L, 4.06L, 5.08L, 6.48L, 7.8L,  9.53L, 11.2L, 12.7L, 17.5L, 20.2L, 23.9L, 26.9L,
    33.0L, 39.9L, 46.7L, 50.8L, 50.8L, 57.2L, 57.2L, 77.2L, 77.2L, 102.0L, 102.0L, 132.0L};
inline constexpr long double IronPowderInnerDiameter[kIronPowderSizes] = {
    1.57L, 1.98L, 2.24L, 3.05L, 3.84L, 5.21L, 5.82L, 7.7L, 9.4L, 12.6L, 14.2L, 14.5L,
    19.8L, 24.1L, 24.1L, 31.8L, 31.8L, 35.6L, 35.6L, 49.0L, 49.0L, 57.2L, 57.2L, 78.2L};
inline constexpr long double IronPowderHeight[kIronPowderSizes] = {
    1.27L, 1.52L, 1.78L, 2.44L, 3.25L, 3.25L, 4.04L, 4.83L, 4.83L, 6.35L, 7.92L, 11.1L,
    11.1L, 14.5L, 18.0L, 14.0L, 25.4L, 14.0L, 25.4L, 12.7L, 25.4L, 16.5L, 33.0L, 20.3L};

// The same dimensions as stored inch texts, shown as they are in imperial
// display (some do not match the millimetre values; those are the ones the
// calculations use).
inline constexpr const char* IronPowderOuterDiameterInch[kIronPowderSizes] = {
    "0.125", "0.160", "0.200", "0.255", "0.307", "0.375", "0.440", "0.500",
    "0.690", "0.975", "0.942", "1.060", "1.300", "1.570", "1.840", "2.000",
    "2.000", "2.250", "2.250", "3.040", "3.040", "4.000", "4.000", "5.200"};
inline constexpr const char* IronPowderInnerDiameterInch[kIronPowderSizes] = {
    "0.062", "0.078", "0.088", "0.120", "0.151", "0.205", "0.229", "0.303",
    "0.370", "0.495", "0.560", "0.780", "0.950", "0.950", "1.250", "1.250",
    "1.405", "1.485", "1.250", "1.925", "1.925", "2.250", "2.250", "3.080"};
inline constexpr const char* IronPowderHeightInch[kIronPowderSizes] = {
    "0.050", "0.060", "0.070", "0.096", "0.128", "0.128", "0.159", "0.190",
    "0.190", "0.250", "0.312", "0.437", "0.437", "0.570", "0.710", "0.550",
    "1.000", "0.550", "1.000", "0.500", "1.000", "0.650", "1.300", "0.800"};

// Microhenry per 100 turns; 0: the size is not made in that mix.
inline constexpr long double IronPowderAL[kIronPowderSizes][kIronPowderMixes] = {
    {2.4L, 48, 20, 60, 17, 18, 12, 7.5L, 50, 7.5L, 0, 0, 0},              // T12
    {3, 44, 22, 61, 19, 0, 13, 8, 55, 8, 95, 145, 135},                    // T16
    {3.5L, 52, 25, 76, 22, 23, 16, 10, 65, 10, 130, 185, 180},             // T20
    {4.5L, 70, 34, 100, 27, 29, 19, 12, 85, 12, 170, 245, 230},            // T25
    {6, 85, 43, 140, 36, 37, 25, 16, 93, 16, 220, 335, 305},               // T30
    {4.9L, 80, 40, 120, 30, 32, 25, 15, 90, 15, 190, 285, 260},            // T37
    {6.5L, 105, 52, 180, 42, 46, 33, 18.5L, 160, 18.5L, 255, 370, 350},    // T44
    {6.4L, 100, 49, 175, 40, 43, 31, 18, 135, 18, 240, 330, 330},          // T50
    {7.5L, 115, 57, 195, 47, 52, 32, 21, 180, 21, 290, 435, 400},          // T68
    {8.5L, 115, 55, 180, 45, 50, 32, 22, 170, 22, 310, 460, 420},          // T80
    {10.6L, 160, 84, 248, 70, 0, 58, 0, 200, 29, 420, 600, 570},           // T94
    {19, 280, 135, 450, 116, 133, 0, 0, 345, 51, 700, 930, 950},           // T106
    {15, 200, 110, 350, 96, 103, 0, 0, 250, 40, 580, 810, 790},            // T130
    {0, 320, 140, 420, 115, 0, 0, 0, 0, 53, 730, 1000, 990},               // T157
    {0, 500, 240, 720, 195, 0, 0, 0, 0, 87, 1160, 1690, 1590},             // T184
    {0, 250, 120, 425, 104, 105, 0, 0, 0, 0, 670, 920, 920},               // T200
    {0, 0, 218, 0, 0, 0, 0, 0, 0, 0, 1200, 1600, 1550},                    // T200A
    {0, 0, 120, 425, 104, 0, 0, 0, 0, 0, 670, 980, 920},                   // T225
    {0, 0, 215, 0, 0, 0, 0, 0, 0, 0, 0, 1600, 1550},                       // T225A
    {0, 0, 114, 0, 0, 0, 0, 0, 0, 0, 580, 800, 800},                       // T300
    {0, 0, 228, 0, 0, 0, 0, 0, 0, 0, 1160, 1600, 1600},                    // T300A
    {0, 0, 180, 0, 0, 0, 0, 0, 0, 0, 960, 1310, 1310},                     // T400
    {0, 0, 360, 0, 0, 0, 0, 0, 0, 0, 0, 2620, 0},                          // T400A
    {0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 1490, 1370},                       // T520
};

inline constexpr int IronPowderPermeability[kIronPowderMixes] = {1,  20, 10, 35, 8,  9, 6,
                                                                  4,  25, 4,  55, 75, 75};

inline constexpr const char* IronPowderFrequencyRange[kIronPowderMixes] = {
    "50 - 300", "0.5 - 5",  "1 - 30", "0.05 - 0.5", "2 - 50", "3 - 35", "10 - 100",
    "20 - 200", "0.1 - 2",  "20 - 200", "0 - 1",     "0 - 1",  "0 - 1"};

// Paint stripes, upper and lower.
inline constexpr ColourCode IronPowderColourCode[kIronPowderMixes] = {
    {0x800000, 0x800000}, {0x0000FF, 0x0000FF}, {0xFF0000, 0xFF0000}, {0x808080, 0x808080},
    {0xFFFF00, 0xFFFF00}, {0xFFFFFF, 0xFFFFFF}, {0x000000, 0x000000}, {0x008000, 0xFFFFFF},
    {0xFF0000, 0xFFFFFF}, {0x0000FF, 0xFFFF00}, {0xFF0000, 0x00FF00}, {0xFFFF00, 0xFFFFFF},
    {0x00FF00, 0x0000FF}};

// Cross-section Ae (cm²), surface As (cm²), volume (cm³) by size.
inline constexpr long double IronPowderCrossSection[kIronPowderSizes] = {
    0.01L,  0.016L, 0.025L, 0.042L, 0.065L, 0.07L,  0.107L, 0.121L,
    0.196L, 0.242L, 0.385L, 0.69L,  0.73L,  1.14L,  2.04L,  1.33L,
    2.42L,  1.508L, 2.73L,  1.81L,  3.58L,  3.66L,  7.432L, 5.46L};
inline constexpr long double IronPowderSurface[kIronPowderSizes] = {
    0.46L, 0.8L,  1.16L, 1.88L, 2.79L, 3.77L, 5.23L, 6.86L, 11.2L, 15.5L, 22.0L, 31.0L,
    42.2L, 63.2L, 89.2L, 90.9L, 126.0L, 109.0L, 147.0L, 173.0L, 219.0L, 301.0L, 388.0L, 496.0L};
inline constexpr long double IronPowderVolume[kIronPowderSizes] = {
    0.007L, 0.015L, 0.029L, 0.063L, 0.119L, 0.162L, 0.286L, 0.367L,
    0.831L, 1.246L, 2.31L,  4.485L, 6.052L, 11.457L, 22.865L, 17.25L,
    29.05L, 21.956L, 39.749L, 35.892L, 70.991L, 91.244L, 185.25L, 181.0L};

// Loss density in mW/cm³: f / (a/B³ + b/B^2.3 + c/B^1.65) + d·f²·B²
// (f in Hz, B in gauss). a = 0: no loss data for that mix.
inline constexpr long double IronPowderLossA[kIronPowderMixes] = {
    0, 1900000000.0L, 4000000000.0L, 1900000000.0L, 4000000000.0L, 4000000000.0L, 4000000000.0L,
    4000000000.0L, 1900000000.0L, 4000000000.0L, 800000000.0L, 1000000000.0L, 1000000000.0L};
inline constexpr long double IronPowderLossB[kIronPowderMixes] = {
    0, 200000000.0L, 300000000.0L, 200000000.0L, 300000000.0L, 300000000.0L, 300000000.0L,
    300000000.0L, 200000000.0L, 300000000.0L, 170000000.0L, 110000000.0L, 110000000.0L};
inline constexpr long double IronPowderLossC[kIronPowderMixes] = {
    0, 900000.0L, 2700000.0L, 900000.0L, 2700000.0L, 2700000.0L, 2700000.0L,
    2700000.0L, 900000.0L, 2700000.0L, 900000.0L, 1900000.0L, 2100000.0L};
inline constexpr long double IronPowderLossD[kIronPowderMixes] = {
    0, 0.000000000000025L, 0.000000000000008L, 0.000000000000025L, 0.000000000000003L,
    0.000000000000003L, 0.000000000000003L, 0.000000000000003L, 0.000000000000025L,
    0.000000000000003L, 0.000000000000031L, 0.00000000000019L, 0.000000000000031L};

// clang-format on

}  // namespace pelmora::catalog
