#include "services/number_entry.h"
#include "services/calc_error.h"
#include <locale.h>
#include <cerrno>
#include <cmath>
#include <cstdlib>
namespace pelmora {
long double ReadNumber(const std::string& text, const std::string& sep, bool loneMinus) {
  std::string t = text.empty() ? "0" : text;
  if (loneMinus && t == "-") t = "-0";
  size_t i = 0, n = t.size();
  while (i < n && t[i] == ' ') ++i;
  std::string norm;
  if (i < n && (t[i] == '+' || t[i] == '-')) norm += t[i++];
  bool any = false;
  while (i < n && isdigit((unsigned char)t[i])) { norm += t[i++]; any = true; }
  if (!sep.empty() && t.compare(i, sep.size(), sep) == 0) { any = true; i += sep.size(); norm += '.'; while (i < n && isdigit((unsigned char)t[i])) norm += t[i++]; }
  if (!any) RaiseNotANumber(t);
  if (norm == "." || norm == "-." || norm == "+.") norm.insert(norm.size()-1, "0");
  if (norm.back() == '.') norm += '0';
  if (i < n && (t[i] == 'e' || t[i] == 'E')) { ++i; std::string e = "e"; if (i < n && (t[i]=='+'||t[i]=='-')) e += t[i++]; bool d=false; while (i<n && isdigit((unsigned char)t[i])) { e += t[i++]; d=true;} if (d) norm += e; }
  while (i < n && t[i] == ' ') ++i;
  if (i != n) RaiseNotANumber(t);
  static locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  errno = 0;
  long double v = strtold_l(norm.c_str(), nullptr, c);
  if (std::isinf(v)) RaiseNotANumber(t);
  return v;
}
void FilterDecimalKey(char32_t& key, const std::string& sep) {
  if (sep == "," && key == U'.') key = U',';
  else if (sep == "." && key == U',') key = U'.';
}
}
