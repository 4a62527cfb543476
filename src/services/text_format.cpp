#include "services/text_format.h"
#include "services/calc_error.h"
#include <locale.h>
#include <cmath>
#include <cstdio>
#include <vector>
namespace pelmora {
namespace { locale_t C() { static locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0); return c; }
std::string Printf(const char* fmt, int prec, long double x) { locale_t old = uselocale(C()); int n = snprintf(nullptr, 0, fmt, prec, x); std::vector<char> b(n+1); snprintf(b.data(), n+1, fmt, prec, x); uselocale(old); return std::string(b.data()); } }
std::string Str(long double x, int w, int d) {
  if (x == 0) x = 0.0L;
  if (fabsl(x) < 18446744073709551616.0L) { long double y = ldexpl(x, d+1); if (y == truncl(y) && fmodl(fabsl(y), 2.0L) == 1.0L) x = nextafterl(x, x > 0 ? INFINITY : -INFINITY); }
  std::string s = Printf("%.*Lf", d, x);
  if ((int)s.size() < w) s.insert(0, w - s.size(), ' ');
  return s;
}
long double Power(long double base, long double e) {
  if (e == 0) return 1.0L;
  if (base == 0 && e > 0) return 0.0L;
  if (e == truncl(e) && fabsl(e) <= 2147483647.0L) {
    long long n = (long long)fabsl(e); long double r = 1.0L, X = base;
    for (;;) { if (n & 1) r = fp::Mul(r, X); n >>= 1; if (!n) break; X = fp::Mul(X, X); }
    if (e < 0) r = fp::Div(1.0L, r); return r;
  }
  return fp::Exp(fp::Mul(e, fp::Ln(base)));
}
double RoundTo(long double x, int digit) {
  if (fabsl(x) > 1.7976931348623157e308L) RaiseOverflow();
  double v = (double)x; long double p = 1.0L; for (int i = 0; i < std::abs(digit); ++i) p *= 10.0L;
  double f = (double)(digit < 0 ? 1.0L / p : p);
  double q = v / f; if (!(fabs(q) < 9223372036854775808.0)) RaiseInvalidOperation();
  long long r = llrint(q); return (double)r * f;
}
std::string FloatToStr(long double x, const std::string& sep) {
  if (x == 0) return "0";
  std::string e = Printf("%.*Le", 14, x);
  bool neg = e[0] == '-'; if (neg) e.erase(0,1);
  size_t ep = e.find('e'); int ex = std::stoi(e.substr(ep+1)); std::string dig = e.substr(0,1) + e.substr(2, ep-2);
  while (dig.size() > 1 && dig.back() == '0') dig.pop_back();
  int E = ex + 1; std::string out;
  if (E > 15 || E < -3) { out = dig.substr(0,1); if (dig.size() > 1) out += sep + dig.substr(1); out += "E" + std::to_string(ex); }
  else if (E <= 0) { out = "0" + sep + std::string(-E, '0') + dig; }
  else { if ((int)dig.size() <= E) out = dig + std::string(E - dig.size(), '0'); else out = dig.substr(0,E) + sep + dig.substr(E); }
  return neg ? "-" + out : out;
}
}
