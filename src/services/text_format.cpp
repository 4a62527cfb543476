#include "services/text_format.h"

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/calc_error.h"

namespace pelmora {
namespace {

locale_t ClassicLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// snprintf into a string of any length, with the "C" locale's "." as decimal
// point whatever LC_NUMERIC the application has set.
std::string FormatC(const char* format, ...) {
    const locale_t previous = uselocale(ClassicLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    uselocale(previous);
    return out;
}

std::string PadLeft(std::string s, int width) {
    if (width > 0 && s.size() < static_cast<std::size_t>(width))
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// Base to the power n by repeated squaring, in the order of the x87 library
// routine (for n = 3: base * (base * base)); every product is checked.
long double IntPower(long double base, long long n) {
    unsigned long long m =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    long double result = 1.0L;
    long double x = base;
    while (m != 0) {
        if (m & 1U) result = fp::Mul(result, x);
        m >>= 1;
        if (m == 0) break;
        x = fp::Mul(x, x);
    }
    if (n < 0) result = fp::Div(1.0L, result);
    return result;
}

// The same without fault checks, for the power of ten of RoundTo.
long double PowerOfTen(int n) {
    unsigned m = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    long double result = 1.0L;
    long double x = 10.0L;
    while (m != 0) {
        if (m & 1U) result *= x;
        m >>= 1;
        if (m == 0) break;
        x *= x;
    }
    return n < 0 ? 1.0L / result : result;
}

// The largest long double magnitude that still rounds to a finite double.
constexpr long double kDoubleRoundsToInf = 0x1.fffffffffffff8p+1023L;

double ToDouble(long double x) {
    if (std::isnan(x)) return static_cast<double>(x);
    if (x >= kDoubleRoundsToInf) return HUGE_VAL;
    if (x <= -kDoubleRoundsToInf) return -HUGE_VAL;
    return static_cast<double>(x);
}

std::string NonFiniteText(long double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::string Str(long double x, int w, int d) {
    if (!std::isfinite(x)) return PadLeft(NonFiniteText(x), w);
    // Enough for every digit of the smallest denormal.
    if (d < 0) d = 0;
    if (d > 20000) d = 20000;

    const bool negative = x < 0;  // -0 is written without sign
    long double a = fabsl(x);
    // a * 10^d ends in exactly .5 only when a * 2^(d+1) is an odd integer
    // (the factor 5^d is odd); such a value lies on a rounding boundary,
    // and one step away from zero sends printf's ties-to-even the other way.
    const long double twice = ldexpl(a, d + 1);
    if (twice < 0x1p64L && twice == truncl(twice) &&
        (static_cast<unsigned long long>(twice) & 1U) != 0)
        a = nextafterl(a, HUGE_VALL);

    std::string body = FormatC("%.*Lf", d, a);
    if (negative) body.insert(0, 1, '-');
    return PadLeft(std::move(body), w);
}

long double Power(long double base, long double exponent) {
    if (exponent == 0) return 1.0L;
    if (base == 0 && exponent > 0) return 0.0L;
    if (truncl(exponent) == exponent && fabsl(exponent) <= 2147483647.0L)
        return IntPower(base, static_cast<long long>(exponent));
    return fp::Exp(fp::Mul(exponent, fp::Ln(base)));
}

double RoundTo(long double x, int digit) {
    if (fabsl(x) >= kDoubleRoundsToInf) RaiseOverflow();
    const double v = static_cast<double>(x);
    const double factor = ToDouble(PowerOfTen(digit));
    if (std::isinf(factor)) return 0.0;  // 10^digit beyond double: rounds to 0
    const double q = v / factor;
    if (!(std::fabs(q) < 0x1p63)) RaiseInvalidOperation();
    const long long i = static_cast<long long>(std::nearbyint(q));
    const double result = static_cast<double>(i) * factor;
    if (std::isinf(result)) RaiseOverflow();
    return result;
}

std::string FloatToStr(long double x, const std::string& decimalSep) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    if (x == 0) return "0";

    // "d.dddddddddddddde±x": the value rounded to 15 significant digits.
    const std::string e = FormatC("%.14Le", fabsl(x));
    const std::size_t ePos = e.find('e');
    std::string digits = e.substr(0, 1) + e.substr(2, ePos - 2);
    const int exp10 = std::atoi(e.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // The value is 0.d1d2... * 10^pointPos.
    const int pointPos = exp10 + 1;
    if (pointPos >= -3 && pointPos <= 15) {
        if (pointPos <= 0) {
            out +=
                "0" + decimalSep + std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
        } else if (digits.size() <= static_cast<std::size_t>(pointPos)) {
            out += digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(pointPos)) + decimalSep +
                   digits.substr(static_cast<std::size_t>(pointPos));
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += decimalSep + digits.substr(1);
        out += "E";
        if (exp10 < 0) out += "-";
        out += std::to_string(exp10 < 0 ? -exp10 : exp10);
    }
    return out;
}

}  // namespace pelmora
