/*
 * Covers how typed text becomes an 80-bit number, how a decimal key is adapted to the separator,
 * and which fault the checked arithmetic helpers raise. ReadNumber gets the separator as an
 * argument and must not follow the process locale. Rejected input raises a message that quotes the
 * text unchanged, which FaultOf hands back for comparison. In the fp helpers overflow, division by
 * zero and invalid operations are faults, while underflow quietly gives 0.
 */
#include "services/number_entry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "fault.h"
#include "services/calc_error.h"

namespace pelmora {
namespace {

std::string NotANumber(const std::string& text) {
    return "'" + text + "' ist kein gültiger Gleitkommawert";
}

struct ReadCase {
    const char* text;
    const char* sep;
    // When true, a text of just "-" reads as -0; "+" and "--" stay errors.
    bool loneMinus;
    long double expected;
};

TEST(ReadNumber, ReadsTheTextsOfTheGrammar) {
    // A separator without digits is enough for the mantissa, so "," and ".e7" read as 0. An
    // exponent letter without digits counts as no exponent. Blanks may stand before and after, and
    // a result too small for the range becomes 0.
    const ReadCase cases[] = {
        {"", ".", false, 0.0L},
        {"", ",", true, 0.0L},
        {"1.5", ".", false, 1.5L},
        {"1,5", ",", false, 1.5L},
        {" 5.00", ".", false, 5.0L},
        {"  7  ", ".", false, 7.0L},
        {"+7", ".", false, 7.0L},
        {"-12.25", ".", false, -12.25L},
        {"1e3", ".", false, 1000.0L},
        {"1E3", ".", false, 1000.0L},
        {"2.5E-3", ".", false, 2.5e-3L},
        {"1E+2 ", ".", false, 100.0L},
        {"1E", ".", false, 1.0L},
        {"1E+", ".", false, 1.0L},
        {"1e-", ".", false, 1.0L},
        {".5", ".", false, 0.5L},
        {"5.", ".", false, 5.0L},
        {",", ",", false, 0.0L},
        {".e7", ".", false, 0.0L},
        {"007", ".", false, 7.0L},
        {"1E0005", ".", false, 1e5L},
        // A separator of several bytes is matched as a whole.
        {"1\u066b25", "\u066b", false, 1.25L},
        {"15", "", false, 15.0L},
        // Values are read straight into 80 bits, not through double.
        {"0.1", ".", false, 0.1L},
        {"9.6954", ".", false, 9.6954L},
        {"19,8578", ",", false, 19.8578L},
        {"1.18e4932", ".", false, 1.18e4932L},
        {"1e-5000", ".", false, 0.0L},
        {"1e-99999999999999999999999", ".", false, 0.0L},
        {"0e99999999999999999999999", ".", false, 0.0L},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "' sep '" + c.sep + "'");
        EXPECT_EQ(ReadNumber(c.text, c.sep, c.loneMinus), c.expected);
    }
    // 0.1 has no exact binary form, so its double and 80-bit versions differ; reading through
    // double would make both sides equal.
    EXPECT_NE(ReadNumber("0.1", "."), static_cast<long double>(0.1));
}

TEST(ReadNumber, MinusZeroKeepsItsSign) {
    // -0 and 0 compare equal, so the sign bit has to be checked instead.
    EXPECT_TRUE(std::signbit(ReadNumber("-,", ",")));
    EXPECT_TRUE(std::signbit(ReadNumber("-0", ".")));
    EXPECT_TRUE(std::signbit(ReadNumber("-", ".", true)));
}

TEST(ReadNumber, ValuesBelowTheNormalRangeBecomeDenormals) {
    // 1e-4940 lies under the smallest normal 80-bit value, about 3.4e-4932, but above the smallest
    // denormal, so it must not turn into 0.
    const long double v = ReadNumber("1e-4940", ".");
    EXPECT_GT(v, 0.0L);
    EXPECT_EQ(std::fpclassify(v), FP_SUBNORMAL);
}

struct BadCase {
    const char* text;
    const char* sep;
    bool loneMinus;
    const char* shown;  // the text quoted in the message
};

TEST(ReadNumber, RejectsEverythingElseWithTheConvertedText) {
    // Blanks alone are an error although an empty text is 0. Tabs and line ends do not count as
    // blanks, thousands separators are not skipped, and a value past the largest long double,
    // about 1.1897e4932, is refused like any bad text instead of raising overflow.
    const BadCase cases[] = {
        {"-", ".", false, "-"},
        {"+", ".", true, "+"},
        {"--", ".", true, "--"},
        {"  ", ".", false, "  "},
        {"E5", ".", false, "E5"},
        {"-E5", ".", false, "-E5"},
        {"1.5", ",", false, "1.5"},
        {"1,5", ".", false, "1,5"},
        {"1.5", "", false, "1.5"},
        {"1.5", "\u066b", false, "1.5"},
        {"1,000.5", ".", false, "1,000.5"},
        {"1.2.3", ".", false, "1.2.3"},
        {"12abc", ".", false, "12abc"},
        {"1e5x", ".", false, "1e5x"},
        {"1 5", ".", false, "1 5"},
        {"\t5", ".", false, "\t5"},
        {"5\n", ".", false, "5\n"},
        {"- 5", ".", false, "- 5"},
        {"1e2.5", ".", false, "1e2.5"},
        {"inf", ".", false, "inf"},
        {"nan", ".", false, "nan"},
        {"0x10", ".", false, "0x10"},
        {"1e4933", ".", false, "1e4933"},
        {"-1.2e4932", ".", false, "-1.2e4932"},
        {"1e99999999999999999999999", ".", false, "1e99999999999999999999999"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "' sep '" + c.sep + "'");
        EXPECT_EQ(FaultOf([&] { ReadNumber(c.text, c.sep, c.loneMinus); }), NotANumber(c.shown));
    }
}

TEST(ReadNumber, QuotesATextWithANulCharacterWhole) {
    // The character is appended to a std::string because a literal converted as a C string would
    // end at it. The message has to hold all three characters.
    const std::string text = std::string("1") + '\0' + "2";
    EXPECT_EQ(FaultOf([&] { ReadNumber(text, "."); }), NotANumber(text));
}

TEST(ReadNumber, IgnoresTheProcessLocale) {
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string previous = saved ? saved : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated on this machine (scripts/setup.sh "
                        "generates it)";
    // In this locale the C library's decimal sign is the comma, so a conversion that followed it
    // would stop after the 1.
    EXPECT_EQ(ReadNumber("1.5", "."), 1.5L);
    EXPECT_EQ(ReadNumber("1,5", ","), 1.5L);
    EXPECT_EQ(FaultOf([] { ReadNumber("1,5", "."); }), NotANumber("1,5"));
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(FilterDecimalKey, TurnsTheOtherSeparatorIntoTheLocalesOne) {
    struct Case {
        char32_t key;
        const char* sep;
        char32_t expected;
    };
    // Point and comma are exchanged only when the separator is exactly one character, a point or a
    // comma. With an empty, longer or different separator they pass unchanged, as other keys do in
    // either case.
    const Case cases[] = {
        {U'.', ",", U','},      {U',', ",", U','},
        {U',', ".", U'.'},      {U'.', ".", U'.'},
        {U'.', "", U'.'},       {U',', "", U','},
        {U'.', ",,", U'.'},     {U',', ". ", U','},
        {U'.', "\u066b", U'.'}, {U'5', ",", U'5'},
        {U'E', ".", U'E'},      {U'-', ",", U'-'},
        {U'\b', ",", U'\b'},    {U'\u00b5', ".", U'\u00b5'},
    };
    for (const Case& c : cases) {
        char32_t key = c.key;
        FilterDecimalKey(key, c.sep);
        EXPECT_EQ(key, c.expected)
            << "key " << static_cast<unsigned>(c.key) << " sep '" << c.sep << "'";
    }
}

TEST(CalcFaults, CheckedArithmeticRaisesTheFpuFaults) {
    const std::string invalid = "Ungültige Gleitkommaoperation";
    const std::string zeroDivide = "Gleitkommadivision durch Null";
    const std::string overflow = "Gleitkommaüberlauf";
    // Finite itself, but twice this is 1.5 times LDBL_MAX, so one addition is enough to overflow.
    const long double big = 0.75L * LDBL_MAX;
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string fault;
    };
    // Dividing a nonzero value by zero and the logarithm of zero share one fault, while 0/0 is
    // invalid. Rows with an EXPECT inside the call also check the returned value, and their empty
    // fault means a normal return.
    const Case cases[] = {
        {"Checked(inf)", [] { fp::Checked(HUGE_VALL); }, overflow},
        {"Checked(-inf)", [] { fp::Checked(-HUGE_VALL); }, overflow},
        {"Checked(nan)", [] { fp::Checked(NAN); }, invalid},
        {"Add overflow", [&] { fp::Add(big, big); }, overflow},
        {"Sub overflow", [&] { fp::Sub(-big, big); }, overflow},
        {"Mul overflow", [&] { fp::Mul(big, -big); }, overflow},
        {"Mul underflow", [] { EXPECT_EQ(fp::Mul(1e-4900L, 1e-4900L), 0.0L); }, ""},
        {"Div 1/0", [] { fp::Div(1.0L, 0.0L); }, zeroDivide},
        {"Div -1/-0", [] { fp::Div(-1.0L, -0.0L); }, zeroDivide},
        {"Div 0/0", [] { fp::Div(0.0L, 0.0L); }, invalid},
        {"Div overflow", [&] { fp::Div(big, 1e-100L); }, overflow},
        {"Sqrt(-1e-4940)", [] { fp::Sqrt(-1e-4940L); }, invalid},
        {"Sqrt(-0)", [] { EXPECT_TRUE(std::signbit(fp::Sqrt(-0.0L))); }, ""},
        {"Ln(-1)", [] { fp::Ln(-1.0L); }, invalid},
        {"Ln(0)", [] { fp::Ln(0.0L); }, zeroDivide},
        {"Ln(-0)", [] { fp::Ln(-0.0L); }, zeroDivide},
        {"Log10(-2)", [] { fp::Log10(-2.0L); }, invalid},
        {"Log10(0)", [] { fp::Log10(0.0L); }, zeroDivide},
        {"Exp overflow", [] { fp::Exp(12000.0L); }, overflow},
        {"Exp underflow", [] { EXPECT_EQ(fp::Exp(-12000.0L), 0.0L); }, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FaultOf(c.call), c.fault) << c.what;
}

TEST(CalcFaults, TruncationTowardZeroWithinTheIntegerRange) {
    const std::string invalid = "Ungültige Gleitkommaoperation";
    EXPECT_EQ(fp::Trunc(45.999L), 45);
    EXPECT_EQ(fp::Trunc(-0.7L), 0);
    EXPECT_EQ(fp::Trunc(-1.2L), -1);
    EXPECT_EQ(fp::Trunc(-0x1p63L), INT64_MIN);
    // 2^63 - 1 fits exactly in the 64-bit mantissa, so this is the true upper end and 2^63 is the
    // first whole number past it.
    EXPECT_EQ(fp::Trunc(0x1p63L - 1.0L), INT64_MAX);
    EXPECT_EQ(FaultOf([] { fp::Trunc(0x1p63L); }), invalid);
    EXPECT_EQ(FaultOf([] { fp::Trunc(-0x1p63L - 2.0L); }), invalid);
    EXPECT_EQ(FaultOf([] { fp::Trunc(NAN); }), invalid);

    // The range counts after the fraction is dropped, so 2147483647.9 still fits.
    EXPECT_EQ(fp::Trunc32(2147483647.9L), 2147483647);
    EXPECT_EQ(fp::Trunc32(-2147483648.9L), -2147483647 - 1);
    EXPECT_EQ(fp::Trunc32(-3.99L), -3);
    EXPECT_EQ(FaultOf([] { fp::Trunc32(2147483648.0L); }), invalid);
    EXPECT_EQ(FaultOf([] { fp::Trunc32(-2147483649.0L); }), invalid);
    EXPECT_EQ(FaultOf([] { fp::Trunc32(1e30L); }), invalid);
}

}  // namespace
}  // namespace pelmora
