/*
 * Compares the compiled ring and material tables cell by cell with rows kept here as text, then
 * checks how the compiled tables hang together. The first test turns each text into rows, checks
 * the row and cell counts before indexing, and passes the cells through Quoted or Decimal, which
 * report a malformed cell as a failure of their own. The second test reads none of the row texts:
 * it looks positions up by name, checks the pattern of zeros in the AL table and joins ordering
 * codes from their parts. A changed table value therefore has to be changed in the row text as
 * well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/siferrit.h"
#include "published_table.h"

namespace pelmora::catalog {
namespace {

using published::CNumbers;
using published::Decimal;
using published::ExpectSizeByMaterial;
using published::IndexOf;
using published::Quoted;
using published::Row;
using published::TableRows;

// s, size, OD, ID, h in mm, the inch texts of OD, ID, h, size code.
constexpr const char* kSizes = R"(
| 0 | "R2,5" | 2.5 | 1.5 | 1 | "0.098" | "0.059" | "0.039" | "P35" |
| 1 | "R4" | 4 | 2.4 | 1.6 | "0.157" | "0.094" | "0.063" | "P36" |
| 2 | "R6,3" | 6.3 | 3.8 | 2.5 | "0.248" | "0.150" | "0.098" | "P37" |
| 3 | "R10" | 10.8 | 5.25 | 4 | "0.433" | "0.199" | "0.195" | "L38" |
| 4 | "R12,5" | 13.6 | 6.5 | 5.95 | "0.535" | "0.256" | "0.234" | "L44" |
| 5 | "R16" | 17.2 | 8.5 | 7.3 | "0.677" | "0.335" | "0.287" | "L45" |
| 6 | "R20/7" | 21.2 | 8.75 | 8.1 | "0.835" | "0.344" | "0.319" | "L632" |
| 7 | "R22" | 23.3 | 12.6 | 7.4 | "0.917" | "0.496" | "0.291" | "L638" |
| 8 | "R25/10" | 26.8 | 13.5 | 11 | "1.043" | "0.531" | "0.433" | "L618" |
| 9 | "R34/10" | 35.5 | 19.2 | 11.1 | "1.339" | "0.756" | "0.437" | "L58" |
| 10 | "R34/12,5" | 35.5 | 19.2 | 13.6 | "1.398" | "0.756" | "0.535" | "L48" |
| 11 | "R36" | 37.5 | 21.7 | 16.2 | "1.476" | "0.854" | "0.638" | "L674" |
| 12 | "R40" | 41.8 | 22.5 | 17.2 | "1.646" | "0.886" | "0.677" | "L659" |
| 13 | "R42" | 43.6 | 24.8 | 13.6 | "1.717" | "0.976" | "0.535" | "L22" |
| 14 | "R50" | 51.8 | 28.5 | 21.3 | "2.039" | "1.122" | "0.839" | "L82" |
| 15 | "R58" | 60.1 | 39.2 | 18.8 | "2.366" | "1.543" | "0.740" | "L40" |
| 16 | "R100" | 104.8 | 63.7 | 16.3 | "4.126" | "2.508" | "0.642" | "L84" |
| 17 | "R140" | 143.8 | 100.2 | 26.8 | "5.661" | "3.945" | "1.055" | "A705" |
| 18 | "R200" | 206.8 | 149.2 | 26.8 | "8.142" | "5.874" | "1.055" | "A711" |
)";

// m, material, µi, material code, application in German, English, French,
// frequency range.
constexpr const char* kMaterials = R"(
| 0 | "K10" | 700 | "10" | "Resonanzkreise" | "Resonant Circuit" | "Circuit résonnant " | "0-1 MHz" |
| 1 | "N30" | 4300 | "830" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-400 kHz" |
| 2 | "N87" | 2200 | "87" | "Leistungsübertrager" | "Power Transformer" | "Transfo de puissance" | "25-500 kHz" |
| 3 | "T35" | 6000 | "35" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-200 kHz" |
| 4 | "T37" | 6500 | "37" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-350 kHz" |
| 5 | "T38" | 10000 | "38" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-150 kHz" |
| 6 | "T46" | 15000 | "46" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-20 kHz" |
| 7 | "T55" | 4000 | "55" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-500 kHz" |
| 8 | "T56" | 20000 | "56" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-10 kHz" |
| 9 | "T65" | 5000 | "65" | "Breitbandübertrager" | "Broadband Transformer" | "Transfo large band" | "0-300 kHz" |
)";

// nH per turn squared; 0: not made.
constexpr const char* kAL = R"(
| size \ material | K10 | N30 | N87 | T35 | T37 | T38 | T46 | T55 | T56 | T65 |
|---|---|---|---|---|---|---|---|---|---|---|
| R2,5 | 70 | 0 | 0 | 0 | 0 | 1020 | 1530 | 410 | 2040 | 470 |
| R4 | 0 | 700 | 0 | 0 | 0 | 1630 | 2450 | 0 | 3250 | 750 |
| R6,3 | 0 | 1090 | 0 | 0 | 0 | 2530 | 3600 | 0 | 5000 | 1160 |
| R10 | 0 | 1760 | 900 | 2460 | 2660 | 4090 | 6000 | 0 | 0 | 1900 |
| R12,5 | 0 | 2200 | 1120 | 3060 | 3320 | 5110 | 0 | 0 | 0 | 2400 |
| R16 | 0 | 2770 | 1420 | 3870 | 4190 | 6440 | 0 | 0 | 0 | 3350 |
| R20/7 | 0 | 4160 | 2130 | 5000 | 6280 | 8500 | 0 | 0 | 0 | 5050 |
| R22 | 0 | 2610 | 1340 | 3200 | 3950 | 5400 | 0 | 0 | 0 | 3160 |
| R25/10 | 0 | 4620 | 2360 | 5400 | 6970 | 9100 | 0 | 0 | 0 | 5350 |
| R34/10 | 0 | 4360 | 2230 | 0 | 6100 | 8100 | 0 | 0 | 0 | 5100 |
| R34/12,5 | 0 | 5460 | 2790 | 0 | 7600 | 10100 | 0 | 0 | 0 | 6400 |
| R36 | 0 | 5750 | 2940 | 0 | 8000 | 9400 | 0 | 0 | 0 | 6700 |
| R40 | 0 | 7000 | 3590 | 0 | 9800 | 0 | 0 | 0 | 0 | 8200 |
| R42 | 0 | 5000 | 2560 | 0 | 7000 | 0 | 0 | 0 | 0 | 5800 |
| R50 | 0 | 8700 | 4460 | 0 | 12000 | 0 | 0 | 0 | 0 | 10000 |
| R58 | 0 | 5400 | 2760 | 0 | 7160 | 0 | 0 | 0 | 0 | 6250 |
| R100 | 0 | 5500 | 2880 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| R140 | 0 | 6200 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| R200 | 0 | 5500 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
)";

// Rows are matched by position, so the compiled arrays must keep the order of the texts. Values
// are compared exactly, with no tolerance.
TEST(SiferritCatalog, EveryTableMatchesThePublishedRows) {
    // This has to stand before the first Decimal call and live to the end of the test, because
    // strtold follows LC_NUMERIC. Under a comma locale it would stop at the point in "2.5" and the
    // cell would be reported as not a number.
    CNumbers c_numbers;

    const auto sizes = TableRows(kSizes);
    // An ASSERT, because the loop indexes sizes[s] up to kSiferritSizes; a missing row would
    // otherwise be read past the end of the vector. The braces turn the constant into size_t, so
    // the comparison does not mix signed and unsigned.
    ASSERT_EQ(sizes.size(), size_t{kSiferritSizes});
    for (int s = 0; s < kSiferritSizes; ++s) {
        const Row& r = sizes[s];
        ASSERT_EQ(r.size(), 9u);
        // Adds the quoted ring name to each failure below, which otherwise would show only the
        // differing values.
        SCOPED_TRACE(r[1]);
        // The first cell repeats the row's position, so a row dropped, doubled or moved in the
        // text shows up here and not only as a run of odd value mismatches.
        EXPECT_EQ(r[0], std::to_string(s));
        // Quoted returns a std::string, so the comparison is by content and not by pointer.
        EXPECT_EQ(SiferritSizeNames[s], Quoted(r[1]));
        EXPECT_EQ(SiferritOuterDiameter[s], Decimal(r[2]));
        EXPECT_EQ(SiferritInnerDiameter[s], Decimal(r[3]));
        EXPECT_EQ(SiferritHeight[s], Decimal(r[4]));
        // The inch columns are compared as text, which also fixes their trailing zeros, as in
        // "0.150". They cannot be replaced by a conversion from millimetres: R10 has 10.8 mm
        // beside "0.433", while 10.8 / 25.4 gives 0.425.
        EXPECT_EQ(SiferritOuterDiameterInch[s], Quoted(r[5]));
        EXPECT_EQ(SiferritInnerDiameterInch[s], Quoted(r[6]));
        EXPECT_EQ(SiferritHeightInch[s], Quoted(r[7]));
        EXPECT_EQ(SiferritSizeCode[s], Quoted(r[8]));
    }

    const auto materials = TableRows(kMaterials);
    ASSERT_EQ(materials.size(), size_t{kSiferritMaterials});
    for (int m = 0; m < kSiferritMaterials; ++m) {
        const Row& r = materials[m];
        // Guards r[7] below. As an ASSERT it leaves the whole test, so the AL table is not
        // compared until the material rows have their eight cells.
        ASSERT_EQ(r.size(), 8u);
        SCOPED_TRACE(r[1]);
        EXPECT_EQ(r[0], std::to_string(m));
        EXPECT_EQ(SiferritMaterialNames[m], Quoted(r[1]));
        EXPECT_EQ(SiferritPermeability[m], Decimal(r[2]));
        EXPECT_EQ(SiferritMaterialCode[m], Quoted(r[3]));
        EXPECT_EQ(SiferritApplicationGerman[m], Quoted(r[4]));
        EXPECT_EQ(SiferritApplicationEnglish[m], Quoted(r[5]));
        // Blanks inside the quotes count: TableRows trims only outside them, so the K10 text
        // "Circuit résonnant " must end in a blank in the compiled table too.
        EXPECT_EQ(SiferritApplicationFrench[m], Quoted(r[6]));
        EXPECT_EQ(SiferritFrequencyRange[m], Quoted(r[7]));
    }

    // The array sizes are deduced from the arguments, so a name list that does not fit the AL
    // table fails to compile. The text needs a header plus one row for each size, 20 rows for 19
    // rings, with 11 cells in each; the rule line is not counted.
    ExpectSizeByMaterial(kAL, SiferritAL, SiferritSizeNames, SiferritMaterialNames);
}

// Joins prefix, size code, mark and material code without checking the indices or whether the pair
// is made at all. Size 3 (R10, "L38") and material 1 (N30, "830") give "B64290-L38-X830".
std::string OrderingCode(int s, int m) {
    // Starting from a std::string makes every following + a string append.
    return std::string(kSiferritOrderCodePrefix) + SiferritSizeCode[s] +
           kSiferritOrderCodeMaterialMark + SiferritMaterialCode[m];
}

TEST(SiferritCatalog, AvailabilityAndOrderingCodesFollowTheMakersList) {
    // Looking the positions up by name keeps the checks below independent of where these entries
    // stand in the tables.
    const int r2_5 = IndexOf(SiferritSizeNames, "R2,5");
    const int k10 = IndexOf(SiferritMaterialNames, "K10");
    const int t55 = IndexOf(SiferritMaterialNames, "T55");
    for (int s = 0; s < kSiferritSizes; ++s) {
        SCOPED_TRACE(SiferritSizeNames[s]);
        int made_in = 0;
        for (int m = 0; m < kSiferritMaterials; ++m) {
            // The comparison adds 1 for each material with a nonzero AL value. R200 has a value
            // for N30 alone and ends at 1.
            made_in += SiferritAL[s][m] != 0;
            // AL values must be whole numbers: 1530 equals its floor, 1530.5 would not.
            EXPECT_EQ(SiferritAL[s][m], std::floor(SiferritAL[s][m])) << SiferritMaterialNames[m];
        }
        // A ring made in no material at all would be a row of zeros, so at least one value is
        // required.
        EXPECT_GT(made_in, 0);
        // K10 and T55 are made only in the smallest ring.
        EXPECT_EQ(SiferritAL[s][k10] != 0, s == r2_5);
        // Comparing two truth values checks both directions: R2,5 must have a value (410 for T55),
        // and every other ring must have 0.
        EXPECT_EQ(SiferritAL[s][t55] != 0, s == r2_5);
    }

    struct Case {
        const char* size;
        const char* material;
        const char* code;
    };
    // The cases cover size codes starting with L, P and A, and material codes of two and three
    // digits.
    const Case cases[] = {
        {"R10", "N30", "B64290-L38-X830"},
        {"R2,5", "K10", "B64290-P35-X10"},
        {"R200", "N30", "B64290-A711-X830"},
        {"R50", "T37", "B64290-L82-X37"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrderingCode(IndexOf(SiferritSizeNames, c.size),
                               IndexOf(SiferritMaterialNames, c.material)),
                  c.code);
    }
}

}  // namespace
}  // namespace pelmora::catalog
