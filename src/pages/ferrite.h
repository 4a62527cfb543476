#pragma once
// The controls of the ferrite page (AMIDON FT cores), each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct FerriteControls {
    // Core: size, material, µi, frequency ranges, dimensions, AL, notice
    TComboBox* ComboBox5 = nullptr;
    TLabel* Label164 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TLabel *Label226 = nullptr, *Label227 = nullptr;
    TLabel* Label114 = nullptr;
    TLabel *Label111 = nullptr, *Label112 = nullptr, *Label113 = nullptr;
    TLabel *Label115 = nullptr, *Label116 = nullptr, *Label117 = nullptr;
    TLabel *Label124 = nullptr, *Label118 = nullptr, *Label127 = nullptr;
    TLabel *Label125 = nullptr, *Label119 = nullptr, *Label128 = nullptr;
    TLabel *Label126 = nullptr, *Label120 = nullptr, *Label129 = nullptr;
    TLabel *Label130 = nullptr, *Label121 = nullptr, *Label131 = nullptr;
    TLabel* Label122 = nullptr;
    // Winding: wanted inductance, turns, wire length, largest wire diameter
    TLabel* Label133 = nullptr;
    TEdit* Edit17 = nullptr;
    TComboBox* ComboBox12 = nullptr;
    TLabel *Label134 = nullptr, *Label123 = nullptr;
    TLabel *Label137 = nullptr, *Label135 = nullptr, *Label139 = nullptr;
    TLabel *Label138 = nullptr, *Label242 = nullptr, *Label136 = nullptr, *Label140 = nullptr;
    // Application: frequency, reactance, voltage, flux, loss, heating
    TGroupBox* GroupBox10 = nullptr;
    TLabel* Label142 = nullptr;
    TEdit* Edit18 = nullptr;
    TComboBox* ComboBox13 = nullptr;
    TLabel *Label144 = nullptr, *Label145 = nullptr, *Label141 = nullptr, *Label132 = nullptr,
           *Label146 = nullptr;
    TLabel* Label262 = nullptr;
    TEdit* Edit28 = nullptr;
    TLabel* Label263 = nullptr;
    TLabel *Label258 = nullptr, *Label259 = nullptr;
    TComboBox* ComboBox24 = nullptr;
    TLabel *Label260 = nullptr, *Label261 = nullptr;
    TComboBox* ComboBox25 = nullptr;
    TLabel *Label264 = nullptr, *Label265 = nullptr, *Label266 = nullptr;
    TLabel *Label267 = nullptr, *Label268 = nullptr;
    TLabel *Label269 = nullptr, *Label270 = nullptr, *Label271 = nullptr;
    // Inductance from turns
    TGroupBox* GroupBox6 = nullptr;
    TEdit* Edit19 = nullptr;
    TLabel *Label149 = nullptr, *Label147 = nullptr, *Label150 = nullptr;
    TLabel *Label152 = nullptr, *Label148 = nullptr, *Label143 = nullptr, *Label151 = nullptr;
    // Supplier
    TLabel* Label76 = nullptr;
};

}  // namespace pelmora::pages
