/*
 * Wraps floating-point operations so that a NaN or an infinity becomes a thrown CalcError instead
 * of spreading through later steps. Checked examines each result afterwards; Div, the roots and
 * the logarithms also test their operands first, where the result alone would name the wrong fault
 * or none.
 */
#include "services/calc_error.h"

#include <cmath>

namespace pelmora {

void RaiseInvalidOperation() { throw CalcError("Ungültige Gleitkommaoperation"); }

void RaiseZeroDivide() { throw CalcError("Gleitkommadivision durch Null"); }

void RaiseOverflow() { throw CalcError("Gleitkommaüberlauf"); }

void RaiseNotANumber(const std::string& text) {
    throw CalcError("'" + text + "' ist kein gültiger Gleitkommawert");
}

namespace fp {

long double Checked(long double r) {
    if (std::isnan(r)) RaiseInvalidOperation();
    if (std::isinf(r)) RaiseOverflow();
    return r;
}

long double Add(long double a, long double b) { return Checked(a + b); }

long double Sub(long double a, long double b) { return Checked(a - b); }

long double Mul(long double a, long double b) { return Checked(a * b); }

long double Div(long double a, long double b) {
    // Tested before dividing, because Checked would report the infinity of 5 / 0 as an overflow.
    if (b == 0) {
        if (a == 0 || std::isnan(a)) RaiseInvalidOperation();
        RaiseZeroDivide();
    }
    return Checked(a / b);
}

long double Sqrt(long double x) {
    // -0 is not below zero: its root is -0, as on the FPU.
    if (x < 0) RaiseInvalidOperation();
    return Checked(sqrtl(x));
}

long double Ln(long double x) {
    if (x < 0) RaiseInvalidOperation();
    // The logarithm of 0 is minus infinity, which Checked would call an overflow.
    if (x == 0) RaiseZeroDivide();
    return Checked(logl(x));
}

long double Log10(long double x) {
    if (x < 0) RaiseInvalidOperation();
    if (x == 0) RaiseZeroDivide();
    return Checked(log10l(x));
}

long double Exp(long double x) { return Checked(expl(x)); }

long long Trunc(long double x) {
    // Every long double in [-2^63, 2^63) truncates into the range; NaN fails
    // both comparisons.
    if (!(x >= -0x1p63L && x < 0x1p63L)) RaiseInvalidOperation();
    return static_cast<long long>(x);
}

int Trunc32(long double x) {
    // The open lower bound admits fractions: -2147483648.5 truncates to -2147483648, which still
    // fits. NaN fails the comparison and is refused.
    if (!(x > -2147483649.0L && x < 2147483648.0L)) RaiseInvalidOperation();
    return static_cast<int>(x);
}

}  // namespace fp
}  // namespace pelmora
