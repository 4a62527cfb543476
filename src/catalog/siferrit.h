#pragma once
// EPCOS SIFERRIT ring cores: dimensions and size part of the ordering code by
// size, AL value by size and material, material data by material. Indexed by
// the positions of the size and material pick lists; the size names use a
// comma as decimal sign, as the lists show them.

namespace pelmora::catalog {

inline constexpr int kSiferritSizes = 19;
inline constexpr int kSiferritMaterials = 10;

inline constexpr const char* SiferritSizeNames[kSiferritSizes] = {
    "R2,5",     "R4",  "R6,3", "R10", "R12,5", "R16", "R20/7", "R22",  "R25/10", "R34/10",
    "R34/12,5", "R36", "R40",  "R42", "R50",   "R58", "R100",  "R140", "R200"};
inline constexpr const char* SiferritMaterialNames[kSiferritMaterials] = {
    "K10", "N30", "N87", "T35", "T37", "T38", "T46", "T55", "T56", "T65"};

// Millimetres.
inline constexpr long double SiferritOuterDiameter[kSiferritSizes] = {
    2.5L,  4.0L,  6.3L,  10.8L, 13.6L, 17.2L, 21.2L,  23.3L,  26.8L, 35.5L,
    35.5L, 37.5L, 41.8L, 43.6L, 51.8L, 60.1L, 104.8L, 143.8L, 206.8L};
inline constexpr long double SiferritInnerDiameter[kSiferritSizes] = {
    1.5L,  2.4L,  3.8L,  5.25L, 6.5L,  8.5L,  8.75L, 12.6L,  13.5L, 19.2L,
    19.2L, 21.7L, 22.5L, 24.8L, 28.5L, 39.2L, 63.7L, 100.2L, 149.2L};
inline constexpr long double SiferritHeight[kSiferritSizes] = {
    1.0L,  1.6L,  2.5L,  4.0L,  5.95L, 7.3L,  8.1L,  7.4L,  11.0L, 11.1L,
    13.6L, 16.2L, 17.2L, 13.6L, 21.3L, 18.8L, 16.3L, 26.8L, 26.8L};

// The same dimensions as inch texts, shown as they are in imperial display.
// Some do not match the millimetre values (R10, R25/10, R34/10); every
// calculation uses the millimetres.
inline constexpr const char* SiferritOuterDiameterInch[kSiferritSizes] = {
    "0.098", "0.157", "0.248", "0.433", "0.535", "0.677", "0.835", "0.917", "1.043", "1.339",
    "1.398", "1.476", "1.646", "1.717", "2.039", "2.366", "4.126", "5.661", "8.142"};
inline constexpr const char* SiferritInnerDiameterInch[kSiferritSizes] = {
    "0.059", "0.094", "0.150", "0.199", "0.256", "0.335", "0.344", "0.496", "0.531", "0.756",
    "0.756", "0.854", "0.886", "0.976", "1.122", "1.543", "2.508", "3.945", "5.874"};
inline constexpr const char* SiferritHeightInch[kSiferritSizes] = {
    "0.039", "0.063", "0.098", "0.195", "0.234", "0.287", "0.319", "0.291", "0.433", "0.437",
    "0.535", "0.638", "0.677", "0.535", "0.839", "0.740", "0.642", "1.055", "1.055"};

// nH per turn squared; 0: the size is not made in that material.
// Columns: K10, N30, N87, T35, T37, T38, T46, T55, T56, T65.
inline constexpr long double SiferritAL[kSiferritSizes][kSiferritMaterials] = {
    {70, 0, 0, 0, 0, 1020, 1530, 410, 2040, 470},        // R2,5
    {0, 700, 0, 0, 0, 1630, 2450, 0, 3250, 750},         // R4
    {0, 1090, 0, 0, 0, 2530, 3600, 0, 5000, 1160},       // R6,3
    {0, 1760, 900, 2460, 2660, 4090, 6000, 0, 0, 1900},  // R10
    {0, 2200, 1120, 3060, 3320, 5110, 0, 0, 0, 2400},    // R12,5
    {0, 2770, 1420, 3870, 4190, 6440, 0, 0, 0, 3350},    // R16
    {0, 4160, 2130, 5000, 6280, 8500, 0, 0, 0, 5050},    // R20/7
    {0, 2610, 1340, 3200, 3950, 5400, 0, 0, 0, 3160},    // R22
    {0, 4620, 2360, 5400, 6970, 9100, 0, 0, 0, 5350},    // R25/10
    {0, 4360, 2230, 0, 6100, 8100, 0, 0, 0, 5100},       // R34/10
    {0, 5460, 2790, 0, 7600, 10100, 0, 0, 0, 6400},      // R34/12,5
    {0, 5750, 2940, 0, 8000, 9400, 0, 0, 0, 6700},       // R36
    {0, 7000, 3590, 0, 9800, 0, 0, 0, 0, 8200},          // R40
    {0, 5000, 2560, 0, 7000, 0, 0, 0, 0, 5800},          // R42
    {0, 8700, 4460, 0, 12000, 0, 0, 0, 0, 10000},        // R50
    {0, 5400, 2760, 0, 7160, 0, 0, 0, 0, 6250},          // R58
    {0, 5500, 2880, 0, 0, 0, 0, 0, 0, 0},                // R100
    {0, 6200, 0, 0, 0, 0, 0, 0, 0, 0},                   // R140
    {0, 5500, 0, 0, 0, 0, 0, 0, 0, 0},                   // R200
};

inline constexpr int SiferritPermeability[kSiferritMaterials] = {700,   4300,  2200, 6000,  6500,
                                                                 10000, 15000, 4000, 20000, 5000};

// Ordering code of a core: kSiferritOrderCodePrefix, its size code,
// kSiferritOrderCodeMaterialMark, its material code ("B64290-L38-X830").
inline constexpr const char* kSiferritOrderCodePrefix = "B64290-";
inline constexpr const char* kSiferritOrderCodeMaterialMark = "-X";
inline constexpr const char* SiferritSizeCode[kSiferritSizes] = {
    "P35", "P36",  "P37",  "L38", "L44", "L45", "L632", "L638", "L618", "L58",
    "L48", "L674", "L659", "L22", "L82", "L40", "L84",  "A705", "A711"};
inline constexpr const char* SiferritMaterialCode[kSiferritMaterials] = {
    "10", "830", "87", "35", "37", "38", "46", "55", "56", "65"};

// What each material is for, in the three interface languages (the French
// text of K10 ends in a blank), and its frequency range with the unit.
inline constexpr const char* SiferritApplicationGerman[kSiferritMaterials] = {
    "Resonanzkreise",      "Breitbandübertrager", "Leistungsübertrager", "Breitbandübertrager",
    "Breitbandübertrager", "Breitbandübertrager", "Breitbandübertrager", "Breitbandübertrager",
    "Breitbandübertrager", "Breitbandübertrager"};
inline constexpr const char* SiferritApplicationEnglish[kSiferritMaterials] = {
    "Resonant Circuit",      "Broadband Transformer", "Power Transformer",
    "Broadband Transformer", "Broadband Transformer", "Broadband Transformer",
    "Broadband Transformer", "Broadband Transformer", "Broadband Transformer",
    "Broadband Transformer"};
inline constexpr const char* SiferritApplicationFrench[kSiferritMaterials] = {
    "Circuit résonnant ", "Transfo large band", "Transfo de puissance", "Transfo large band",
    "Transfo large band", "Transfo large band", "Transfo large band",   "Transfo large band",
    "Transfo large band", "Transfo large band"};
inline constexpr const char* SiferritFrequencyRange[kSiferritMaterials] = {
    "0-1 MHz",   "0-400 kHz", "25-500 kHz", "0-200 kHz", "0-350 kHz",
    "0-150 kHz", "0-20 kHz",  "0-500 kHz",  "0-10 kHz",  "0-300 kHz"};

}  // namespace pelmora::catalog
