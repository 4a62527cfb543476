#pragma once
// Reading the inputs and showing the results that the pages and the tool
// windows share.

#include <QString>
#include <string>

#include "catalog/unit_factors.h"
#include "platform/controls.h"
#include "services/calc_error.h"

namespace pelmora {

using platform::TComboBox;
using platform::TEdit;
using platform::TLabel;

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// The value of an input's text; a text that is not a number ends the pass.
// With loneMinus a text of exactly "-" reads as -0.
long double Read(const TEdit* input, bool loneMinus = false);
// The same for the text of a list that takes typed numbers.
long double Read(const TComboBox* input);

// Passes a typed key through the decimal-key filter with the locale's
// separator, as every numeric input does.
void FilterTypedKey(char32_t& key);

// Where every gauge list starts: the entry "20" of the gauge names.
inline constexpr int kFirstGauge = 23;

// A wire-diameter input that follows the display system: a yellow pick list
// of the gauge names on "20", or a lime typed entry that keeps a typed text
// (a gauge name does not carry over into it).
void ShowDiameterInput(TComboBox* input, bool gaugeList);

// The value of an input times the factor of its unit list's entry.
template <typename T, int N>
long double ReadIn(const TEdit* input, const TComboBox* unit, const T (&factors)[N]) {
    return fp::Mul(Read(input), catalog::FactorAt(factors, unit->ItemIndex()));
}

// A value in a base unit with its SI-prefixed unit: the unit label is
// written first, then the value label.
struct EngineeringLabels {
    TLabel* value;
    TLabel* unit;
};
void ShowEngineering(const EngineeringLabels& labels, const char* unit, long double x);

// A value in ohm shown in a value label, an SI-prefix label that sizes
// itself and an ohm label: the prefix 2 pixels right of the value, the ohm
// sign 2 pixels right of the prefix, or of the value when there is none.
struct ReactanceLabels {
    TLabel* value;
    TLabel* prefix;
    TLabel* ohm;
};
void ReactanceDisplay(const ReactanceLabels& labels, long double x);

}  // namespace pelmora
