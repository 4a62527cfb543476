#pragma once
// The tool window for the resonant circuit: three independent groups, each
// computing one of f, C and L from the other two.

#include "tools/tool_window.h"

namespace pelmora {

namespace tools {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct ResonanceControls {
    // f from L and C
    TGroupBox* GroupBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TEdit* Edit2 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr;
    // C from L and f
    TGroupBox* GroupBox2 = nullptr;
    TEdit* Edit3 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TEdit* Edit4 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TLabel *Label3 = nullptr, *Label4 = nullptr;
    // L from C and f
    TGroupBox* GroupBox3 = nullptr;
    TEdit* Edit5 = nullptr;
    TComboBox* ComboBox5 = nullptr;
    TEdit* Edit6 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TLabel *Label5 = nullptr, *Label6 = nullptr;
};

}  // namespace tools

class TForm2 : public TToolWindow, public tools::ResonanceControls {
public:
    TForm2();
    void FormCreate();

    void Edit1Change();
    void Edit3Change();
    void Edit5Change();
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit3KeyPress(char32_t& key);
    void Edit4KeyPress(char32_t& key);
    void Edit5KeyPress(char32_t& key);
    void Edit6KeyPress(char32_t& key);
};

}  // namespace pelmora
