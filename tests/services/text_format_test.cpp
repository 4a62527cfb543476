/*
 * Exercises the number formatting, power and rounding helpers, often down to the last digit or
 * bit. Two rounding rules live side by side: Str rounds the exact binary value with halves away
 * from zero, while RoundTo works in double with halves to even. FloatToStr takes its separator as
 * an argument, and two of its cases are fed from RoundTo. Power and RoundTo raise faults, which
 * FaultOf returns as text for comparison with the messages below.
 */
#include "services/text_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <functional>
#include <string>

#include "fault.h"
#include "services/calc_error.h"

namespace pelmora {
namespace {

const std::string kInvalid = "Ungültige Gleitkommaoperation";
const std::string kZeroDivide = "Gleitkommadivision durch Null";
const std::string kOverflow = "Gleitkommaüberlauf";

struct StrCase {
    long double x;
    // The least width, filled with blanks on the left; a longer number is not cut.
    int w;
    int d;
    const char* expected;
};

TEST(Str, RoundsAndPads) {
    // 0x1p62L + 0.5L uses all 64 bits of the mantissa, so its half is exact and must round up to a
    // final 905; a detour through double would lose it.
    const StrCase cases[] = {
        {0.0L, 3, 3, "0.000"},
        {-0.0L, 3, 3, "0.000"},
        {0.0L, 3, 0, "  0"},
        {49.8L, 3, 0, " 50"},
        {5.0L, 6, 2, "  5.00"},
        {5.0L, 2, 2, "5.00"},
        {123456789.0L, 3, 0, "123456789"},
        {-5e12L, 3, 3, "-5000000000000.000"},
        {999.9996L, 3, 3, "1000.000"},
        // Exact halves go away from zero, where printf alone would go to even.
        {0.5L, 0, 0, "1"},
        {2.5L, 3, 0, "  3"},
        {-2.5L, 0, 0, "-3"},
        {0.125L, 0, 2, "0.13"},
        {-0.375L, 0, 2, "-0.38"},
        {1.0625L, 0, 3, "1.063"},
        {0x1p62L + 0.5L, 0, 0, "4611686018427387905"},
        // Below the half on the exact binary value: rounded down.
        {static_cast<long double>(2.675), 0, 2, "2.67"},
        {2.675L, 0, 2, "2.67"},
        {0.285L, 0, 2, "0.28"},
        // A negative value keeps its sign when it rounds to zero.
        {-0.0001L, 3, 3, "-0.000"},
        {-0.4L, 0, 0, "-0"},
        {-1e-4940L, 0, 1, "-0.0"},
    };
    for (const StrCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Str(c.x, c.w, c.d), c.expected);
    }
}

TEST(Str, WritesEveryDigitOfHugeValues) {
    // 2^13000 has 3914 decimal digits.
    const std::string s = Str(-0x1p13000L, 3, 2);
    ASSERT_EQ(s.size(), 1u + 3914u + 3u);
    EXPECT_EQ(s.substr(0, 13), "-245439033311");
    // The last 12 digits are checked too, because a writer that stops after some significant
    // digits would end in zeros or wrong figures.
    EXPECT_EQ(s.substr(s.size() - 15), "377039589376.00");
    EXPECT_EQ(Str(LDBL_MAX, 0, 0).size(), 4933u);
}

TEST(NumberTexts, IgnoreTheProcessLocale) {
    // With a null pointer setlocale only reports the current locale. The text is copied because
    // the next call may overwrite it.
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string previous = saved ? saved : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated on this machine (scripts/setup.sh "
                        "generates it)";
    EXPECT_EQ(Str(1.5L, 3, 3), "1.500");
    EXPECT_EQ(FloatToStr(0.28L, "."), "0.28");
    EXPECT_EQ(FloatToStr(1.5e-7L, "."), "1.5E-7");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(Power, IntegralExponentsByRepeatedSquaring) {
    EXPECT_EQ(Power(2.0L, 10.0L), 1024.0L);
    EXPECT_EQ(Power(-2.0L, 3.0L), -8.0L);
    EXPECT_EQ(Power(2.0L, -2.0L), 0.25L);
    EXPECT_EQ(Power(10.0L, 27.0L), 1e27L);
    EXPECT_EQ(Power(-1.0L, 2147483647.0L), -1.0L);
    // An exponent of 0 gives 1 even where the base is NaN.
    EXPECT_EQ(Power(NAN, 0.0L), 1.0L);
    EXPECT_EQ(Power(0.0L, 5.0L), 0.0L);
    EXPECT_EQ(Power(0.0L, 2.5L), 0.0L);
    // The order of the products shows in the last bits: x^6 = x^2 * (x^2 * x^2).
    const long double x = 1.7L;
    const long double x2 = x * x;
    EXPECT_EQ(Power(x, 6.0L), x2 * (x2 * x2));
    EXPECT_NE(Power(x, 6.0L), x * x * x * x * x * x);
    // A negative exponent builds the positive power first and then divides 1 by it, so an overflow
    // in the power shows before the division.
    EXPECT_EQ(Power(x, -6.0L), 1.0L / (x2 * (x2 * x2)));
}

TEST(Power, OtherExponentsThroughTheLogarithm) {
    EXPECT_NEAR(Power(2.0L, 0.5L), std::sqrt(2.0L), 1e-18L);
    EXPECT_EQ(Power(1e-3000L, 2.5L), 0.0L);  // underflow is no fault
    // 2^31 is past the repeated-squaring range, so a negative base fails.
    EXPECT_EQ(FaultOf([] { Power(-1.0L, 2147483648.0L); }), kInvalid);
}

TEST(Power, Faults) {
    struct Case {
        long double base;
        long double exponent;
        const std::string& fault;
    };
    const Case cases[] = {
        {-8.0L, 1.0L / 3.0L, kInvalid},
        {0.0L, -1.0L, kZeroDivide},
        {0.0L, -0.5L, kZeroDivide},
        {1e-3000L, -2.0L, kZeroDivide},  // the square underflows to 0
        {10.0L, 5000.0L, kOverflow},
        {1e3000L, 2.5L, kOverflow},
        {1e3000L, -2.0L, kOverflow},  // the squaring overflows before the division
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultOf([&] { Power(c.base, c.exponent); }), c.fault)
            << c.base << " ^ " << c.exponent;
}

TEST(RoundTo, HalvesToEvenInDoublePrecision) {
    struct Case {
        long double x;
        // The power of ten to round to: -2 keeps two decimals, 1 rounds to tens.
        int digit;
        double expected;
    };
    // The value is divided by the power of ten, rounded and scaled back: 1235 at 1 gives 123.5,
    // the even neighbour is 124, and the result is 1240.
    const Case cases[] = {
        {2.5L, 0, 2.0},
        {3.5L, 0, 4.0},
        {-2.5L, 0, -2.0},
        {0.4999L, 0, 0.0},
        {1502.6L, 0, 1503.0},
        {13.5849L, -2, 13.58},
        {144.7551L, -2, 144.76},
        {0.285L, -2, 0.28},
        // The quotient is formed in double: 0.015 / 0.01 is exactly 1.5 there.
        {0.015L, -2, 0.02},
        {0.025L, -2, 0.02},
        {1234.5L, 1, 1230.0},
        {1235.0L, 1, 1240.0},
        {9.2e16L, -2, 9.2e16},
        {-9.2e18L, 0, -9.2e18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTo(c.x, c.digit), c.expected) << c.x << " at " << c.digit;
}

TEST(RoundTo, QuotientsBeyondSixtyFourBitsAreInvalid) {
    // 9.3e18 is above 2^63, about 9.223e18. At digit -2 the limit applies to the quotient, so
    // 9.3e16 / 0.01 fails as well.
    EXPECT_EQ(FaultOf([] { RoundTo(9.3e18L, 0); }), kInvalid);
    EXPECT_EQ(FaultOf([] { RoundTo(-9.3e18L, 0); }), kInvalid);
    EXPECT_EQ(FaultOf([] { RoundTo(0x1p63L, 0); }), kInvalid);
    EXPECT_EQ(FaultOf([] { RoundTo(9.3e16L, -2); }), kInvalid);
    // Past the range of double, about 1.8e308, the value itself already overflows, hence the other
    // fault.
    EXPECT_EQ(FaultOf([] { RoundTo(1e309L, 0); }), kOverflow);
    EXPECT_EQ(FaultOf([] { RoundTo(-LDBL_MAX, -2); }), kOverflow);
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
    struct Case {
        long double x;
        const char* sep;
        const char* expected;
    };
    // Values from 0.0001 up to 15 digits before the separator are written plainly, those outside
    // with E. Fifteen significant digits are kept, so 9999999999999999 rounds up to 1E16. Trailing
    // zeros and a plus in the exponent are left out.
    const Case cases[] = {
        {0.0L, ",", "0"},
        {-0.0L, ".", "0"},
        {RoundTo(0.2849L, -2), ",", "0,28"},
        {RoundTo(13.5849L, -2), ".", "13.58"},
        {0.367L, ".", "0.367"},
        {1503.0L, ",", "1503"},
        {-1.25L, ",", "-1,25"},
        {1.0L / 3.0L, ".", "0.333333333333333"},
        {2.0L / 3.0L, ".", "0.666666666666667"},
        {0.0001L, ".", "0.0001"},
        {0.00012345L, ",", "0,00012345"},
        {0.00001L, ".", "1E-5"},
        {1.5e-7L, ".", "1.5E-7"},
        {-1.5e-7L, ",", "-1,5E-7"},
        {123456789012345.0L, ".", "123456789012345"},
        {999999999999999.4L, ".", "999999999999999"},
        {9999999999999999.0L, ".", "1E16"},
        {1e15L, ".", "1E15"},
        {1e20L, ".", "1E20"},
        {0x1p63L / 100.0L, ".", "9.22337203685478E16"},
        {1.5e300L, "\u066b", "1\u066b5E300"},
        {LDBL_MAX, ".", "1.18973149535723E4932"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.x, c.sep), c.expected);
}

}  // namespace
}  // namespace pelmora
