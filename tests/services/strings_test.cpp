/*
 * Tests the language string lookup from two sides. The parameterised LoadLanguageStringTest sends
 * each row of literals through LoadLanguageString and compares the answer with the text written
 * here. The StringTableData tests leave the lookup aside and walk the raw table, which the include
 * inside kRows compiles into this test. They check the order of its ids, that each text exists in
 * three languages, and which characters it uses.
 */
#include "services/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <ios>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace pelmora {
namespace {

// One lookup and its answer. An empty expected text stands for a lookup that finds nothing,
// whether the id is in a language range without text or outside the ranges.
struct LookupCase {
    int id;
    int offset;
    const char* expected;
};

class LoadLanguageStringTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LoadLanguageStringTest, GivesTheStoredTextOrNothing) {
    const LookupCase& c = GetParam();
    // Id and offset are printed because only the two together tell which text was asked for.
    EXPECT_EQ(LoadLanguageString(c.id, c.offset), c.expected)
        << "id " << c.id << ", offset " << c.offset;
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndBlanks, LoadLanguageStringTest,
    testing::Values(
        // The help item's caption picks the help file, so it must match exactly.
        LookupCase{279, kGerman, "&Hilfe"}, LookupCase{279, kEnglish, "&Help"},
        LookupCase{279, kFrench, "&Aide"},
        // The SIFERRIT page's own lookups: the notice and its hint, which has no text.
        LookupCase{67, kGerman, "Dieser Typ ist nicht verf\u00fcgbar!"},
        LookupCase{67, kEnglish, "This type is not available!"},
        LookupCase{67, kFrench, "Ce type n'est pas disponible!"}, LookupCase{567, kGerman, ""},
        LookupCase{567, kEnglish, ""}, LookupCase{567, kFrench, ""},
        // Texts that are the same in every language are stored under all three ids.
        LookupCase{357, kGerman, "Pelmora 1.2"}, LookupCase{357, kEnglish, "Pelmora 1.2"},
        LookupCase{357, kFrench, "Pelmora 1.2"},
        LookupCase{922, kFrench, "G [Gauss] <-> mT [milli Tesla] | 10 G = 1 mT"},
        LookupCase{721, kEnglish, "100 kHz - 30 MHz"},
        // Leading and trailing blanks belong to the text.
        LookupCase{351, kEnglish, " Pelmora 1.2"}, LookupCase{310, kGerman, " Anwendung "},
        LookupCase{261, kGerman, "Eisenpulver T .. - ..  "},
        LookupCase{261, kFrench, "Poudre de fer T .. - .."},
        LookupCase{262, kGerman, "Ferrit FT .. - .. "},
        LookupCase{264, kEnglish, "Unknown Cores   "}, LookupCase{265, kEnglish, "Air Cores    "},
        LookupCase{307, kFrench, " Inductance d'un fil droit"},
        // Hints: short part, "|", long part, with the blanks around the bar kept.
        LookupCase{902, kGerman,
                   "Kerngr\u00f6\u00dfe | Mit den Pfeiltasten oder dem Mausrad erh\u00e4lt man "
                   "einen \u00dcberblick \u00fcber verf\u00fcgbare Kerngr\u00f6\u00dfen."},
        LookupCase{902, kEnglish,
                   "Core size | Using arrow keys or mouse wheel you can look for available core "
                   "sizes."},
        LookupCase{901, kFrench, "Mat\u00e9riau | Choix du mat\u00e9riau disponible."},
        LookupCase{906, kFrench,
                   "Mat\u00e9riau | Avec les fl\u00e8ches ou la molette, vous pouvez choisir "
                   "parmi les mat\u00e9riaux disponibles."},
        LookupCase{984, kGerman, "Hilfe | Hilfe auch \u00fcber F1 zur jeweiligen Seite."},
        LookupCase{859, kFrench, "Changer en anglais. | Change to English! "},
        LookupCase{528, kEnglish, "single layered"},
        LookupCase{861, kFrench, "Pour arr\u00eater cliquez - pour continuer cliquez encore."},
        // The micro sign (U+00B5), not the Greek letter mu.
        LookupCase{353, kGerman, " AL und \u00b5i ermitteln"},
        // The longest text, 115 characters, comes back whole.
        LookupCase{983, kGerman,
                   "Berechnung des Kupferwiderstandes | R Cu aus L\u00e4nge und Durchmesser "
                   "unter Ber\u00fccksichtigung der Temperatur berechnen."},
        // Hint-only components have no caption text; most hint ids have none either.
        LookupCase{481, kEnglish, ""}, LookupCase{402, kGerman, ""}, LookupCase{470, kFrench, ""},
        LookupCase{533, kGerman, ""}, LookupCase{755, kEnglish, ""},
        // Ids outside the three language ranges hold nothing.
        LookupCase{2067, kGerman, ""}, LookupCase{67, 2000, ""}, LookupCase{0, kGerman, ""},
        LookupCase{-1, kGerman, ""}, LookupCase{4067, kGerman, ""},
        LookupCase{INT_MAX, kFrench, ""}, LookupCase{INT_MIN, kGerman, ""}),
    [](const testing::TestParamInfo<LookupCase>& row) {
        // The last branch takes every other offset, so the row with offset 2000 is labelled French
        // too.
        const char* language = row.param.offset == kGerman    ? "German"
                               : row.param.offset == kEnglish ? "English"
                                                              : "French";
        std::string id = std::to_string(row.param.id);
        // Test names may hold only letters, digits and underscores, so -1 becomes "minus1".
        if (id.front() == '-') id.replace(0, 1, "minus");
        // Googletest refuses repeated names, and the row index keeps them apart: id 67 occurs
        // twice with the label French, once as "id67_French_5" and once with a higher index.
        return "id" + id + "_" + language + "_" + std::to_string(row.index);
    });

// The rows exactly as the table holds them.
struct Row {
    // The full id, with the language offset already added.
    int id;
    // UTF-8 bytes, so size() counts an umlaut as two.
    std::u8string_view text;
};
// The included file supplies the initialisers between the braces, so its entries must fit Row:
// first the id, then a u8 text.
constexpr Row kRows[] = {
#include "services/string_table_data.inc"
};

// The same span of base ids, 5 to 985, shifted by 0, 1000 and 3000, with both ends included. There
// is no block at 2000, so 2067 is refused, as are ids between blocks such as 990.
bool InLanguageRange(int id) {
    return (id >= 5 && id <= 985) || (id >= 1005 && id <= 1985) || (id >= 3005 && id <= 3985);
}

// Decodes UTF-8; false for a malformed sequence.
bool CodePoints(std::u8string_view text, std::u32string& out) {
    // Lets a caller reuse one string for many texts. After a false return it holds the characters
    // decoded before the bad one.
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 starts two bytes, 0xE2 three. A
        // continuation byte in lead position or the start of a four-byte sequence gives 0 and is
        // refused below.
        const std::size_t length = lead < 0x80          ? 1
                                   : (lead >> 5) == 0x6 ? 2
                                   : (lead >> 4) == 0xE ? 3
                                                        : 0;
        // Refusing length 0 also keeps the loop moving, since i advances by length. The second
        // test stops a text cut off inside a character from being read past its end.
        if (length == 0 || i + length > text.size()) return false;
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each further byte adds six bits. For the micro sign, C2 B5, the lead leaves 2,
            // shifted to 0x80, and 0x35 joins it to make 0xB5.
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return true;
}

TEST(StringTableData, IdsAreSortedUniqueAndInTheLanguageRanges) {
    // Lower than any id in the ranges, so the first row passes the comparison.
    int previous = INT_MIN;
    for (const Row& row : kRows) {
        // Strictly greater, so one comparison catches both a wrong order and a repeated id.
        EXPECT_GT(row.id, previous) << "row " << row.id << " out of order or repeated";
        EXPECT_TRUE(InLanguageRange(row.id)) << "id " << row.id;
        previous = row.id;
    }
}

TEST(StringTableData, EveryTextExistsInAllThreeLanguages) {
    std::map<int, std::set<int>> languagesByBase;
    for (const Row& row : kRows) {
        // The highest offset is tried first, because a French id is also above kEnglish and would
        // otherwise be filed there.
        const int offset = row.id >= kFrench ? kFrench : row.id >= kEnglish ? kEnglish : kGerman;
        languagesByBase[row.id - offset].insert(offset);
    }
    const std::set<int> all = {kGerman, kEnglish, kFrench};
    for (const auto& [base, languages] : languagesByBase) {
        // Only base ids that occur in at least one row are looked at; the message names the one
        // that lacks a language.
        EXPECT_EQ(languages, all) << "base id " << base;
    }
}

TEST(StringTableData, TextsAreNonEmptyAndWrittenInTheCodePage) {
    // Beyond plain ASCII the texts use only these letters and signs of the code page.
    const std::u32string allowed =
        U"\u00e4\u00f6\u00fc\u00dc\u00df\u00e0\u00e7\u00e8\u00e9"
        U"\u00ea\u00ef\u00b5\u00b0\u00b2\u00b3";
    std::u32string codePoints;
    for (const Row& row : kRows) {
        EXPECT_FALSE(row.text.empty()) << "id " << row.id;
        // Ends the test instead of going on, as the checks below need the whole decoded text.
        ASSERT_TRUE(CodePoints(row.text, codePoints)) << "id " << row.id << " is no UTF-8";
        // Counts characters, not bytes.
        EXPECT_LE(codePoints.size(), 254u) << "id " << row.id;
        for (char32_t cp : codePoints) {
            const bool printableAscii = cp >= 0x20 && cp < 0x7F;
            // The id is written before std::hex, so it prints in decimal and only the code point
            // in hexadecimal.
            EXPECT_TRUE(printableAscii || allowed.find(cp) != std::u32string::npos)
                << "id " << row.id << " holds U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

}  // namespace
}  // namespace pelmora
