#pragma once
// The controls of the air-coil page with the straight wire, each declared
// once; the main window holds them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;
using platform::TRadioButton;

struct AirCoilControls {
    // Turns for a wanted inductance: inductance and unit, coil diameter and
    // length, turns, wire length, largest wire diameter
    TGroupBox* GroupBox4 = nullptr;
    TLabel* Label153 = nullptr;
    TEdit* Edit14 = nullptr;
    TComboBox* ComboBox11 = nullptr;
    TLabel *Label107 = nullptr, *Label109 = nullptr;
    TEdit* Edit15 = nullptr;
    TLabel *Label108 = nullptr, *Label110 = nullptr;
    TEdit* Edit16 = nullptr;
    TLabel* Label163 = nullptr;
    TLabel *Label106 = nullptr, *Label104 = nullptr;
    TLabel *Label105 = nullptr, *Label52 = nullptr, *Label55 = nullptr;
    TLabel *Label177 = nullptr, *Label241 = nullptr, *Label178 = nullptr, *Label179 = nullptr;
    // Inductance from turns: turns, coil diameter and length, inductance
    TGroupBox* GroupBox3 = nullptr;
    TLabel* Label58 = nullptr;
    TEdit* Edit8 = nullptr;
    TLabel *Label59 = nullptr, *Label63 = nullptr;
    TEdit* Edit9 = nullptr;
    TLabel *Label60 = nullptr, *Label64 = nullptr;
    TEdit* Edit10 = nullptr;
    TLabel* Label162 = nullptr;
    TLabel *Label61 = nullptr, *Label57 = nullptr, *Label62 = nullptr;
    // Straight wire: diameter (typed or a gauge), length, skin effect,
    // inductance
    TGroupBox* GroupBox7 = nullptr;
    TLabel *Label173 = nullptr, *Label246 = nullptr, *Label169 = nullptr;
    TComboBox* ComboBox21 = nullptr;
    TLabel *Label174 = nullptr, *Label172 = nullptr;
    TEdit* Edit23 = nullptr;
    TLabel* Label176 = nullptr;
    TLabel *Label175 = nullptr, *Label170 = nullptr, *Label171 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
};

// A typed length in centimetres: the input is in millimetres in the metric
// display and in inches in the imperial one.
long double TypedCentimetres(const TEdit* input);

}  // namespace pelmora::pages
