/*
 * Builds the main window's frame in code, gives the six pages their starting picks and passes menu
 * and tool bar clicks on to the tool windows, the About window and the help. The constructor works
 * in a fixed order: frame, pages, then FormCreate, which selects entries in the finished pages and
 * clicks the unit and language items so that their handlers bring labels and results up to date.
 * Clicks reach the handlers through the OnClick members set in BuildFrame. The other windows are
 * created after this one, so the handlers that open them need StartProgram to have got past their
 * creation.
 */
#include "app/form1.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>

#include "about/about_box.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/locale.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/pictures.h"
#include "tools/form2.h"
#include "tools/form3.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora {

using platform::App;

namespace {

// The tool bar: buttons with an etched divider in the 8 pixels before the
// first button and after each one.
class ToolBarPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width(), 0);
        // Six dividers, at x = 3, 43, 83, 123, 163 and 203. The step of 40 is the 32-pixel button
        // plus the 8-pixel gap used in BuildFrame, whose five buttons start at 8, 48, 88, 128 and
        // 168. A change of button size, gap or count has to be made in both places.
        for (int x = 3; x <= 3 + 5 * 40; x += 40) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(x, 5, x, height() - 6);
            // The light line directly to the right of the dark one gives the etched look.
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x + 1, 5, x + 1, height() - 6);
        }
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
};

constexpr int kClientWidth = 579;
constexpr int kClientHeight = 533;
constexpr int kToolBarHeight = 38;
constexpr int kStatusBarHeight = 19;
}  // namespace

TForm1::TForm1() : TForm("Form1", kClientWidth, kClientHeight) {
    // Set before anything else because FormCreate, still inside this constructor, ends up in
    // ClickLanguageItem, which finds the language items through Form1.
    Form1 = this;
    Tag = 351;
    // With CustomizeWindowHint only the listed decorations are requested; the maximise button is
    // left out because the layout uses fixed pixel positions.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildFrame();
    BuildIronPowderPage();
    BuildFerritePage();
    BuildSiferritPage();
    BuildFerroxcubePage();
    BuildUnknownCorePage();
    BuildAirCoilPage();
    OnClose = [this] { FormClose(); };
    // Has to follow all the Build calls: it selects entries in the pages' combo boxes and clicks
    // menu items through their OnClick members.
    FormCreate();
    ComboBox2->setFocus();
    adjustSize();
    // Centred in the area left free by task bars and docks, and only after adjustSize, since
    // rect() has to hold the final size. Without a screen the position is left to the window
    // system.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::BuildFrame() {
    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);

    ToolBar1 = new ToolBarPanel(Client());
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    int x = 8;
    // Each call places a button at x and then moves x on by 40, so the order of the calls is the
    // order on the bar. ToolButton6 therefore comes last although its tag, 484, is lower than that
    // of ToolButton5.
    auto button = [&](const char* name, int tag) {
        auto* b = Own(new TToolButton(ToolBar1, name));
        b->Tag = tag;
        b->setGeometry(x, 3, 32, 32);
        b->setIconSize(QSize(25, 25));
        b->setAutoRaise(true);
        x += 32 + 8;
        return b;
    };
    ToolButton1 = button("ToolButton1", 481);
    ToolButton2 = button("ToolButton2", 482);
    ToolButton3 = button("ToolButton3", 483);
    ToolButton5 = button("ToolButton5", 485);
    ToolButton6 = button("ToolButton6", 484);

    PageControl1 = Own(new TPageControl(Client(), "PageControl1"));
    // Fills what the two bars leave: 533 - 38 - 19 = 476 pixels high, starting at y = 38 and
    // ending at 514, where the status bar begins.
    PageControl1->setGeometry(0, kToolBarHeight, kClientWidth,
                              kClientHeight - kToolBarHeight - kStatusBarHeight);
    QFont tabFont = font;
    tabFont.setBold(true);
    PageControl1->SetTabFont(tabFont, Qt::red);
    // The help contexts 41 to 46 follow the order of the calls below, not the numbers in the
    // names: TabSheet6 is the fourth sheet and has 44.
    auto sheet = [&](const char* name, int tag, int help) {
        auto* t = Own(new TTabSheet(PageControl1, name));
        t->Tag = tag;
        t->HelpContext = help;
        QFont f = font;
        f.setBold(true);
        f.setPixelSize(12);
        t->setFont(f);
        return t;
    };
    TabSheet1 = sheet("TabSheet1", 261, 41);
    TabSheet2 = sheet("TabSheet2", 262, 42);
    TabSheet3 = sheet("TabSheet3", 263, 43);
    TabSheet6 = sheet("TabSheet6", 266, 44);
    TabSheet4 = sheet("TabSheet4", 264, 45);
    TabSheet5 = sheet("TabSheet5", 265, 46);

    StatusBar1 = Own(new TStatusBar(Client(), "StatusBar1"));
    StatusBar1->setGeometry(0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    auto item = [&](QObject* parent, const char* name, const char* caption, int tag) {
        auto* m = Own(new TMenuItem(parent, name, QString::fromUtf8(caption)));
        m->Tag = tag;
        return m;
    };
    Info1 = item(this, "Info1", "&Info", 0);
    Tools1 = item(this, "Tools1", "&Tools", 0);
    Permeabilitt1 = item(Tools1, "Permeabilitt1", "&AL und Permeabilit\u00e4t", 273);
    Schwingkreis1 = item(Tools1, "Schwingkreis1", "&Schwingkreis", 274);
    RCu1 = item(Tools1, "RCu1", "&R Cu", 275);
    Umrechnungminch1 = item(Tools1, "Umrechnungminch1", "&Umrechnung Inch <-> Meter", 272);
    Sprache1 = item(this, "Sprache1", "Sprache (&Language)", 276);
    English1 = item(Sprache1, "English1", "&English", 0);
    Deutsch1 = item(Sprache1, "Deutsch1", "&Deutsch", 0);
    Francais1 = item(Sprache1, "Francais1", "Fran\u00e7ais", 0);
    Units1 = item(this, "Units1", "&Ma\u00dfeinheiten", 271);
    inchfootAWG1 = item(Units1, "inchfootAWG1", "[inch] [foot] [AWG]", 0);
    mmcm1 = item(Units1, "mmcm1", "[mm] [cm]", 0);
    Help1 = item(this, "Help1", "&Hilfe", 279);
    inchfootAWG1->SetHint("AWG = American Wire Gauge");

    // Creating an item with a parent does not place it in a menu here; the order of these
    // addAction calls decides what the user sees.
    MainMenu1->addAction(Info1);
    for (TMenuItem* sub : {Tools1, Sprache1, Units1}) MainMenu1->addAction(sub);
    for (TMenuItem* i : {Permeabilitt1, Schwingkreis1, RCu1, Umrechnungminch1})
        Tools1->SubMenu()->addAction(i);
    for (TMenuItem* i : {English1, Deutsch1, Francais1}) Sprache1->SubMenu()->addAction(i);
    for (TMenuItem* i : {inchfootAWG1, mmcm1}) Units1->SubMenu()->addAction(i);
    MainMenu1->addAction(Help1);

    App().TrackMenuHints(MainMenu1);

    const std::pair<TToolButton*, int> pictures[] = {
        {ToolButton1, 0}, {ToolButton2, 1}, {ToolButton3, 2}, {ToolButton5, 3}, {ToolButton6, 4}};
    for (auto [b, i] : pictures) b->setIcon(StoredToolPicture(i));
    const std::pair<TMenuItem*, int> menuPictures[] = {
        {Permeabilitt1, 0}, {Schwingkreis1, 1}, {RCu1, 2}, {Umrechnungminch1, 3}};
    // The lambda copies i, so it can still draw the right picture, at whatever size and scale is
    // asked for, after the loop has ended.
    for (auto [m, i] : menuPictures)
        m->setIcon(
            LazyIcon(16, [i](int size, qreal scale) { return ToolPicture(i, size, scale); }));
    const std::pair<TMenuItem*, int> flags[] = {{English1, 0}, {Deutsch1, 1}, {Francais1, 2}};
    for (auto [m, i] : flags)
        m->setIcon(
            LazyIcon(16, [i](int size, qreal scale) { return FlagPicture(i, size, scale); }));

    // A menu item and its tool button get the same handler, so both ways in behave alike.
    Permeabilitt1->OnClick = ToolButton1->OnClick = [this] { Permeabilitt1Click(); };
    Schwingkreis1->OnClick = ToolButton2->OnClick = [this] { Schwingkreis1Click(); };
    RCu1->OnClick = ToolButton3->OnClick = [this] { RCu1Click(); };
    Umrechnungminch1->OnClick = ToolButton5->OnClick = [this] { Umrechnungminch1Click(); };
    Help1->OnClick = ToolButton6->OnClick = [this] { Help1Click(); };
    Info1->OnClick = [this] { Info1Click(); };
    English1->OnClick = [this] { English1Click(); };
    Deutsch1->OnClick = [this] { Deutsch1Click(); };
    Francais1->OnClick = [this] { Francais1Click(); };
    inchfootAWG1->OnClick = [this] { inchfootAWG1Click(); };
    mmcm1->OnClick = [this] { mmcm1Click(); };
}

void TForm1::FormCreate() {
    App().SetShowHint(true);
    App().SetHintPause(10);

    // Default entries of the pick lists; selecting from code computes nothing.
    // Iron-powder page
    ComboBox2->SetItemIndex(7);   // T50
    ComboBox1->SetItemIndex(2);   // mix 2
    ComboBox9->SetItemIndex(1);   // µH
    ComboBox10->SetItemIndex(2);  // MHz
    ComboBox22->SetItemIndex(0);  // G
    ComboBox23->SetItemIndex(0);  // G
    // Ferrite page
    ComboBox5->SetItemIndex(2);   // FT50
    ComboBox6->SetItemIndex(0);   // 43
    ComboBox12->SetItemIndex(1);  // µH
    ComboBox13->SetItemIndex(2);  // MHz
    ComboBox24->SetItemIndex(0);  // G
    ComboBox25->SetItemIndex(0);  // G

    // SIFERRIT page
    ComboBox3->SetItemIndex(3);   // R10
    ComboBox4->SetItemIndex(1);   // N30
    ComboBox14->SetItemIndex(1);  // µH
    ComboBox15->SetItemIndex(2);  // MHz

    // Ferroxcube page
    ComboBox16->SetItemIndex(39);  // TN 10/6/4
    ComboBox17->SetItemIndex(1);   // 3C11
    ComboBox18->SetItemIndex(1);   // µH
    ComboBox19->SetItemIndex(2);   // MHz

    // Unknown-core page
    ComboBox7->SetItemIndex(0);   // nH/N²
    ComboBox8->SetItemIndex(1);   // µH
    ComboBox20->SetItemIndex(2);  // MHz

    // Air-coil page
    ComboBox11->SetItemIndex(1);  // µH

    App().OnHint = [this] { DisplayHint(); };

    const unsigned short langId = platform::UserDefaultLangID();
    // Four hexadecimal digits after a dollar sign, padded with zeros: 1033 becomes "$0409" and
    // 1036 becomes "$040C".
    const QString langText = QStringLiteral("$%1").arg(langId, 4, 16, QLatin1Char('0')).toUpper();
    // Only US English selects imperial units at the start; British English, 2057, does not.
    if (langId == 1033) USLocale = true;

    AWGList = QStringList{"0000", "000", "00"};
    // Gauge n from 0 up stands at index n + 3, after the three larger sizes: "20" is entry 23, and
    // the list has 44 entries.
    for (int n = 0; n <= 40; ++n) AWGList << QString::number(n);

    // A click instead of a bare flag, so that check marks, unit labels and results change
    // together. It recalculates every page, which is why the picks above come first.
    if (USLocale)
        inchfootAWG1->Click();
    else
        mmcm1->Click();

    // Keeps the last two digits and drops the region: "$0407" and "$0807" both give "07". Must be
    // stored before the next call, which depends on it.
    StartupLanguage = langText.mid(3, 2);
    ReapplyStartupLanguage();

    DecimalSep = platform::NumberDecimalSeparator();
}

namespace {

// Shows a window without making it modal, or brings it to the front.
void ShowWindow(QWidget* w) {
    // For a window that is already open show() changes nothing; the next two calls bring it to the
    // front and give it the focus.
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void TForm1::Permeabilitt1Click() { ShowWindow(Form3); }
void TForm1::Schwingkreis1Click() { ShowWindow(Form2); }
void TForm1::RCu1Click() { ShowWindow(Form4); }
void TForm1::Umrechnungminch1Click() { ShowWindow(Form5); }
void TForm1::Info1Click() {
    // Switched on at every opening, so the credits scroll again even if they were stopped earlier.
    AboutBox->ScrollingCredits1->SetAnimate(true);
    ShowWindow(AboutBox);
}

void TForm1::Help1Click() {
    for (const InterfaceLanguage& language : kLanguages) {
        // The language is recognised by the caption the menu item shows now. Without a match no
        // help opens; the loop does not stop at a match, so the captions in the table have to
        // differ.
        if (Help1->Caption() == QLatin1String(language.helpCaption)) {
            App().HelpFile = HelpFilePath(language.helpFile);
            platform::HelpCommand(platform::kHelpContents, 0);
        }
    }
}

// Destroys no window itself: quit() ends the message loop, and RunProgram then calls StopProgram.
void TForm1::FormClose() {
    platform::HelpCommand(platform::kHelpQuit, 0);
    AWGList.clear();
    // Closing the main window ends the program, whatever else is shown.
    QCoreApplication::quit();
}

void TForm1::DisplayHint() { StatusBar1->SetSimpleText(App().Hint()); }

}  // namespace pelmora
