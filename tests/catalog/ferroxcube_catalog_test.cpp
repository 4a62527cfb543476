/*
 * Compares the Ferroxcube core catalogue with the published tables kept below as text. Materials
 * are read first, as a row each with two colour stripes. The sizes then list only the materials
 * they are made in, and the first test spreads each list over a full row of zeros before
 * comparing, so a value too many is found like one missing. The second test checks the arrays
 * without the text: availability, whole AL values and the marker for unpainted stripes. Both tests
 * expect the same total of AL entries, which has to change in both places when one is added or
 * removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalog/ferroxcube.h"
#include "published_table.h"

namespace pelmora::catalog {
namespace {

using published::CNumbers;
using published::Decimal;
using published::IndexOf;
using published::Quoted;
using published::Row;
using published::TableRows;

// m, material, µi, upper and lower stripe; `clBtnFace` is an unpainted
// stripe in the page's background colour.
constexpr const char* kMaterials = R"(
| 0 | "3B7" | 2300 | `clBtnFace` | `clBtnFace` |
| 1 | "3C11" | 4300 | white #FFFFFF | white #FFFFFF |
| 2 | "3C81" | 2700 | maroon #800000 | white #FFFFFF |
| 3 | "3C85" | 2000 | red #FF0000 | red #FF0000 |
| 4 | "3C90" | 2300 | #0033CC | #0033CC |
| 5 | "3D3" | 750 | `clBtnFace` | `clBtnFace` |
| 6 | "3E25" | 6000 | #FF6600 | #FF6600 |
| 7 | "3E27" | 6000 | green #008000 | white #FFFFFF |
| 8 | "3E28" | 4000 | `clBtnFace` | `clBtnFace` |
| 9 | "3E5" | 10000 | yellow #FFFF00 | white #FFFFFF |
| 10 | "3E6" | 12000 | fuchsia #FF00FF | white #FFFFFF |
| 11 | "3E7" | 15000 | `clBtnFace` | `clBtnFace` |
| 12 | "3E8" | 18000 | `clBtnFace` | `clBtnFace` |
| 13 | "3F3" | 2000 | blue #0000FF | blue #0000FF |
| 14 | "3F4" | 900 | #FFFFCC | #FFFFCC |
| 15 | "3R1" | 800 | black #000000 | black #000000 |
| 16 | "3S4" | 1700 | `clBtnFace` | `clBtnFace` |
| 17 | "4A11" | 700 | #FF99FF | #FF99FF |
| 18 | "4A15" | 1200 | `clBtnFace` | `clBtnFace` |
| 19 | "4B1" | 250 | `clBtnFace` | `clBtnFace` |
| 20 | "4C65" | 125 | #993399 | #993399 |
)";

// s, size, OD, ID, h in mm, and the materials the size is made in with their
// AL in nH per turn squared; every other material is 0.
constexpr const char* kSizes = R"(
| 0 | "TC 2.5/1.3/0.8" | 2.54 | 1.27 | 0.8 | 4A11 94 |
| 1 | "TC 2.5/1.3/1.3" | 2.54 | 1.27 | 1.27 | 3E25 970, 3E6 1835, 3S4 300, 4A11 150 |
| 2 | "TC 2.5/1.3/2.5" | 2.54 | 1.27 | 2.54 | 3E28 1400 |
| 3 | "TC 2.5/1.5/0.8" | 2.5 | 1.5 | 0.8 | 3E6 765 |
| 4 | "TC 2.5/1.5/1-S" | 2.5 | 1.5 | 1 | 3E27 513, 3E28 410, 3E5 920, 3E6 1020, 4A11 71 |
| 5 | "TC 3.1/1.3/1.3" | 3.05 | 1.27 | 1.27 | 3E25 1225, 3E6 2225, 4A11 190 |
| 6 | "TC 3.1/1.8/2" | 3.05 | 1.78 | 2.03 | 3E28 110 |
| 7 | "TC 3.4/1.8/1.3" | 3.43 | 1.78 | 1.27 | 3B7 375, 3D3 110, 3E27 660, 3E6 1580 |
| 8 | "TC 3.4/1.8/2" | 3.35 | 1.78 | 2.03 | 3E25 1420, 3E7 3080 |
| 9 | "TC 3.4/1.8/2.1" | 3.38 | 1.78 | 2.06 | 3E25 1420, 3E27 1045 |
| 10 | "TC 3.4/1.8/2.3" | 3.43 | 1.78 | 2.3 | 3E28 1207 |
| 11 | "TC 3.5/1.6/1.3" | 3.5 | 1.6 | 1.27 | 3C11 862 |
| 12 | "TC 3.5/1.8/1.3" | 3.46 | 1.78 | 1.27 | 3E27 930, 4A11 120 |
| 13 | "TC 3.5/1.8/1.5" | 3.46 | 1.78 | 1.5 | 4A15 170 |
| 14 | "TC 3.5/1.8/1.8" | 3.46 | 1.78 | 1.78 | 3E28 950 |
| 15 | "TC 3.5/1.8/2" | 3.46 | 1.78 | 2 | 3E28 1060 |
| 16 | "TC 3.9/1.8/1.8" | 3.94 | 1.78 | 1.78 | 3E28 1400 |
| 17 | "TC 3.9/1.8/2.5" | 3.94 | 1.78 | 2.54 | 3E28 2020 |
| 18 | "TC 3.9/2.2/1.3" | 3.94 | 2.24 | 1.27 | 3B7 325, 3D3 97, 3E27 575 |
| 19 | "TC 4/1.8/0.8" | 4 | 1.78 | 0.8 | 3E28 486 |
| 20 | "TC 4/2/2" | 4 | 2 | 2 | 3C11 1190, 3E27 1623, 3E28 1110 |
| 21 | "TC 4/2.2/1.1" | 4 | 2.2 | 1.1 | 3E25 725, 3E5 1120, 3E6 1315, 3F3 260, 4A11 92, 4C65 16 |
| 22 | "TC 4/2.2/1.3" | 4 | 2.2 | 1.27 | 3E25 720, 4A11 122 |
| 23 | "TC 4/2.2/1.6" | 4 | 2.2 | 1.6 | 3E25 1050, 3E5 1630, 3E6 1915, 3F3 380, 3S4 325, 4A11 134, 4C65 24 |
| 24 | "TC 4/2.2/1.8" | 4 | 2.2 | 1.78 | 3E6 2130 |
| 25 | "TC 4/2.2/2" | 4 | 2.2 | 2 | 3E25 1315, 3E8 3590 |
| 26 | "TC 4.8/2.3/1.3" | 4.8 | 2.3 | 1.27 | 3B7 430, 3E27 1030 |
| 27 | "TC 5.8/3.1/0.8" | 5.84 | 3.05 | 0.75 | 3E28 390 |
| 28 | "TC 5.8/3.1/1.5" | 5.84 | 3.05 | 1.52 | 3B7 450, 3E27 890, 3E6 1960, 3E8 2940, 4B1 50, 4C65 25 |
| 29 | "TC 5.8/3.1/3.2" | 5.84 | 3.05 | 3.18 | 3B7 940, 3D3 310, 3E28 1650, 3E6 4130 |
| 30 | "TC 5.9/3.1/3.1" | 5.85 | 3.05 | 3.05 | 3E6 3960 |
| 31 | "TC 6/4/2" | 6 | 4 | 2 | 3E25 890, 3E5 1380, 3E6 1620, 3F3 325, 3S4 275, 4A11 114, 4C65 20 |
| 32 | "TC 6/4/3" | 6 | 4 | 3 | 3E6 2430 |
| 33 | "TC 6.3/3.8/2.5" | 6.3 | 3.8 | 2.5 | 3E25 1390, 3E5 2150, 3E6 2530, 3E7 3600, 3F3 500, 4A11 177 |
| 34 | "TC 7.6/3.2/4.8" | 7.6 | 3.18 | 4.78 | 3C90 1915, 3E28 3800, 3E6 8360, 3E8 12500 |
| 35 | "TC 7.6/3.2/5.2" | 7.6 | 3.18 | 5.15 | 3E28 3580 |
| 36 | "TC 8.2/3.7/4" | 8.2 | 3.73 | 4 | 3E7 7560, 4A11 440 |
| 37 | "TN 9/6/3" | 9.5 | 5.4 | 3.4 | 3C90 560, 3E25 1340, 3E5 2070, 3E6 2435, 3F3 440, 4A11 170, 4C65 30 |
| 38 | "TC 9.5/4.8/3.2" | 9.52 | 4.75 | 3.18 | 3B7 1000, 3C81 1200, 3D3 330, 3E27 2135, 3E6 4390, 3E7 5323, 3E8 6590, 3F3 890 |
| 39 | "TN 10/6/4" | 10.6 | 5.2 | 4.4 | 3C11 1750, 3C90 940, 3D3 306, 3E25 2250, 3F3 740, 4A11 286, 4C65 52 |
| 40 | "TX 10/6/4" | 10.25 | 5.75 | 4.25 | 3E5 3470, 3E6 4085 |
| 41 | "TX 13/7.1/4.8" | 12.95 | 6.9 | 5.03 | 3C81 1475, 3C90 1260, 3D3 415, 3E27 2750, 3E6 540, 3F3 990 |
| 42 | "TN 13/7.5/5" | 13 | 6.8 | 5.4 | 3C11 2200, 3C90 1170, 3E25 2810, 3F3 900, 3F4 460, 4A11 360, 4A15 610, 4C65 64 |
| 43 | "TX 13/7.5/5" | 12.75 | 7.25 | 5.25 | 3E5 4340, 3E6 5095 |
| 44 | "TX 13/7.9/6.4" | 12.95 | 7.67 | 6.6 | 3C81 1620, 3C90 1380, 3E25 3000, 3E27 3000, 3E6 5900, 3F3 1100 |
| 45 | "TN 14/9/5" | 14.6 | 8.2 | 5.5 | 3C11 1900, 3C85 885, 3C90 1015, 3E25 2430, 3F3 790, 4A11 310, 4C65 55 |
| 46 | "TX 14/9/5" | 14.25 | 8.75 | 5.25 | 3E5 3760, 3E6 4415 |
| 47 | "TN 14/9/9" | 14.8 | 8 | 9.5 | 3C11 3400, 3C90 1825, 3E25 4370, 3F3 1430, 4A11 560 |
| 48 | "TX 14/9/9" | 14.25 | 8.75 | 9.25 | 3E5 6760, 3E6 7955 |
| 49 | "TX 16/9.1/4.7" | 16.13 | 8.82 | 4.95 | 3C81 1400, 3C90 1215, 3E27 2600, 3E6 5200 |
| 50 | "TN 16/9.6/6.3" | 16.7 | 8.7 | 6.8 | 3C11 2700, 3C90 1480, 3E25 3540, 3F3 1160, 4A11 450 |
| 51 | "TX 16/9.6/6.3" | 16.25 | 9.35 | 6.55 | 3E5 5470, 3E6 6430 |
| 52 | "TN 19/11/10" | 19.7 | 9.7 | 10.5 | 3C11 5000, 3C90 2680, 3E5 6420 |
| 53 | "TN 19/11/15" | 19.9 | 9.5 | 15.5 | 3C11 7500, 3C85 3500, 3C90 4020, 3E5 9630 |
| 54 | "TN 20/10/7" | 20.6 | 9.2 | 7.5 | 3C11 4150, 3C90 2230, 3E25 5340, 4C65 121 |
| 55 | "TX 20/10/7" | 20.25 | 9.75 | 7.25 | 3E5 8250, 3E6 9685 |
| 56 | "TX 22/14/6.4" | 22.35 | 13.47 | 6.6 | 3C81 1650, 3C90 1400, 3D3 454, 3E27 3055, 3E6 6000, 4C65 75 |
| 57 | "TX 22/14/13" | 22.35 | 13.37 | 12.95 | 3C90 2795, 3E27 6110, 3E6 12080, 3S4 2200 |
| 58 | "TN 23/14/7" | 23.7 | 13.1 | 7.5 | 3C11 3000, 3C90 1600, 3E25 3820, 3F3 1250, 4A11 485, 4C65 87 |
| 59 | "TN 25/15/10" | 25.8 | 14 | 10.6 | 3C11 4400, 3C85 2050, 3C90 2350, 3E25 5620, 3F3 1840 |
| 60 | "TX 25/15/10" | 25.25 | 14.75 | 10.25 | 3E5 8600, 3E6 10200 |
| 61 | "TN 26/15/10" | 26.8 | 13.5 | 10.6 | 3C11 5000, 3C90 2645, 3E25 6420, 4A11 817 |
| 62 | "TX 26/15/10" | 26.25 | 14.25 | 10.35 | 3E5 10000 |
| 63 | "TN 26/15/20" | 26.9 | 13.2 | 20.5 | 3C11 10000, 3C90 5400, 3E25 12800 |
| 64 | "TN 29/11/6" | 29.6 | 10 | 6.4 | 3C11 5100, 3C90 2780 |
| 65 | "TN 29/19/7.5" | 29.7 | 18.2 | 8.1 | 3C11 2700, 3C90 1460, 3E25 3550 |
| 66 | "TX 29/19/7.5" | 29.25 | 18.75 | 7.75 | 3E6 6340 |
| 67 | "TX 29/19/7.6" | 29.25 | 18.75 | 7.85 | 3C81 1740, 3E27 3225 |
| 68 | "TN 29/19/15" | 29.9 | 18.1 | 15.5 | 3C90 2960, 3E25 7000 |
| 69 | "TX 29/19/15" | 29.25 | 18.75 | 15.45 | 3E5 10780, 3E6 12850 |
| 70 | "TN 32/19/13" | 32.2 | 18.1 | 13 | 3C11 5450, 3C90 2910, 3E25 6950, 3E5 1070, 3F3 2270, 4A11 885 |
| 71 | "TN 36/23/10" | 36.8 | 22.1 | 10.7 | 3C11 3900, 3C90 2060, 4C65 112 |
| 72 | "TX 36/23/10" | 36.25 | 22.75 | 10.42 | 3C81 2455, 3E27 4545, 3E6 9090 |
| 73 | "TN 36/23/15" | 36.9 | 21.9 | 15.7 | 3C11 5800, 3C90 3090, 3E25 7390, 3E5 11400, 3E6 13600, 3F3 2420, 3S4 2285, 4A11 940, 4C65 170 |
| 74 | "TX 36/23/15" | 36.25 | 22.75 | 15.5 | 3C81 3670, 3C90 3090, 3E27 6800, 3E5 11400, 3E6 13600 |
| 75 | "TX 39/20/13" | 39.15 | 19.3 | 12.95 | 3C81 4700, 3C90 3800, 3E27 8720, 3E6 16700, 3F3 3150 |
| 76 | "TX 42/26/13" | 42.1 | 25.9 | 12.75 | 3C11 5000, 3C85 2340, 3C90 2690, 3E25 6425, 3E27 6425, 4A11 820 |
| 77 | "TX 42/26/18" | 42.1 | 25.9 | 17.8 | 3E5 12900 |
| 78 | "TX 50/30/19" | 50.4 | 29.7 | 19.3 | 3E6 19400 |
| 79 | "TX 51/32/19" | 51.05 | 31.5 | 19.3 | 3C81 4800, 3C90 3980, 3E25 8890, 3E27 8890, 3E6 17300, 3F3 3200 |
| 80 | "TL 55/32/18" | 55.8 | 32.1 | 18.3 | 3E25 10620, 3E27 10620, 4A11 1350 |
| 81 | "TL 58/41/18" | 58.7 | 40.5 | 17.9 | 3C11 5400, 3C85 2500, 3C90 2890, 3E25 6900 |
| 82 | "TL 63/38/25" | 63.4 | 37.7 | 25.3 | 3E25 13900, 3F3 4550 |
| 83 | "TX 63/38/25" | 63.4 | 37.7 | 25.3 | 3E6 25280 |
| 84 | "TX 74/39/13" | 73.91 | 38.61 | 12.95 | 3C81 4350, 3C90 3620, 3E25 8060, 3E6 15776, 3F3 2900 |
| 85 | "TL 80/40/15" | 80.4 | 39.7 | 15.3 | 3C90 4780 |
| 86 | "TL 87/54/14" | 87.4 | 54 | 13.8 | 3C11 5470, 3C90 2930 |
| 87 | "T   87/56/13" | 87 | 56 | 12.7 | 3E6 11190 |
| 88 | "TL 102/66/15" | 102.4 | 65.5 | 15.3 | 3C11 5300, 3E25 7900, 4C65 165 |
| 89 | "TL 107/65/18" | 107.4 | 64.7 | 18.3 | 3E25 9900, 3F3 3230, 3F4 1354 |
| 90 | "T   107/65/18" | 107 | 65 | 25 | 3F3 4485, 3F4 1870 |
| 91 | "T   140/106/25" | 140 | 106 | 25 | 3C90 3200, 3E25 7700 |
)";

// "white #FFFFFF" -> 0xFFFFFF; `clBtnFace` -> the unpainted sentinel.
unsigned Stripe(const std::string& cell) {
    // The backquotes are part of the cell text. This case comes first because the cell has no #
    // and would otherwise be reported as no colour.
    if (cell == "`clBtnFace`") return kButtonFaceStripe;
    // A colour name before the # is skipped. In "maroon #800000" the # is at 7 and the length is
    // 14; in "#0033CC" they are 0 and 7.
    const size_t hash = cell.find('#');
    // npos is tested first because npos + 7 wraps round to 6, and a cell of six characters without
    // a # would then pass the length test. Exactly six characters must follow the #.
    if (hash == std::string::npos || cell.size() != hash + 7) {
        // An ASSERT macro can't be used in a function that returns a value. ADD_FAILURE marks the
        // test as failed and lets it go on, so it fails even where the returned 0 happens to equal
        // a black stripe.
        ADD_FAILURE() << "not a colour: " << cell;
        return 0;
    }
    // Reads the six characters as one hexadecimal number, so red #FF0000 becomes 0xFF0000. The
    // catalogue must therefore hold red in the highest byte and blue in the lowest.
    return static_cast<unsigned>(std::strtoul(cell.c_str() + hash + 1, nullptr, 16));
}

TEST(FerroxcubeCatalog, EveryTableMatchesThePublishedRows) {
    // Has to outlive the Decimal calls in both halves of the test, so it is declared ahead of
    // them.
    CNumbers c_numbers;

    const auto materials = TableRows(kMaterials);
    // Asserted, because a shorter text would make materials[m] read past its end.
    ASSERT_EQ(materials.size(), size_t{kFerroxcubeMaterials});
    for (int m = 0; m < kFerroxcubeMaterials; ++m) {
        const Row& r = materials[m];
        ASSERT_EQ(r.size(), 5u);
        SCOPED_TRACE(r[1]);
        // Ties the printed number to the position. The AL columns use the same order, so a
        // material in the wrong place would shift its values too.
        EXPECT_EQ(r[0], std::to_string(m));
        EXPECT_EQ(FerroxcubeMaterialNames[m], Quoted(r[1]));
        EXPECT_EQ(FerroxcubePermeability[m], Decimal(r[2]));
        // Upper and lower are compared separately, since several materials have two different
        // stripes, such as 3C81 with maroon above white.
        EXPECT_EQ(FerroxcubeColourCode[m].upper, Stripe(r[3]));
        EXPECT_EQ(FerroxcubeColourCode[m].lower, Stripe(r[4]));
    }

    const auto sizes = TableRows(kSizes);
    ASSERT_EQ(sizes.size(), size_t{kFerroxcubeSizes});
    int listed = 0;
    for (int s = 0; s < kFerroxcubeSizes; ++s) {
        const Row& r = sizes[s];
        // The whole material list is one cell, since its entries are parted by commas and not by
        // bars. That makes six cells however many materials a size has.
        ASSERT_EQ(r.size(), 6u);
        SCOPED_TRACE(r[1]);
        EXPECT_EQ(r[0], std::to_string(s));
        // Blanks inside the quotes count: "T   87/56/13" has three of them after the T.
        EXPECT_EQ(FerroxcubeSizeNames[s], Quoted(r[1]));
        EXPECT_EQ(FerroxcubeOuterDiameter[s], Decimal(r[2]));
        EXPECT_EQ(FerroxcubeInnerDiameter[s], Decimal(r[3]));
        EXPECT_EQ(FerroxcubeHeight[s], Decimal(r[4]));

        // "3E25 970, 3E6 1835" spread over the 21 material columns.
        long double expected[kFerroxcubeMaterials] = {};
        const std::string& list = r[5];
        // In "3E25 970, 3E6 1835" the first entry ends at 8 and the next starts at 10. The last
        // one ends at the length, 18, so start becomes 20 and the loop stops.
        for (size_t start = 0; start < list.size();) {
            size_t end = list.find(", ", start);
            // The last entry has no comma after it and runs to the end of the list.
            if (end == std::string::npos) end = list.size();
            const std::string entry = list.substr(start, end - start);
            const size_t blank = entry.find(' ');
            // The blank parts the material from its AL value. Without it neither half could be cut
            // out.
            ASSERT_NE(blank, std::string::npos) << entry;
            const int m = IndexOf(FerroxcubeMaterialNames, entry.substr(0, blank));
            // An unknown material gives a negative index, which must not be used to write into
            // expected.
            ASSERT_GE(m, 0);
            // A value already there means that the material came up before in this list. The
            // second value would silently replace the first.
            EXPECT_EQ(expected[m], 0) << entry << " listed twice";
            expected[m] = Decimal(entry.substr(blank + 1));
            ++listed;
            start = end + 2;
        }
        // Goes over all the materials and not just the listed ones, so the catalogue must hold 0
        // wherever the text names nothing.
        for (int m = 0; m < kFerroxcubeMaterials; ++m) {
            EXPECT_EQ(FerroxcubeAL[s][m], expected[m]) << FerroxcubeMaterialNames[m];
        }
    }
    // Counts the entries read from the text. It notices an entry dropped from both the text and
    // the catalogue, which the comparison above would let through.
    EXPECT_EQ(listed, 296);
}

// Needs no text rows, so it stays a check of its own when the catalogue and the published text are
// changed together.
TEST(FerroxcubeCatalog, AvailabilityAndStripesFollowTheMakersList) {
    const int r1 = IndexOf(FerroxcubeMaterialNames, "3R1");
    int non_zero = 0;
    for (int s = 0; s < kFerroxcubeSizes; ++s) {
        SCOPED_TRACE(FerroxcubeSizeNames[s]);
        int made_in = 0;
        for (int m = 0; m < kFerroxcubeMaterials; ++m) {
            made_in += FerroxcubeAL[s][m] != 0;
            // The AL values of this catalogue are whole numbers, unlike some of the ferrite ones,
            // such as 7.9. A slipped decimal point would show up here.
            EXPECT_EQ(FerroxcubeAL[s][m], std::floor(FerroxcubeAL[s][m]))
                << FerroxcubeMaterialNames[m];
        }
        // There is no size here without a material, in contrast to FT125 and FT200 in the ferrite
        // catalogue.
        EXPECT_GT(made_in, 0);
        non_zero += made_in;
        // 3R1 is listed but made in no size: it always gives the notice.
        EXPECT_EQ(FerroxcubeAL[s][r1], 0);
    }
    // The same total as in the first test, but counted from the catalogue itself, so the two
    // counts confirm each other.
    EXPECT_EQ(non_zero, 296);

    // The sentinel must not collide with a real colour, and a material is
    // either unpainted on both stripes or on neither.
    EXPECT_GT(kButtonFaceStripe, 0xFFFFFFu);
    for (const ColourCode& code : FerroxcubeColourCode) {
        // Compares two conditions rather than two colours: both stripes are unpainted or neither
        // is, while painted ones may differ.
        EXPECT_EQ(code.upper == kButtonFaceStripe, code.lower == kButtonFaceStripe);
        // A stripe is either the marker or fits into 24 bits. A value in between would be neither
        // a colour nor recognised as unpainted.
        EXPECT_TRUE(code.upper == kButtonFaceStripe || code.upper <= 0xFFFFFFu) << code.upper;
        EXPECT_TRUE(code.lower == kButtonFaceStripe || code.lower <= 0xFFFFFFu) << code.lower;
    }
}

}  // namespace
}  // namespace pelmora::catalog
