#include "services/calc_error.h"
#include <cmath>
#include <climits>
namespace pelmora {
void RaiseInvalidOperation() { throw CalcError("Ungültige Gleitkommaoperation"); }
void RaiseZeroDivide() { throw CalcError("Gleitkommadivision durch Null"); }
void RaiseOverflow() { throw CalcError("Gleitkommaüberlauf"); }
void RaiseNotANumber(const std::string& t) { throw CalcError("'" + t + "' ist kein gültiger Gleitkommawert"); }
namespace fp {
long double Checked(long double r) { if (std::isnan(r)) RaiseInvalidOperation(); if (std::isinf(r)) RaiseOverflow(); return r; }
long double Add(long double a, long double b) { return Checked(a + b); }
long double Sub(long double a, long double b) { return Checked(a - b); }
long double Mul(long double a, long double b) { return Checked(a * b); }
long double Div(long double a, long double b) { if (b == 0) { if (a == 0) RaiseInvalidOperation(); RaiseZeroDivide(); } return Checked(a / b); }
long double Sqrt(long double x) { if (x < 0) RaiseInvalidOperation(); return sqrtl(x); }
long double Ln(long double x) { if (x < 0) RaiseInvalidOperation(); if (x == 0) RaiseZeroDivide(); return logl(x); }
long double Log10(long double x) { if (x < 0) RaiseInvalidOperation(); if (x == 0) RaiseZeroDivide(); return log10l(x); }
long double Exp(long double x) { return Checked(expl(x)); }
long double Sin(long double x) { return Checked(sinl(x)); }
long long Trunc(long double x) { if (!(x > -9223372036854775808.0L && x < 9223372036854775808.0L)) RaiseInvalidOperation(); return (long long)x; }
int Trunc32(long double x) { if (!(x > -2147483649.0L && x < 2147483648.0L)) RaiseInvalidOperation(); return (int)x; }
}
}
