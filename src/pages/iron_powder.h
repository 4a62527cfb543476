#pragma once
// The controls of the iron-powder page (AMIDON T cores), each declared once;
// the main window holds them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct IronPowderControls {
    // Core: size, mix, µi, colour code, range, AL, dimensions, notice
    TComboBox* ComboBox2 = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TLabel *Label224 = nullptr, *Label225 = nullptr;
    TLabel* Label165 = nullptr;
    TLabel *Label27 = nullptr, *Label32 = nullptr;
    TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    TLabel *Label4 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    TLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    TLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    TLabel* Label33 = nullptr;
    // Winding: wanted inductance, turns, wire length, largest wire diameter
    TLabel* Label17 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox9 = nullptr;
    TLabel *Label19 = nullptr, *Label36 = nullptr;
    TLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    TLabel *Label28 = nullptr, *Label240 = nullptr, *Label29 = nullptr, *Label30 = nullptr;
    // Application: frequency, reactance, voltage, flux, loss, heating
    TGroupBox* GroupBox9 = nullptr;
    TLabel* Label34 = nullptr;
    TEdit* Edit3 = nullptr;
    TComboBox* ComboBox10 = nullptr;
    TLabel *Label35 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label26 = nullptr,
           *Label25 = nullptr;
    TLabel* Label250 = nullptr;
    TEdit* Edit22 = nullptr;
    TLabel* Label247 = nullptr;
    TLabel *Label221 = nullptr, *Label222 = nullptr;
    TComboBox* ComboBox22 = nullptr;
    TLabel *Label251 = nullptr, *Label223 = nullptr;
    TComboBox* ComboBox23 = nullptr;
    TLabel *Label252 = nullptr, *Label248 = nullptr, *Label254 = nullptr;
    TLabel *Label256 = nullptr, *Label257 = nullptr;
    TLabel *Label253 = nullptr, *Label249 = nullptr, *Label255 = nullptr;
    // Inductance from turns
    TGroupBox* GroupBox1 = nullptr;
    TEdit* Edit2 = nullptr;
    TLabel *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    TLabel *Label41 = nullptr, *Label40 = nullptr, *Label18 = nullptr, *Label42 = nullptr;
    // Supplier
    TLabel* Label75 = nullptr;
};

}  // namespace pelmora::pages
