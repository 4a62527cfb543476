#pragma once
// The main window: tool bar, the page control with the six pages, status bar
// and main menu, and the handlers of its menus and pages.

#include <QMenuBar>

#include "platform/controls.h"

// The controls of each page, as (class, name) pairs.
#define PELMORA_IRON_POWDER_CONTROLS(X)                                                          \
    X(TComboBox, ComboBox2) X(TComboBox, ComboBox1) X(TComboBox, ComboBox9)                      \
    X(TComboBox, ComboBox10) X(TComboBox, ComboBox22) X(TComboBox, ComboBox23)                   \
    X(TEdit, Edit1) X(TEdit, Edit2) X(TEdit, Edit3) X(TEdit, Edit22)                             \
    X(TGroupBox, GroupBox1) X(TGroupBox, GroupBox9)                                              \
    X(TLabel, Label1) X(TLabel, Label2) X(TLabel, Label3) X(TLabel, Label4) X(TLabel, Label5)    \
    X(TLabel, Label6) X(TLabel, Label7) X(TLabel, Label8) X(TLabel, Label9) X(TLabel, Label10)   \
    X(TLabel, Label11) X(TLabel, Label12) X(TLabel, Label13) X(TLabel, Label14)                  \
    X(TLabel, Label15) X(TLabel, Label16) X(TLabel, Label17) X(TLabel, Label18)                  \
    X(TLabel, Label19) X(TLabel, Label20) X(TLabel, Label21) X(TLabel, Label22)                  \
    X(TLabel, Label23) X(TLabel, Label24) X(TLabel, Label25) X(TLabel, Label26)                  \
    X(TLabel, Label27) X(TLabel, Label28) X(TLabel, Label29) X(TLabel, Label30)                  \
    X(TLabel, Label32) X(TLabel, Label33) X(TLabel, Label34) X(TLabel, Label35)                  \
    X(TLabel, Label36) X(TLabel, Label37) X(TLabel, Label38) X(TLabel, Label39)                  \
    X(TLabel, Label40) X(TLabel, Label41) X(TLabel, Label42) X(TLabel, Label75)                  \
    X(TLabel, Label165) X(TLabel, Label224) X(TLabel, Label225) X(TLabel, Label240)              \
    X(TLabel, Label221) X(TLabel, Label222) X(TLabel, Label223) X(TLabel, Label247)              \
    X(TLabel, Label248) X(TLabel, Label249) X(TLabel, Label250) X(TLabel, Label251)              \
    X(TLabel, Label252) X(TLabel, Label253) X(TLabel, Label254) X(TLabel, Label255)              \
    X(TLabel, Label256) X(TLabel, Label257)

#define PELMORA_DECLARE(type, name) type* name = nullptr;
#define PELMORA_BIND(type, name) name = builder.Get<type>(#name);

namespace pelmora {

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;
using platform::TMenuItem;
using platform::TPageControl;
using platform::TStatusBar;
using platform::TTabSheet;
using platform::TToolButton;

class TForm1 : public platform::TForm {
public:
    TForm1();

    // Frame
    QWidget* ToolBar1;
    TToolButton *ToolButton1, *ToolButton2, *ToolButton3, *ToolButton5, *ToolButton6;
    TPageControl* PageControl1;
    TTabSheet *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet6, *TabSheet4, *TabSheet5;
    TStatusBar* StatusBar1;
    QMenuBar* MainMenu1;
    TMenuItem *Info1, *Tools1, *Permeabilitt1, *Schwingkreis1, *RCu1, *Umrechnungminch1;
    TMenuItem *Sprache1, *English1, *Deutsch1, *Francais1;
    TMenuItem *Units1, *inchfootAWG1, *mmcm1, *Help1;

    // Iron-powder page
    PELMORA_IRON_POWDER_CONTROLS(PELMORA_DECLARE)

    // Start-up and end
    void FormCreate();
    void FormClose();
    void DisplayHint();

    // Menus and tool bar
    void Permeabilitt1Click();
    void Schwingkreis1Click();
    void RCu1Click();
    void Umrechnungminch1Click();
    void Info1Click();
    void Help1Click();

    // Language and display system
    void English1Click();
    void Deutsch1Click();
    void Francais1Click();
    void inchfootAWG1Click();
    void mmcm1Click();

    // Iron-powder page
    void ComboBox1Change();
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit3KeyPress(char32_t& key);

private:
    void BuildFrame();
    void BuildIronPowderPage();
    // A help file in the folder of the program's executable.
    static QString HelpFilePath(const char* file);
    void SwitchDisplaySystem(bool imperial);
    void SwitchLanguage(int offset, TMenuItem* item, const char* helpFile);
};

}  // namespace pelmora
