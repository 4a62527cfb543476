#include "about/about_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <initializer_list>
#include <span>

#include "platform/application.h"
#include "platform/form_builder.h"
#include "services/strings.h"
#include "shared/globals.h"
#include "shared/languages.h"
#include "shared/pictures.h"

namespace pelmora {

using namespace platform;
using namespace about;

namespace {

// Short names for the table alone; both are undefined right after it.
#define C(name) PELMORA_CONTROL(AboutBoxControls, name)
#define IN(name) PELMORA_PARENT(AboutBoxControls, name)

// clang-format off
constexpr ControlDef<AboutBoxControls> kAboutBox[] = {
    {C(Panel1), nullptr, 9, 8, 320, 188, 0, nullptr, 0},
    {C(Produktname), IN(Panel1), 2, 6, 316, 32, 255, "Pelmora", kCentre | kBlue},
    {C(ProgramIcon), IN(Panel1), 14, 44, 97, 65, 0, nullptr, 0},
    {C(Image3), IN(Panel1), 14, 44, 97, 65, 0, nullptr, 0},
    {C(Version), IN(Panel1), 118, 52, 194, 22, 0, "Version 1.2", kCentre},
    {C(Comments), IN(Panel1), 118, 82, 194, 16, 0, "2024 - 2026", kCentre},
    {C(Copyright), IN(Panel1), 8, 116, 304, 30, 256,
     "(C) The Pelmora authors. All rights reserved.", kCentre},
    {C(Image1), IN(Panel1), 64, 150, 32, 32, 358, nullptr, kShowHint},
    {C(Image2), IN(Panel1), 144, 150, 32, 32, 359, nullptr, kShowHint},
    {C(Image4), IN(Panel1), 224, 150, 32, 32, 360, nullptr, kShowHint},
    {C(ScrollingCredits1), nullptr, 9, 204, 320, 62, 0, nullptr, 0},
    {C(OKButton), nullptr, 131, 276, 76, 27, 0, "OK", 0},
};
// clang-format on

#undef C
#undef IN

// The credit lines. Only the web lines carry a code: their orange colour.
#define WEB "&c217,108,0;"
// Texts that recur in the credit lists are macros because adjacent string literals join only at
// compile time; a change here reaches each list that uses the name.
#define THANKED "Henrik, Q1HM "
#define SECOND "Gerlinde, Q2GW"
#define TRANSLATOR "Mireille, Q3MF "
#define THEME_AUTHOR "Ansgar Vellmoor"
#define INSTALLER "\"Packwerk Setup\"."
#define CREDITS_AUTHOR "Lioba Marrenfeld"
// The colour code and the text join into one literal, so this is a single row of the list.
#define WEB1 WEB "www.example.org/q1hm"
#define WEB2 WEB "www.example.com/vellmoor"
#define WEB3 WEB "www.example.net/marrenfeld"

// An empty string is a blank row. The lists need not match in length: this one has 27 rows, the
// English one 28.
constexpr const char* kGermanCredits[] = {
    "Vielen Dank an:",
    "",
    THANKED,
    WEB1,
    "",
    "und",
    "",
    SECOND,
    "",
    "f\u00fcr die Hinweise und die Hilfe ",
    "zur Berechnung der ",
    "magnetischen Parameter.",
    "",
    "+",
    "",
    THEME_AUTHOR,
    "f\u00fcr \"XPTheme\" und ",
    INSTALLER,
    WEB2,
    "",
    "+",
    "",
    CREDITS_AUTHOR,
    "f\u00fcr \"TScrollingCredits\".",
    WEB3,
    "",
    "ENDE",
};

constexpr const char* kEnglishCredits[] = {
    "Many thanks to:",
    "",
    THANKED,
    WEB1,
    "",
    "and",
    "",
    SECOND,
    "",
    "for their suggestions ",
    "and helping with ",
    "magnetic flux data and ",
    "calculation hints. ",
    "",
    "+",
    "",
    THEME_AUTHOR,
    "for \"XPTheme\" and ",
    INSTALLER,
    WEB2,
    "",
    "+",
    "",
    CREDITS_AUTHOR,
    "for \"TScrollingCredits\".",
    WEB3,
    "",
    "THE END",
};

// Unlike the other two lists, this one opens with a block of its own, for the translator, before
// the shared thanks.
constexpr const char* kFrenchCredits[] = {
    "Merci beaucoup \u00e0:",
    "",
    TRANSLATOR,
    "",
    "pour la traducion. ",
    "",
    "+",
    "",
    THANKED,
    WEB1,
    "",
    "et",
    "",
    SECOND,
    "",
    "pour leur suggestions ",
    "et aide sur les donn\u00e9es ",
    "de flux magn\u00e9tique et ",
    "base de calcul. ",
    "",
    "+",
    "",
    THEME_AUTHOR,
    "pour \"XPTheme\" et ",
    INSTALLER,
    WEB2,
    "",
    "+",
    "",
    CREDITS_AUTHOR,
    "pour \"TScrollingCredits\".",
    WEB3,
    "",
    "FIN",
};

#undef WEB
#undef THANKED
#undef SECOND
#undef TRANSLATOR
#undef THEME_AUTHOR
#undef INSTALLER
#undef CREDITS_AUTHOR
#undef WEB1
#undef WEB2
#undef WEB3

constexpr struct {
    const InterfaceLanguage* language;
    std::span<const char* const> lines;
} kCredits[] = {
    {&kGermanLanguage, kGermanCredits},
    {&kEnglishLanguage, kEnglishCredits},
    {&kFrenchLanguage, kFrenchCredits},
};
static_assert(FollowsLanguages(kCredits));

// Made on the language's first use.
const QStringList& CreditLines(const InterfaceLanguage& language) {
    static QStringList made[std::size(kCredits)];
    const std::size_t i = LanguageIndex(language);
    if (made[i].isEmpty()) {
        made[i].reserve(static_cast<qsizetype>(kCredits[i].lines.size()));
        for (const char* row : kCredits[i].lines) made[i] << QString::fromUtf8(row);
    }
    return made[i];
}

// A bold face of the given pixel size; the Windows faces the window was
// designed with are rare here, so like sans faces stand in for them.
QFont Face(std::initializer_list<QString> families, int pixels) {
    QFont f;
    // Qt tries the families in order, and the style hint guides its choice when none of them is
    // installed.
    f.setFamilies(QStringList(families));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

QFont Arial(int pixels) { return Face({"Arial", "Liberation Sans", "Nimbus Sans"}, pixels); }
QFont MsSansSerif(int pixels) {
    return Face({"MS Sans Serif", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"}, pixels);
}

constexpr int kCreditsInterval = 50;  // ms per one-pixel step

}  // namespace

// Setting the name here, after the base class has applied the hint, keeps it in step when a hint
// in another language is applied.
void TFlagImage::ApplyHint() {
    TImage::ApplyHint();
    setAccessibleName(ShortHint(Hint()).trimmed());
}

TAboutBox::TAboutBox() : TForm("AboutBox", 338, 312) {
    // Set before Build and FormCreate, so code they reach can already use the global.
    AboutBox = this;
    Tag = 356;
    // A dialog frame with a close button only: the hints count only when the
    // default ones are turned off.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Build();
    adjustSize();
    // The size must be settled by now. For example, a 338 by 312 window has its centre at (168,
    // 155); in an available area of 1920 by 1040 at the origin, centred on (959, 519), it moves to
    // (791, 364).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes last because it fills ScrollingCredits1, which Build creates.
    FormCreate();
}

void TAboutBox::Build() {
    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);

    // Creates the controls and sets their pointers; the lines below dereference them, so nothing
    // may use a control earlier.
    FormBuilder(this, Client()).Build<AboutBoxControls>(*this, kAboutBox);

    Panel1->setLineWidth(2);  // lowered outer and inner bevel
    Produktname->setFont(Arial(24));
    Version->setFont(Arial(16));
    Comments->setFont(MsSansSerif(11));
    Copyright->setFont(MsSansSerif(11));
    Copyright->setWordWrap(true);

    // Image3 has the same rectangle as ProgramIcon, so one of the two is kept hidden at a time.
    Image3->hide();
    for (TFlagImage* image : {Image1, Image2, Image4}) image->setCursor(Qt::PointingHandCursor);
    Image1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
    Image4->OnClick = [this] { Image4Click(); };

    ScrollingCredits1->SetCreditsFont(Face({"Tahoma", "DejaVu Sans", "Liberation Sans"}, 13));
    ScrollingCredits1->SetCreditsColor(Qt::blue);
    ScrollingCredits1->SetBackgroundColor(palette().color(QPalette::Button));
    ScrollingCredits1->SetBorderColor(palette().color(QPalette::Dark));
    ScrollingCredits1->SetShowBorder(true);
    ScrollingCredits1->SetInterval(kCreditsInterval);
    ScrollingCredits1->OnClick = [this] { ScrollingCredits1Click(); };

    OKButton->setFont(MsSansSerif(11));
    OKButton->setDefault(true);
    OKButton->OnClick = [this] { OKButtonClick(); };
    OKButton->setFocus();

    Timer1 = Own(new TTimer(this, "Timer1"));
    // Timer1Timer disables the timer on its first tick, so this is a single delay of 5 seconds,
    // not a repeating period.
    Timer1->SetInterval(5000);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TAboutBox::FormCreate() {
    ForStartupLanguage([this](const InterfaceLanguage& language) {
        ClickLanguageItem(language);
        FillCredits(QLatin1String(language.credits));
    });
}

void TAboutBox::FillCredits(const QString& code) {
    ScrollingCredits1->SetShowHint(true);
    for (const InterfaceLanguage& language : kLanguages) {
        if (code != QLatin1String(language.credits)) continue;
        ScrollingCredits1->SetCredits(CreditLines(language));
        ScrollingCredits1->SetHint(
            QString::fromStdString(LoadLanguageString(861, language.offset)));
    }
}

void TAboutBox::Image1Click() { FlagClick(kGermanLanguage); }
void TAboutBox::Image2Click() { FlagClick(kEnglishLanguage); }
void TAboutBox::Image4Click() { FlagClick(kFrenchLanguage); }

void TAboutBox::FlagClick(const InterfaceLanguage& language) {
    RunLanguageHandler(language);
    FillCredits(QLatin1String(language.credits));
}

void TAboutBox::FormKeyDown(int key, Qt::KeyboardModifiers shift, Qt::MouseButtons buttons) {
    // Meta is in the mask but not in the expected value, so holding it as well makes the test
    // fail, as does a pressed mouse button.
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    // The keypad and group-switch flags name no key held.
    if ((shift & (all | Qt::MetaModifier)) == all && buttons == Qt::NoButton) {
        // Z starts the buffer afresh, while A and Q append. Z, Q, A gives "ZQA", which cannot
        // match until another Z resets it; Z, Z, A, Q still ends as "ZAQ".
        if (key == Qt::Key_Z)
            KeyBuffer = QStringLiteral("Z");
        else if (key == Qt::Key_A)
            KeyBuffer += u'A';
        else if (key == Qt::Key_Q)
            KeyBuffer += u'Q';
    }
    if (KeyBuffer == u"ZAQ") {
        ProgramIcon->hide();
        Image3->show();
        Timer1->SetEnabled(true);
    }
}

void TAboutBox::Timer1Timer() {
    ProgramIcon->show();
    Image3->hide();
    Timer1->SetEnabled(false);
    // Without this the buffer would still read "ZAQ", and the next key press of any kind would
    // show the picture again.
    KeyBuffer.clear();
}

// Toggles the interval between 50 and 0; any value other than 50 goes back to 50.
void TAboutBox::ScrollingCredits1Click() {
    ScrollingCredits1->SetInterval(
        ScrollingCredits1->Interval() == kCreditsInterval ? 0 : kCreditsInterval);
}

void TAboutBox::OKButtonClick() {
    ScrollingCredits1->SetAnimate(false);
    // The window is hidden, not destroyed, so its credits and painted pictures are still there at
    // the next showing.
    hide();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == previewed_ && event->type() == QEvent::KeyPress) {
        // A key event carries modifiers but no mouse buttons, so those are asked for separately.
        const auto* key = static_cast<QKeyEvent*>(event);
        App().Guarded(
            [&] { FormKeyDown(key->key(), key->modifiers(), QGuiApplication::mouseButtons()); });
    }
    // The base class decides the result, so looking at a key here does not by itself consume it.
    return TForm::eventFilter(watched, event);
}

void TAboutBox::PaintPictures() {
    // Painted when the window is first shown: most runs never show it, and
    // the pictures are the dearest part of its making.
    if (picturesPainted_) return;
    picturesPainted_ = true;
    // The scale is read once, at the first showing, and the pictures are not painted again for a
    // later one.
    const qreal dpr = devicePixelRatioF();
    ProgramIcon->SetPicture(ProgramPicture(dpr), true);
    Image3->SetPicture(HiddenPicture(dpr), true);
    // The number is the picture's index, not the flag's position: 1 is German, 0 English and 2
    // French.
    const std::pair<TFlagImage*, int> flags[] = {{Image1, 1}, {Image2, 0}, {Image4, 2}};
    for (auto [image, which] : flags) image->SetPicture(FlagPicture(which, 32, dpr), false);
    ScrollingCredits1->SetBackgroundImage(CreditsBackground(dpr));
    OKButton->setIcon(OkMark(16, dpr));
}

void TAboutBox::showEvent(QShowEvent* event) {
    PaintPictures();
    // Every key reaches the focused control through the native window, so
    // that is where the window looks at it first.
    if (windowHandle() != previewed_) {
        // The native window can be replaced between showings, so the filter moves to the new one.
        // The QPointer turns null if the old window was deleted, and the removal is then skipped.
        if (previewed_) previewed_->removeEventFilter(this);
        previewed_ = windowHandle();
        if (previewed_) previewed_->installEventFilter(this);
    }
    TForm::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, as the close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Escape with a modifier held also goes to the base class.
    TForm::keyPressEvent(event);
}

}  // namespace pelmora
