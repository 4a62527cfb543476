#pragma once
// The controls of the Ferroxcube page, each declared once; the main window holds them,
// its layout table creates them.

#include "platform/controls.h"

namespace pelmora::pages {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct FerroxcubeControls {
    // Core: size, material, µi, colour code, AL, notice, dimensions
    TComboBox* ComboBox16 = nullptr;
    TComboBox* ComboBox17 = nullptr;
    TLabel *Label191 = nullptr, *Label184 = nullptr;
    TLabel *Label188 = nullptr, *Label185 = nullptr, *Label186 = nullptr;
    TLabel *Label189 = nullptr, *Label187 = nullptr, *Label190 = nullptr;
    TLabel* Label207 = nullptr;
    TLabel *Label192 = nullptr, *Label194 = nullptr, *Label196 = nullptr;
    TLabel *Label181 = nullptr, *Label182 = nullptr, *Label183 = nullptr;
    TLabel *Label193 = nullptr, *Label195 = nullptr, *Label197 = nullptr;
    // Winding: wanted inductance, turns, wire length, largest wire diameter
    TLabel* Label198 = nullptr;
    TEdit* Edit24 = nullptr;
    TComboBox* ComboBox18 = nullptr;
    TLabel *Label200 = nullptr, *Label199 = nullptr;
    TLabel *Label202 = nullptr, *Label201 = nullptr, *Label203 = nullptr;
    TLabel *Label205 = nullptr, *Label244 = nullptr, *Label204 = nullptr, *Label206 = nullptr;
    // Application: frequency and reactance
    TGroupBox* GroupBox12 = nullptr;
    TLabel* Label208 = nullptr;
    TEdit* Edit25 = nullptr;
    TComboBox* ComboBox19 = nullptr;
    TLabel *Label209 = nullptr, *Label210 = nullptr, *Label211 = nullptr, *Label213 = nullptr,
           *Label212 = nullptr;
    // Inductance from turns
    TGroupBox* GroupBox8 = nullptr;
    TEdit* Edit26 = nullptr;
    TLabel *Label214 = nullptr, *Label216 = nullptr, *Label215 = nullptr;
    TLabel *Label218 = nullptr, *Label217 = nullptr, *Label220 = nullptr, *Label219 = nullptr;
    // Maker
    TLabel* Label180 = nullptr;
};

}  // namespace pelmora::pages
