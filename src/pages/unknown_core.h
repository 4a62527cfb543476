#pragma once
// The controls of the page of cores of unknown material, each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TBitBtn;
using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct UnknownCoreControls {
    // Wanted inductance, AL value and the turns
    TLabel* Label51 = nullptr;
    TEdit* Edit4 = nullptr;
    TComboBox* ComboBox8 = nullptr;
    TLabel* Label168 = nullptr;
    TEdit* Edit20 = nullptr;
    TComboBox* ComboBox7 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel *Label160 = nullptr, *Label54 = nullptr, *Label49 = nullptr;
    // Dimensions, wire length and largest wire diameter
    TLabel *Label48 = nullptr, *Label47 = nullptr, *Label46 = nullptr;
    TEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit21 = nullptr;
    TLabel *Label157 = nullptr, *Label44 = nullptr, *Label45 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TLabel* Label161 = nullptr;
    TLabel *Label158 = nullptr, *Label43 = nullptr, *Label167 = nullptr;
    TLabel *Label159 = nullptr, *Label245 = nullptr, *Label31 = nullptr, *Label166 = nullptr;
    // Application: frequency and reactance
    TGroupBox* GroupBox13 = nullptr;
    TLabel* Label230 = nullptr;
    TEdit* Edit27 = nullptr;
    TComboBox* ComboBox20 = nullptr;
    TLabel *Label231 = nullptr, *Label232 = nullptr;
    TLabel *Label233 = nullptr, *Label235 = nullptr, *Label234 = nullptr;
    // Inductance from turns
    TGroupBox* GroupBox2 = nullptr;
    TEdit* Edit5 = nullptr;
    TLabel *Label56 = nullptr, *Label50 = nullptr, *Label53 = nullptr, *Label237 = nullptr;
    TLabel *Label236 = nullptr, *Label239 = nullptr, *Label238 = nullptr;
};

}  // namespace pelmora::pages
