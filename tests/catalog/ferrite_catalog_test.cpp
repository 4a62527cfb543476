/*
 * Compares the ferrite core catalogue with the published tables, which are kept below as text in
 * the layout of their source. The first test splits each text into rows and cells, converts the
 * cells and compares them with the catalogue arrays at the same index, so order counts as well as
 * content. The second leaves the texts aside and checks relations between the arrays that the
 * calculations depend on: which sizes are made at all, and which materials have loss data. Sizes
 * and materials are joined by index throughout, so inserting one means moving the matching entries
 * in all arrays of that dimension.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/ferrite.h"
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

// s, size, OD, ID, h in mm, then the inch texts of OD, ID, h.
constexpr const char* kSizes = R"(
| 0 | "FT23" | 5.8 | 3.05 | 1.52 | "0.230" | "0.120" | "0.060" |
| 1 | "FT37" | 9.5 | 4.75 | 3.18 | "0.375" | "0.187" | "0.125" |
| 2 | "FT50" | 12.7 | 7.14 | 4.8 | "0.500" | "0.281" | "0.188" |
| 3 | "FT50-A" | 12.7 | 7.14 | 6.35 | "0.500" | "0.312" | "0.250" |
| 4 | "FT50-B" | 12.7 | 7.14 | 12.7 | "0.500" | "0.312" | "0.500" |
| 5 | "FT82" | 21 | 13.1 | 6.35 | "0.825" | "0.516" | "0.250" |
| 6 | "FT87" | 22.1 | 13.7 | 6.35 | "0.870" | "0.540" | "0.250" |
| 7 | "FT87A" | 22.1 | 13.7 | 12.7 | "0.870" | "0.540" | "0.500" |
| 8 | "FT114" | 29 | 19.05 | 7.5 | "1.142" | "0.748" | "0.295" |
| 9 | "FT114-A" | 29 | 19.05 | 8.13 | "1.142" | "0.748" | "0.545" |
| 10 | "FT125" | 31.75 | 19.05 | 9.53 | "1.250" | "0.750" | "0.375" |
| 11 | "FT140" | 35.6 | 22.7 | 12.7 | "1.400" | "0.900" | "0.500" |
| 12 | "FT140A" | 35.6 | 22.7 | 12.7 | "1.417" | "0.906" | "0.590" |
| 13 | "FT150" | 38.1 | 19.05 | 6.35 | "1.500" | "0.750" | "0.250" |
| 14 | "FT150A" | 38.1 | 19.05 | 12.7 | "1.500" | "0.750" | "0.500" |
| 15 | "FT193" | 49.07 | 31.75 | 15.88 | "1.932" | "1.252" | "0.625" |
| 16 | "FT193A" | 49.07 | 31.75 | 19.05 | "1.932" | "1.252" | "0.750" |
| 17 | "FT200" | 50.08 | 30.48 | 12.7 | "2.000" | "1.200" | "0.500" |
| 18 | "FT240" | 61 | 35.6 | 12.7 | "2.400" | "1.400" | "0.500" |
)";

// m, material, µi, resonant, broadband and choke range in MHz.
constexpr const char* kMaterials = R"(
| 0 | "43" | 850 | "0.01 - 1" | "1 - 50" | "30 - 600" |
| 1 | "61" | 125 | "0.2 - 10" | "10 - 200" | "200 - 1000" |
| 2 | "(63) = 67" | 40 | "15 - 25" | "50 - 500" | "500 - 2000" |
| 3 | "67" | 40 | "10 - 80" | "50 - 500" | "350 - 1500" |
| 4 | "68" | 20 | "80 - 180" | "200 - 1000" | "1000 - 5000" |
| 5 | "(72) = 77" | 2000 | "0.001 - 1" | "0.5 - 30" | "1 - 30" |
| 6 | "75 = J" | 5000 | "0.001 - 1" | "0.2 - 10" | "0.5 - 15" |
| 7 | "77" | 2000 | "0.001 - 2" | "0.5 - 30" | "1 - 50" |
| 8 | "F" | 3000 | "0.001 - 1" | "0.5 - 30" | "1 - 20" |
| 9 | "H" | 15000 | "0.001 - 0.2" | "0.001 - 1" | "0.01 - 0.5" |
| 10 | "J" | 5000 | "0.001 - 1" | "0.1 - 10" | "0.5 - 15" |
| 11 | "K" | 290 | "0.5 - 30" | "20 - 200" | "200 - 5000" |
| 12 | "W" | 10000 | "0.001 - 0.3" | "0.001 - 1" | "0.1 - 1" |
)";

// nH per turn squared; 0: not made.
constexpr const char* kAL = R"(
| size \ material | 43 | 61 | (63) = 67 | 67 | 68 | (72) = 77 | 75 = J | 77 | F | H | J | K | W |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| FT23 | 132 | 25 | 7.9 | 7.9 | 4 | 390 | 990 | 390 | 585 | 2940 | 980 | 0 | 1960 |
| FT37 | 300 | 51 | 17.7 | 17.7 | 8.8 | 880 | 2200 | 880 | 1314 | 6590 | 2196 | 0 | 4392 |
| FT50 | 375 | 69 | 22 | 22 | 11 | 1100 | 2750 | 1100 | 1630 | 8140 | 2715 | 0 | 5430 |
| FT50-A | 410 | 75 | 24 | 24 | 12 | 1200 | 2990 | 1200 | 1782 | 8900 | 2968 | 0 | 5936 |
| FT50-B | 820 | 150 | 48 | 48 | 0 | 2400 | 0 | 2400 | 0 | 0 | 0 | 0 | 0 |
| FT82 | 400 | 75 | 22.4 | 22.4 | 11.7 | 1172 | 2940 | 1172 | 0 | 0 | 0 | 0 | 0 |
| FT87 | 0 | 0 | 0 | 0 | 0 | 0 | 3020 | 0 | 1812 | 9060 | 3020 | 0 | 6040 |
| FT87A | 0 | 0 | 0 | 0 | 0 | 0 | 6040 | 0 | 3624 | 18100 | 6040 | 0 | 12080 |
| FT114 | 430 | 80 | 25.4 | 25.4 | 12.7 | 1270 | 0 | 1270 | 1902 | 9510 | 3170 | 0 | 6340 |
| FT114-A | 800 | 145 | 0 | 0 | 0 | 0 | 0 | 2350 | 0 | 0 | 0 | 0 | 0 |
| FT125 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| FT140 | 760 | 140 | 0 | 45 | 0 | 0 | 0 | 2250 | 0 | 0 | 0 | 0 | 0 |
| FT140A | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 4040 | 0 | 6736 | 0 | 13400 |
| FT150 | 0 | 0 | 0 | 0 | 0 | 0 | 4400 | 0 | 2640 | 0 | 4400 | 0 | 8800 |
| FT150A | 0 | 0 | 0 | 0 | 0 | 0 | 8370 | 0 | 5020 | 0 | 8365 | 450 | 16700 |
| FT193 | 0 | 0 | 0 | 0 | 0 | 0 | 6065 | 0 | 3640 | 0 | 6065 | 0 | 12130 |
| FT193A | 0 | 0 | 0 | 0 | 0 | 0 | 7435 | 0 | 4460 | 0 | 7435 | 0 | 14870 |
| FT200 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| FT240 | 930 | 171 | 0 | 53 | 0 | 3133 | 0 | 2725 | 4107 | 0 | 6845 | 370 | 13690 |
)";

// s, size, cross-section in cm², volume in cm³.
constexpr const char* kCrossSectionAndVolume = R"(
| 0 | FT23 | 0.021 | 0.029 |
| 1 | FT37 | 0.076 | 0.163 |
| 2 | FT50 | 0.133 | 0.401 |
| 3 | FT50-A | 0.152 | 0.559 |
| 4 | FT50-B | 0.303 | 0.963 |
| 5 | FT82 | 0.246 | 1.294 |
| 6 | FT87 | 0.261 | 1.414 |
| 7 | FT87A | 0.315 | 1.71 |
| 8 | FT114 | 0.375 | 2.783 |
| 9 | FT114-A | 0.806 | 5.12 |
| 10 | FT125 | 0.617 | 4.97 |
| 11 | FT140 | 0.806 | 7.27 |
| 12 | FT140A | 0.806 | 7.27 |
| 13 | FT150 | 0.591 | 4.905 |
| 14 | FT150A | 1.11 | 9.213 |
| 15 | FT193 | 1.36 | 16.742 |
| 16 | FT193A | 1.62 | 19.942 |
| 17 | FT200 | 1.29 | 16.641 |
| 18 | FT240 | 1.61 | 22.608 |
)";

// k / x / y of the loss density k · f^x · B^y by band, for the materials
// with loss data; every other material has 0 throughout.
constexpr const char* kLoss = R"(
| band b (f in kHz) | F: k / x / y | H: k / x / y | J: k / x / y | K: k / x / y | W: k / x / y |
|---|---|---|---|---|---|
| 0: below 10 | 0.79 / 1.06 / 2.85 | 0.148 / 1.5 / 2.25 | 0.245 / 1.39 / 2.5 | 0.053 / 1.6 / 3.15 | 0.3 / 1.26 / 2.6 |
| 1: 10 to below 20 | 0.0717 / 1.72 / 2.66 | 0.148 / 1.5 / 2.25 | 0.245 / 1.39 / 2.5 | 0.053 / 1.6 / 3.15 | 0.3 / 1.26 / 2.6 |
| 2: 20 to below 100 | 0.0717 / 1.72 / 2.66 | 0.135 / 1.62 / 2.15 | 0.00458 / 2.42 / 2.5 | 0.053 / 1.6 / 3.15 | 0.00382 / 2.32 / 2.62 |
| 3: 100 to below 500 | 0.0573 / 1.66 / 2.68 | 0.135 / 1.62 / 2.15 | 0.00458 / 2.42 / 2.5 | 0.053 / 1.6 / 3.15 | 0.00382 / 2.32 / 2.62 |
| 4: 500 to below 1000 | 0.0126 / 1.88 / 2.29 | 0.135 / 1.62 / 2.15 | 0.00458 / 2.42 / 2.5 | 0.00113 / 2.19 / 3.1 | 0.00382 / 2.32 / 2.62 |
| 5: 1000 and above | 0.0126 / 1.88 / 2.29 | 0.135 / 1.62 / 2.15 | 0.00458 / 2.42 / 2.5 | 0.00000000177 / 4.13 / 2.98 | 0.00382 / 2.32 / 2.62 |
)";

// Row counts and cell counts are asserted, because the code after them indexes by them and would
// read past the end. The values are only expected, so one run reports all the differences it
// meets.
TEST(FerriteCatalog, EveryTableMatchesThePublishedRows) {
    // Declared first, so that it is alive during all the Decimal calls of this test.
    CNumbers c_numbers;

    const auto sizes = TableRows(kSizes);
    ASSERT_EQ(sizes.size(), size_t{kFerriteSizes});
    for (int s = 0; s < kFerriteSizes; ++s) {
        const Row& r = sizes[s];
        ASSERT_EQ(r.size(), 8u);
        // Puts the name of the core into each failure message of this round, since the compared
        // values alone don't tell which row is meant.
        SCOPED_TRACE(r[1]);
        // The number in the first column must equal the row's position, which shows a row lost or
        // swapped in the text before its values confuse the reader.
        EXPECT_EQ(r[0], std::to_string(s));
        EXPECT_EQ(FerriteSizeNames[s], Quoted(r[1]));
        // Compared exactly, without a tolerance. 3.05 has no exact binary form, so the catalogue
        // and Decimal must round it to the same value.
        EXPECT_EQ(FerriteOuterDiameter[s], Decimal(r[2]));
        EXPECT_EQ(FerriteInnerDiameter[s], Decimal(r[3]));
        EXPECT_EQ(FerriteHeight[s], Decimal(r[4]));
        // The inch sizes are texts for display, not numbers, so trailing zeros count: "0.5" would
        // not match "0.500".
        EXPECT_EQ(FerriteOuterDiameterInch[s], Quoted(r[5]));
        EXPECT_EQ(FerriteInnerDiameterInch[s], Quoted(r[6]));
        EXPECT_EQ(FerriteHeightInch[s], Quoted(r[7]));
    }

    const auto materials = TableRows(kMaterials);
    ASSERT_EQ(materials.size(), size_t{kFerriteMaterials});
    for (int m = 0; m < kFerriteMaterials; ++m) {
        const Row& r = materials[m];
        ASSERT_EQ(r.size(), 6u);
        SCOPED_TRACE(r[1]);
        EXPECT_EQ(r[0], std::to_string(m));
        EXPECT_EQ(FerriteMaterialNames[m], Quoted(r[1]));
        EXPECT_EQ(FerritePermeability[m], Decimal(r[2]));
        // The three ranges are display texts as well, and the blanks around the dash are part of
        // them.
        EXPECT_EQ(FerriteResonantRange[m], Quoted(r[3]));
        EXPECT_EQ(FerriteBroadbandRange[m], Quoted(r[4]));
        EXPECT_EQ(FerriteChokeRange[m], Quoted(r[5]));
    }

    // Sizes run down and materials across, as in FerriteAL[size][material]. A 0 is a real entry
    // here and has to be matched like the others.
    ExpectSizeByMaterial(kAL, FerriteAL, FerriteSizeNames, FerriteMaterialNames);

    const auto sections = TableRows(kCrossSectionAndVolume);
    ASSERT_EQ(sections.size(), size_t{kFerriteSizes});
    for (int s = 0; s < kFerriteSizes; ++s) {
        const Row& r = sections[s];
        ASSERT_EQ(r.size(), 4u);
        SCOPED_TRACE(r[1]);
        EXPECT_EQ(r[0], std::to_string(s));
        // This table writes the names without quotes, so the cell is compared as it stands. It
        // also ties these rows to the same size order as the first table.
        EXPECT_EQ(FerriteSizeNames[s], r[1]);
        EXPECT_EQ(FerriteCrossSection[s], Decimal(r[2]));
        EXPECT_EQ(FerriteVolume[s], Decimal(r[3]));
    }

    // Columns read "F: k / x / y"; materials without a column hold 0.
    const auto loss = TableRows(kLoss);
    // The heading counts as a row and the dashed line below it doesn't, which leaves six bands and
    // one heading. Band b is therefore loss[b + 1].
    ASSERT_EQ(loss.size(), size_t{kFerriteLossBands} + 1);
    // 0 stands for "no column". It can't be mistaken for a real one, because column 0 holds the
    // band label and the loop below starts at 1.
    int column_of[kFerriteMaterials] = {};
    for (size_t col = 1; col < loss[0].size(); ++col) {
        const std::string& head = loss[0][col];
        // Cuts the heading at its colon, so "F: k / x / y" is looked up as "F".
        const int m = IndexOf(FerriteMaterialNames, head.substr(0, head.find(':')));
        // A heading that names no known material gives a negative index, which must not reach
        // column_of.
        ASSERT_GE(m, 0);
        column_of[m] = static_cast<int>(col);
    }
    for (int b = 0; b < kFerriteLossBands; ++b) {
        const Row& r = loss[b + 1];
        ASSERT_EQ(r.size(), loss[0].size());
        // Takes the digit and colon from a label such as "2: 20 to below 100". Two characters are
        // enough while the band numbers have one digit.
        EXPECT_EQ(r[0].substr(0, 2), std::to_string(b) + ":");
        for (int m = 0; m < kFerriteMaterials; ++m) {
            SCOPED_TRACE("band " + std::to_string(b) + ", material " + FerriteMaterialNames[m]);
            // These zeros remain for a material without a column and are then the expected values,
            // so stray loss data in the catalogue is noticed too.
            long double k = 0, x = 0, y = 0;
            if (column_of[m] != 0) {
                const std::string& cell = r[column_of[m]];
                // In "0.79 / 1.06 / 2.85" the separators start at 4 and 11. The cell splits into 0
                // to 3, then four characters from 7, then the rest from 14.
                const size_t first = cell.find(" / ");
                const size_t second = cell.find(" / ", first + 3);
                // Covers a missing first separator too: npos + 3 wraps round to 2, and the second
                // search then finds nothing either.
                ASSERT_NE(second, std::string::npos) << cell;
                k = Decimal(cell.substr(0, first));
                x = Decimal(cell.substr(first + 3, second - first - 3));
                y = Decimal(cell.substr(second + 3));
            }
            EXPECT_EQ(FerriteLossK[b][m], k);
            EXPECT_EQ(FerriteLossFrequencyExponent[b][m], x);
            EXPECT_EQ(FerriteLossFluxExponent[b][m], y);
        }
    }
}

// Looks at the catalogue alone. These rules would still catch a mistake made in the same way in
// both the catalogue and the text.
TEST(FerriteCatalog, AvailabilityAndLossDataFollowTheMakersList) {
    // Looked up by name, so the exceptions below follow their cores when the list is reordered.
    const int ft125 = IndexOf(FerriteSizeNames, "FT125");
    const int ft200 = IndexOf(FerriteSizeNames, "FT200");
    const int ft150a = IndexOf(FerriteSizeNames, "FT150A");
    const int ft240 = IndexOf(FerriteSizeNames, "FT240");
    const int k = IndexOf(FerriteMaterialNames, "K");
    for (int s = 0; s < kFerriteSizes; ++s) {
        int made_in = 0;
        // A comparison adds 1 or 0, so this counts the materials with an AL value for the size.
        for (int m = 0; m < kFerriteMaterials; ++m) made_in += FerriteAL[s][m] != 0;
        // FT125 and FT200 stay in the list but are made in no material.
        EXPECT_EQ(made_in == 0, s == ft125 || s == ft200) << FerriteSizeNames[s];
        // Works in both directions: K must have a value for FT150A and FT240, and none for the
        // other sizes.
        EXPECT_EQ(FerriteAL[s][k] != 0, s == ft150a || s == ft240) << FerriteSizeNames[s];
    }

    // The loss model tells "no data" by k = 0 in the lowest band; a material
    // with data must have it in every band, one without must be 0 throughout
    // so that its loss comes out as 0 × 1 × 1.
    for (int m = 0; m < kFerriteMaterials; ++m) {
        SCOPED_TRACE(FerriteMaterialNames[m]);
        // The lowest band decides for the whole material, in the same way as the loss model tells
        // it.
        const bool has_data = FerriteLossK[0][m] != 0;
        // The materials with loss data are the last five, from "F" at index 8 to "W" at 12. A new
        // material without data therefore has to go before "F".
        EXPECT_EQ(has_data, m >= IndexOf(FerriteMaterialNames, "F"));
        for (int b = 0; b < kFerriteLossBands; ++b) {
            // has_data only asks for a value other than 0, while this asks for a positive one, so
            // a negative factor fails. Exponents of 0 turn both powers into 1, which leaves k = 0
            // to make the loss 0.
            EXPECT_EQ(FerriteLossK[b][m] > 0, has_data);
            EXPECT_EQ(FerriteLossFrequencyExponent[b][m] > 0, has_data);
            EXPECT_EQ(FerriteLossFluxExponent[b][m] > 0, has_data);
        }
    }
}

}  // namespace
}  // namespace pelmora::catalog
