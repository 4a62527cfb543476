#pragma once
// Reading typed numbers and the decimal-key filter.

#include <string>

namespace pelmora {

// The value of an input's text, read with the locale's decimal separator.
// An empty text reads as 0; with loneMinus a text of exactly "-" reads as -0.
// Anything else that is not a number raises CalcError
// "'<text>' ist kein gültiger Gleitkommawert".
long double ReadNumber(const std::string& text, const std::string& decimalSep,
                       bool loneMinus = false);

// Turns a typed "." into "," (or "," into ".") to match decimalSep, which is
// compared as a whole text; every other key passes unchanged.
void FilterDecimalKey(char32_t& key, const std::string& decimalSep);

}  // namespace pelmora
