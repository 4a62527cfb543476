#pragma once
// Number-to-text routines of the runtime library the program was written
// against, with the exact behaviour its results depend on.

#include <string>

namespace pelmora {

// Fixed-point text Str(x:w:d): d decimals, a remainder of exactly one half
// rounded away from zero (judged on the exact binary value), "." as decimal
// point in every locale, a leading "-" for negative x even when the rounded
// value is zero, left-padded with blanks to at least w characters.
std::string Str(long double x, int w, int d);

// Power(base, exponent): exponent 0 gives 1; base 0 with a positive exponent
// gives 0; an integral exponent is done by repeated squaring and
// multiplication; otherwise exp(exponent * ln base). Faults raise CalcError.
long double Power(long double base, long double exponent);

// RoundTo(x, digit): x / 10^digit rounded to the nearest integer with halves
// to even through a 64-bit integer, multiplied back, in double precision.
// A quotient beyond the 64-bit range raises "Ungültige Gleitkommaoperation".
double RoundTo(long double x, int digit);

// FloatToStr: general format with up to 15 significant digits and the given
// decimal separator ("0.28" or "0,28", "1E20", "1.5E-7").
std::string FloatToStr(long double x, const std::string& decimalSep);

}  // namespace pelmora
