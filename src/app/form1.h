#pragma once
// The main window: tool bar, the page control with the six pages, status bar
// and main menu, and the handlers of its menus and pages.
//
// Layers: core (catalog, services) ← platform ← shared ← pages, tools, about ← app.
// A page is a slice of TForm1: pages/<page>.cpp defines its handlers and includes this header.

#include <QMenuBar>

#include "pages/air_coil.h"
#include "pages/ferrite.h"
#include "pages/ferroxcube.h"
#include "pages/iron_powder.h"
#include "pages/siferrit.h"
#include "pages/unknown_core.h"
#include "platform/controls.h"

namespace pelmora {

struct InterfaceLanguage;

using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;
using platform::TMenuItem;
using platform::TPageControl;
using platform::TStatusBar;
using platform::TTabSheet;
using platform::TToolButton;

class TForm1 : public platform::TForm,
               public pages::IronPowderControls,
               public pages::FerriteControls,
               public pages::SiferritControls,
               public pages::FerroxcubeControls,
               public pages::UnknownCoreControls,
               public pages::AirCoilControls {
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

    // Ferrite page
    void ComboBox5Change();
    void Edit17KeyPress(char32_t& key);
    void Edit18KeyPress(char32_t& key);
    void Edit19KeyPress(char32_t& key);
    void Edit28KeyPress(char32_t& key);

    // SIFERRIT page
    void ComboBox3Change();
    void Edit11KeyPress(char32_t& key);
    void Edit12KeyPress(char32_t& key);
    void Edit13KeyPress(char32_t& key);

    // Ferroxcube page
    void ComboBox16Change();
    void Edit24KeyPress(char32_t& key);
    void Edit25KeyPress(char32_t& key);
    void Edit26KeyPress(char32_t& key);

    // Unknown-core page
    void Edit4Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit4KeyPress(char32_t& key);

    // Air-coil page: turns for a wanted inductance, inductance from turns,
    // straight wire
    void Edit14Change();
    void Edit8Change();
    void ComboBox21Change();
    void Edit8KeyPress(char32_t& key);
    void Edit9KeyPress(char32_t& key);
    void Edit10KeyPress(char32_t& key);
    void Edit14KeyPress(char32_t& key);
    void Edit15KeyPress(char32_t& key);
    void Edit16KeyPress(char32_t& key);
    void ComboBox21KeyPress(char32_t& key);
    void Edit23KeyPress(char32_t& key);

private:
    void BuildFrame();
    void BuildIronPowderPage();
    void BuildFerritePage();
    void BuildSiferritPage();
    void BuildFerroxcubePage();
    void BuildUnknownCorePage();
    void BuildAirCoilPage();
    // A help file in the folder of the program's executable.
    static QString HelpFilePath(const char* file);
    void SwitchDisplaySystem(bool imperial);
    void SwitchLanguage(const InterfaceLanguage& language);
};

}  // namespace pelmora
