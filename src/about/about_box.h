#pragma once
// The About window: the program's picture, name, version and rights notice,
// credits that scroll in the interface language, three flags that switch
// the language, and a hidden picture that a key sequence shows for a while.

#include <QPointer>
#include <QString>

#include "platform/controls.h"
#include "platform/scrolling_credits.h"

class QWindow;

namespace pelmora {

struct InterfaceLanguage;

namespace about {

using platform::TBitBtn;
using platform::TImage;
using platform::TLabel;
using platform::TPanel;
using platform::TScrollingCredits;
using platform::TTimer;

// A flag picture: assistive technology names it by its hint's short part,
// as it does a picture button.
class TFlagImage : public TImage {
public:
    using TImage::TImage;

protected:
    void ApplyHint() override;
};

// The controls of the About window, each declared once; the window holds
// them, its layout table creates them (the timer, not being a widget, is
// made by hand).
struct AboutBoxControls {
    TPanel* Panel1 = nullptr;
    TLabel* Produktname = nullptr;
    TImage* ProgramIcon = nullptr;
    TImage* Image3 = nullptr;  // the hidden picture, on top of ProgramIcon
    TLabel* Version = nullptr;
    TLabel* Comments = nullptr;
    TLabel* Copyright = nullptr;
    TFlagImage *Image1 = nullptr, *Image2 = nullptr, *Image4 = nullptr;  // DE, EN, FR
    TScrollingCredits* ScrollingCredits1 = nullptr;
    TBitBtn* OKButton = nullptr;
    TTimer* Timer1 = nullptr;
};

}  // namespace about

class TAboutBox : public platform::TForm, public about::AboutBoxControls {
public:
    TAboutBox();

    void FormCreate();
    // Loads the credit lines and the credits hint of a language's credits
    // code (shared/languages.h); any other code loads nothing. The hint is
    // switched on whatever the code.
    void FillCredits(const QString& code);
    void Image1Click();
    void Image2Click();
    void Image4Click();
    // The hidden picture's key sequence: Z, A, Q, each typed with exactly
    // Shift, Alt and Ctrl held.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift, Qt::MouseButtons buttons);
    void Timer1Timer();
    void ScrollingCredits1Click();
    void OKButtonClick();

    // The letters of the key sequence typed so far.
    QString KeyBuffer;

protected:
    // Key preview: the window sees every key on its way to the focused
    // control.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    // A flag: the main window's handler of its language's item, then that
    // language's credits.
    void FlagClick(const InterfaceLanguage& language);
    void PaintPictures();
    QPointer<QWindow> previewed_;
    bool picturesPainted_ = false;
};

}  // namespace pelmora
