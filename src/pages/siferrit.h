#pragma once
// The controls of the SIFERRIT page (EPCOS ring cores), each declared once; the main window holds
// them, its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct SiferritControls {
    // Core: size, material, µi, application, range, AL, dimensions, ordering code
    TComboBox* ComboBox3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TLabel *Label228 = nullptr, *Label229 = nullptr;
    TLabel *Label156 = nullptr, *Label154 = nullptr, *Label155 = nullptr;
    TLabel *Label68 = nullptr, *Label65 = nullptr, *Label69 = nullptr;
    TLabel *Label86 = nullptr, *Label87 = nullptr, *Label88 = nullptr;
    TLabel *Label77 = nullptr, *Label78 = nullptr, *Label79 = nullptr;
    TLabel *Label89 = nullptr, *Label90 = nullptr, *Label91 = nullptr;
    TLabel *Label70 = nullptr, *Label67 = nullptr;
    // Winding: wanted inductance, turns, wire length, largest wire diameter
    TLabel* Label72 = nullptr;
    TEdit* Edit11 = nullptr;
    TComboBox* ComboBox14 = nullptr;
    TLabel *Label73 = nullptr, *Label66 = nullptr;
    TLabel *Label82 = nullptr, *Label81 = nullptr, *Label84 = nullptr;
    TLabel *Label83 = nullptr, *Label243 = nullptr, *Label80 = nullptr, *Label85 = nullptr;
    // Application: frequency and reactance
    TGroupBox* GroupBox11 = nullptr;
    TLabel* Label93 = nullptr;
    TEdit* Edit12 = nullptr;
    TComboBox* ComboBox15 = nullptr;
    TLabel *Label96 = nullptr, *Label95 = nullptr, *Label92 = nullptr, *Label94 = nullptr,
           *Label101 = nullptr;
    // Inductance from turns
    TGroupBox* GroupBox5 = nullptr;
    TEdit* Edit13 = nullptr;
    TLabel *Label97 = nullptr, *Label98 = nullptr, *Label99 = nullptr;
    TLabel *Label103 = nullptr, *Label100 = nullptr, *Label71 = nullptr, *Label102 = nullptr;
    // Maker
    TLabel* Label74 = nullptr;
};

}  // namespace pelmora::pages
