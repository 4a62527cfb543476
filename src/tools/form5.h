#pragma once
// The tool window for the conversion of lengths, wire gauges and
// temperatures; it works the same in either display system.

#include "tools/tool_window.h"

namespace pelmora {

namespace tools {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;

struct ConversionControls {
    // Lengths: inch, foot or yard to metric, and metric to imperial
    TGroupBox* GroupBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TLabel *Label1 = nullptr, *Label6 = nullptr;
    TEdit* Edit2 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TLabel *Label2 = nullptr, *Label5 = nullptr;
    // Wire gauge to diameter
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label9 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TLabel *Label10 = nullptr, *Label13 = nullptr, *Label12 = nullptr;
    TLabel *Label3 = nullptr, *Label7 = nullptr;
    // Fahrenheit to Celsius
    TGroupBox* GroupBox3 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel *Label11 = nullptr, *Label4 = nullptr, *Label8 = nullptr;
};

}  // namespace tools

class TForm5 : public TToolWindow, public tools::ConversionControls {
public:
    TForm5();
    void FormCreate();

    void Edit1Change();
    void Edit2Change();
    void ComboBox3Change();
    void Edit3Change();
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit3KeyPress(char32_t& key);
};

}  // namespace pelmora
