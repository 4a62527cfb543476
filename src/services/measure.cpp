#include "services/measure.h"
#include "services/text_format.h"
#include <cmath>
namespace pelmora {
namespace { struct Band { long double lo, scale; const char* p; };
constexpr Band kEng[] = {{1e12L,1e-12L,"T"},{1e9L,1e-9L,"G"},{1e6L,1e-6L,"M"},{1000.0L,0.001L,"k"},{1.0L,1.0L,""},{0.001L,1000.0L,"m"},{1e-6L,1e6L,"\u00b5"},{1e-9L,1e9L,"n"}};
int EngBand(long double x) { for (int i = 0; i < 8; ++i) if (x >= kEng[i].lo) return i; return 8; } }
std::string FormatEngineeringValue(long double x) {
  int b = EngBand(x);
  switch (b) { case 0: return Str(x/1e12L,3,3); case 1: return Str(x/1e9L,3,3); case 2: return Str(x/1e6L,3,3); case 3: return Str(x/1000.0L,3,3); case 4: return Str(x,3,3); case 5: return Str(x*1000.0L,3,3); case 6: return Str(x*1e6L,3,3); case 7: return Str(x*1e9L,3,3); default: return Str(x*1e12L,3,3);} }
std::string FormatEngineeringUnit(const std::string& unit, long double x) { if (x == 0) return unit; int b = EngBand(x); return std::string(b == 8 ? "p" : kEng[b].p) + unit; }
std::string FormatMetricLength(long double x) {
  if (x >= 1e12L) return Str(x/1e12L,3,3); if (x >= 1e9L) return Str(x/1e9L,3,3); if (x >= 1e6L) return Str(x/1e6L,3,3); if (x >= 1000.0L) return Str(x/1000.0L,3,3);
  if (x >= 1.0L) return Str(x,3,3); if (x >= 0.01L) return Str(x*100.0L,3,2); if (x >= 1e-6L) return Str(x*1000.0L,3,3); if (x >= 1e-9L) return Str(x*1e9L,3,3); return Str(x*1e12L,3,3); }
std::string FormatMetricLengthUnit(const std::string& u, long double x) {
  if (x >= 1e12L) return "T"+u; if (x >= 1e9L) return "G"+u; if (x >= 1e6L) return "M"+u; if (x >= 1000.0L) return "k"+u; if (x >= 1.0L) return u; if (x >= 0.01L) return "c"+u; if (x >= 1e-6L) return "m"+u; if (x >= 1e-9L) return "n"+u; if (x == 0) return u; return "p"+u; }
std::string FormatImperialLength(long double x) { if (x < 304.8L) return Str(x/25.4L,3,3); if (x < 914.4L) return Str(x/304.8L,3,3); return Str(x/914.4L,3,3); }
std::string FormatImperialLengthUnit(long double x) { if (x < 304.8L) return " in"; if (x < 914.4L) return " ft"; return " yd"; }
std::string DiameterToAWG(long double d) {
  if (d <= 0) return "xxx"; long double g = -9.6954L - 19.8578L * log10l(d / 25.4L); long long n = (long long)g;
  if (n >= 1) return n + 1 <= 40 ? std::to_string(n+1) : "xxx"; if (n == 0) return "0"; if (n == -1) return "00"; if (n == -2) return "000"; return "0000"; }
long double MaxWireDiameter(int N, long double D) { if (N < 1) return 0; if (N == 1) return D; long double s = sinl(3.14159265358979323846264338327950288L / N); return D * s / (1 + s); }
int GaugeNumber(const std::string& n) { if (n == "0000") return -3; if (n == "000") return -2; if (n == "00") return -1; return std::stoi(n); }
long double GaugeDiameterInch(int n) { return powl(10.0L, -(n + 9.6954L) / 19.8578L); }
}
