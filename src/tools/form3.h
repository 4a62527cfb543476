#pragma once
// The tool window for the AL value and initial permeability of an unknown ring core.

#include "tools/tool_window.h"

namespace pelmora {

namespace tools {

using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

// The window's controls, each declared once; its layout table creates them.
struct Form3Controls {
    // Trial winding: turns wound, inductance measured
    TLabel *Label6 = nullptr, *Label8 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    TEdit* Edit2 = nullptr;
    // Dimensions over the coating, and the core parameters
    TGroupBox* GroupBox1 = nullptr;
    TLabel *Label11 = nullptr, *Label12 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel *Label13 = nullptr, *Label14 = nullptr;
    TEdit* Edit4 = nullptr;
    TLabel *Label15 = nullptr, *Label16 = nullptr;
    TEdit* Edit5 = nullptr;
    TLabel *Label17 = nullptr, *Label18 = nullptr;
    TEdit* Edit6 = nullptr;
    TLabel *Label19 = nullptr, *Label1 = nullptr, *Label20 = nullptr;
    TLabel *Label21 = nullptr, *Label2 = nullptr, *Label22 = nullptr;
    TLabel *Label23 = nullptr, *Label28 = nullptr, *Label3 = nullptr, *Label24 = nullptr;
    // AL and initial permeability
    TLabel *Label25 = nullptr, *Label4 = nullptr, *Label26 = nullptr;
    TLabel *Label27 = nullptr, *Label5 = nullptr;
};

}  // namespace tools

class TForm3 : public TToolWindow, public tools::Form3Controls {
public:
    TForm3();
    void FormCreate();

    // Every input: recomputes every result.
    void Edit1Change();
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit3KeyPress(char32_t& key);
    void Edit4KeyPress(char32_t& key);
    void Edit5KeyPress(char32_t& key);
    void Edit6KeyPress(char32_t& key);
};

}  // namespace pelmora
