#pragma once
// The tool window for the copper-wire resistance. It follows the display
// system: metres and a typed diameter in millimetres, or feet or yards and a
// gauge from the list.

#include "tools/tool_window.h"

namespace pelmora {

namespace tools {

using platform::TComboBox;
using platform::TEdit;
using platform::TLabel;

struct CopperResistanceControls {
    // Captions
    TLabel *Label1 = nullptr, *Label6 = nullptr, *Label5 = nullptr;
    // Length, diameter, resistance
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TLabel *Label7 = nullptr, *Label8 = nullptr;
    TLabel *Label3 = nullptr, *Label9 = nullptr, *Label4 = nullptr;
    // Range notice and temperature
    TLabel* Label12 = nullptr;
    TLabel* Label10 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label11 = nullptr;
};

}  // namespace tools

class TForm4 : public TToolWindow, public tools::CopperResistanceControls {
public:
    TForm4();
    void FormCreate();

    void Edit1Change();
    void Edit1KeyPress(char32_t& key);
    void ComboBox2KeyPress(char32_t& key);

    // The display-system switch: the length unit and diameter input of that
    // system, then the length cleared, which recomputes.
    void SwitchDisplaySystem(bool imperial);

private:
    // The gauge mark, units and inputs of a display system.
    void ShowDisplaySystem(bool imperial);
};

}  // namespace pelmora
