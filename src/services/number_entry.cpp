#include "services/number_entry.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "services/calc_error.h"

namespace pelmora {
namespace {

// The "C" locale for the conversion itself: the application sets the user's
// locale process-wide, and the typed separator has been replaced by "." here.
locale_t ClassicLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the whole of text by the grammar
//   blank* [+|-] digit* [sep digit*] [(E|e) [+|-] digit*] blank*
// with at least one digit or the separator before the exponent. Returns false
// for anything else and for values beyond the extended range.
bool Parse(const std::string& text, const std::string& sep, long double& value) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    std::string norm;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') norm += '-';
        ++i;
    }

    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    const std::string intDigits = text.substr(intStart, i - intStart);

    bool hasSep = false;
    std::string fracDigits;
    if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
        hasSep = true;
        i += sep.size();
        const std::size_t fracStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && !hasSep) return false;

    // The exponent is accumulated with saturation: beyond this bound the value
    // has certainly left the extended range in one direction or the other,
    // however many mantissa digits there are, so clamping changes nothing.
    const long long expLimit = static_cast<long long>(n) + 10000;
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negExp = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negExp = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i])) {
            if (exponent < expLimit) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponent > expLimit) exponent = expLimit;
        if (negExp) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;

    norm += intDigits.empty() ? std::string("0") : intDigits;
    norm += '.';
    norm += fracDigits;
    norm += 'e';
    norm += std::to_string(exponent);

    char* end = nullptr;
    const long double v = strtold_l(norm.c_str(), &end, ClassicLocale());
    if (end != norm.c_str() + norm.size()) return false;
    if (std::isinf(v) || std::isnan(v)) return false;
    value = v;
    return true;
}

}  // namespace

long double ReadNumber(const std::string& text, const std::string& decimalSep, bool loneMinus) {
    std::string t = text;
    if (t.empty())
        t = "0";
    else if (loneMinus && t == "-")
        t = "-0";
    long double value = 0;
    if (!Parse(t, decimalSep, value)) RaiseNotANumber(t);
    return value;
}

void FilterDecimalKey(char32_t& key, const std::string& decimalSep) {
    if (decimalSep == "," && key == U'.') key = U',';
    if (decimalSep == "." && key == U',') key = U'.';
}

}  // namespace pelmora
