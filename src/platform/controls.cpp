#include "platform/controls.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/application.h"
#include "platform/control_accessibility.h"

namespace pelmora::platform {

namespace {

// Passes a typed character through a key handler; a replaced character is
// delivered as a new key event with the new text.
bool FilterKey(QKeyEvent* event, const KeyHandler& handler,
               const std::function<void(QKeyEvent*)>& deliver) {
    // Keys whose text is not exactly one UTF-16 unit, such as the arrow keys, skip the handler.
    // False tells the caller to pass the original event on.
    if (!handler || event->text().size() != 1) return false;
    char32_t key = event->text().at(0).unicode();
    const char32_t typed = key;
    handler(key);
    if (key == typed) return false;
    // Only the text differs from the original: if the handler turns ',' into '.', the editor
    // inserts a point while key() still reports the comma.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(),
                       QString(QChar(static_cast<char16_t>(key))), event->isAutoRepeat(),
                       event->count());
    // The event lives on this stack frame, so deliver must finish with it before it returns;
    // posting it for later would leave a dangling pointer.
    deliver(&replaced);
    return true;
}

// Runs an event handler at the event boundary, if there is one.
void Run(const Handler& handler) {
    // Handlers are optional, and calling an empty std::function would throw.
    if (handler) App().Guarded(handler);
}

}  // namespace

void CaptionDescriptions::Describe(QWidget* control, const QString& caption) {
    described_.push_back(control);
    control->setAccessibleDescription(caption);
    if (auto* list = qobject_cast<TComboBox*>(control)) list->describedByCaption_ = true;
}

void CaptionDescriptions::Redescribe(const QString& caption) {
    for (QWidget* w : described_) w->setAccessibleDescription(caption);
}

TLabel::TLabel(QWidget* parent, const QString& name) : Control(parent, name) {
    InstallControlAccessibility();
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    // Relabelling sets most captions to what they show already; fitting the
    // size to an unchanged text in an unchanged font is the dear part.
    if (caption == text() && !sizeStale_) return;
    setText(caption);
    sizeStale_ = true;
    if (isVisible()) FitSize();
    Redescribe(caption);
    if (auto* list = qobject_cast<TComboBox*>(buddy())) list->SetCaptionName(caption);
}

void TLabel::FitSize() {
    if (!sizeStale_) return;
    // Cleared for labels of fixed size too, so that SetCaption can take its early return for them
    // as well.
    sizeStale_ = false;
    if (!AutoSize) return;
    // Unit labels switch between a few texts; their sizes are kept.
    for (const auto& [caption, size] : fitted_)
        if (caption == text()) {
            resize(size);
            return;
        }
    adjustSize();
    // Entries leave in the order they came, not by use: with four kept, a fifth text drops the
    // first one measured, even if that was shown last.
    if (fitted_.size() == kFittedKept) fitted_.erase(fitted_.begin());
    fitted_.emplace_back(text(), size());
}

// Not const, since asking may resize the label: a hidden one has put its fitting off until now.
int TLabel::Width() {
    FitSize();
    return width();
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        sizeStale_ = true;
        // The kept sizes were measured in the old font or style. The new fit waits for the next
        // caption, show or Width call.
        fitted_.clear();
    }
    QLabel::changeEvent(event);
}

void TLabel::showEvent(QShowEvent* event) {
    FitSize();
    QLabel::showEvent(event);
}

void TLabel::Names(QWidget* control) {
    if (!buddy() && control->focusPolicy() != Qt::NoFocus) {
        setBuddy(control);
        if (auto* list = qobject_cast<TComboBox*>(control)) {
            Describe(list, text());
            list->SetCaptionName(text());
        }
        return;
    }
    Describe(control, text());
}

void TLabel::SetLook(unsigned look) {
    Component::SetLook(look);
    // These looks keep the box the layout gave: shrunk to its text, a label would have no room
    // left to align or wrap in.
    AutoSize = !(look & (kFixed | kWhite | kNotice | kCentre | kRight));
    Qt::Alignment a = Qt::AlignVCenter;
    // Centring is tested first, so a look with both kCentre and kRight is centred.
    if (look & (kCentre | kNotice))
        a |= Qt::AlignHCenter;
    else if (look & kRight)
        a |= Qt::AlignRight;
    else
        a |= Qt::AlignLeft;
    setAlignment(a);
    setWordWrap(look & kNotice);
}

QColor TLabel::Color() const { return palette().color(QPalette::Window); }
void TLabel::SetColor(QColor c) { SetBackground(this, c); }
QColor TLabel::FontColor() const { return palette().color(QPalette::WindowText); }
void TLabel::SetFontColor(QColor c) {
    if (FontColor() != c) SetTextColour(this, c);
}

TEdit::TEdit(QWidget* parent, const QString& name) : Control(parent, name) {
    connect(this, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void TEdit::Changed() { Run(OnChange); }

// setText reports only a real change, so an empty box calls Changed itself; either way the handler
// runs once.
void TEdit::Clear() {
    if (text().isEmpty())
        Changed();
    else
        setText(QString());
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // The replaced key goes straight to the Qt base class; sent through this override it would
    // meet the handler again.
    if (FilterKey(event, OnKeyPress, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); })) return;
    QLineEdit::keyPressEvent(event);
}

TComboBox::TComboBox(QWidget* parent, const QString& name) : Control(parent, name) {
    InstallControlAccessibility();
    setMaxVisibleItems(16);
    connect(this, &QComboBox::activated, this, [this] { Run(OnChange); });
}

void TComboBox::SetDesignText(const QString& text) {
    // Splitting an empty text would give one empty entry, so it adds none.
    if (!text.isEmpty()) SetItems(text.split(u'\n'));
}

void TComboBox::SetItemIndex(int index) {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void TComboBox::SetItems(const QStringList& items) {
    const QSignalBlocker block(this);
    // Appends to the entries present; to replace a list, call ClearItems first.
    addItems(items);
}

void TComboBox::ClearItems() {
    const QSignalBlocker block(this);
    // A typed text outlives the removal of the entries.
    const QString typed = isEditable() ? currentText() : QString();
    clear();
    if (isEditable()) setEditText(typed);
}

void TComboBox::SetStyle(Style style) {
    if (style == style_) return;
    style_ = style;
    const QSignalBlocker block(this);
    if (style == Style::Simple) {
        // As setEditable(true) does, but with one completer kept for every
        // new editor: building a completer is most of the cost of a switch.
        if (!completer_) {
            completer_ = new QCompleter(model(), this);
            completer_->setCaseSensitivity(Qt::CaseInsensitive);
            completer_->setCompletionMode(QCompleter::InlineCompletion);
        }
        // No palette of its own, unlike setEditable's editor: it inherits the
        // combo box's colours, those set later included.
        auto* editor = new QLineEdit(this);
        // The editor before it may still wait for its deletion.
        completer_->setWidget(editor);
        editor->setCompleter(completer_);
        // A widget made later stands last in its window's focus chain, where
        // Shift+Tab would reach the list through it from the first control.
        // Ordered before it takes the list as its focus proxy: Qt's reordering
        // of a proxied child breaks the chain.
        setTabOrder(this, editor);
        setLineEdit(editor);
        // Qt looks for an editor's caption beside it, not beside the list.
        editor->setAccessibleName(captionName_);
    } else {
        setEditable(false);
    }
    if (QLineEdit* edit = lineEdit()) {
        // A typed entry only: Return must not add the text as an entry.
        setInsertPolicy(QComboBox::NoInsert);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { Run(OnChange); });
    }
}

void TComboBox::SetCaptionName(const QString& caption) {
    captionName_ = caption;
    if (QLineEdit* edit = lineEdit()) edit->setAccessibleName(caption);
}

bool TComboBox::HasDropDownList() const {
    // The drop-down list is the one window among its children.
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) return true;
    return false;
}

void TComboBox::showPopup() {
    if (style_ == Style::Simple) return;
    QComboBox::showPopup();
}

void TComboBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    if (style_ == Style::Simple) option->subControls.setFlag(QStyle::SC_ComboBoxArrow, false);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    // Keys typed while the list has the focus reach its entry from here, past
    // the entry's own event filter.
    if (isEditable() &&
        FilterKey(event, OnKeyPress, [this](QKeyEvent* e) { QComboBox::keyPressEvent(e); }))
        return;
    QComboBox::keyPressEvent(event);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == lineEdit()) {
        auto* key = static_cast<QKeyEvent*>(event);
        QLineEdit* edit = lineEdit();
        // sendEvent passes through this filter again, so the handler sees its own result and must
        // leave it unchanged: ',' becomes '.', then '.' stays and reaches the editor.
        if (FilterKey(key, OnKeyPress,
                      [edit](QKeyEvent* e) { QCoreApplication::sendEvent(edit, e); }))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::ApplyHint() {
    Component::ApplyHint();
    if (!describedByCaption_) setAccessibleDescription(ShortHint(Hint()).trimmed());
}

void TComboBox::changeEvent(QEvent* event) {
    // Qt passes a new font on to the drop-down list, making the list for it
    // if it is not there yet; a list made later takes the font as it is made.
    // A list's font is set before it first drops down, so that need not make
    // it (which would make every such list of a start, shown or not).
    if (event->type() == QEvent::FontChange && !lineEdit() && !HasDropDownList()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void TGroupBox::SetCaption(const QString& caption) {
    setTitle(caption);
    Redescribe(caption.trimmed());
}

void TGroupBox::SetCaptionLook(const QFont& font, QColor colour) {
    ownCaptionLook_ = true;
    captionFont_ = font;
    captionColour_ = colour;
    update();
}

void TGroupBox::paintEvent(QPaintEvent* event) {
    if (!ownCaptionLook_) {
        QGroupBox::paintEvent(event);
        return;
    }
    // What QGroupBox paints with the caption's font and colour as its own:
    // the frame's top follows the caption's height, as it would.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(captionFont_);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        option.palette.setColor(role, captionColour_);
    option.textColor =
        QColor::fromRgba(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, this));
    QStylePainter painter(this);
    painter.setFont(captionFont_);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

TTabSheet::TTabSheet(TPageControl* pages, const QString& name)
    : Control(static_cast<QWidget*>(nullptr), name), pages_(pages) {
    pages_->addTab(this, QString());
}

// The caption lives in the tab, not in the sheet. The index is looked up each time, so it stays
// right when tabs before it come or go.
QString TTabSheet::Caption() const { return pages_->tabText(pages_->indexOf(this)); }

void TTabSheet::SetCaption(const QString& caption) {
    pages_->setTabText(pages_->indexOf(this), caption);
}

TMenuItem::TMenuItem(QObject* parent, const QString& name, const QString& caption)
    : Control(parent, name) {
    setText(caption);
    // Qt has already toggled a checkable action when it emits triggered, so the mark is put back
    // to checked_ before the handler runs.
    connect(this, &QAction::triggered, this, [this] {
        // The check mark is the handler's to set, not the menu's.
        if (isCheckable()) QAction::setChecked(checked_);
        Run(OnClick);
    });
}

void TMenuItem::SetCaption(const QString& caption) {
    setText(caption);
    if (menu_) menu_->setTitle(caption);
}

void TMenuItem::Click() {
    // Goes past QAction::trigger, so the handler also runs for a disabled item and the check mark
    // is left alone.
    if (OnClick) OnClick();
}

void TMenuItem::SetChecked(bool on) {
    checked_ = on;
    // An item becomes checkable with its first SetChecked, even SetChecked(false); until then a
    // click toggles nothing.
    setCheckable(true);
    QAction::setChecked(on);
}

QMenu* TMenuItem::SubMenu() {
    if (!menu_) {
        menu_ = new QMenu(text());
        menu_->setObjectName(objectName() + "Menu");
        setMenu(menu_);
        App().TrackMenuHints(menu_);
    }
    return menu_;
}

TToolButton::TToolButton(QWidget* parent, const QString& name) : Control(parent, name) {
    SetShowHint(true);
    // As in a tool bar: a click or its menu item reaches it, Tab passes by.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] { Run(OnClick); });
}

void TToolButton::ApplyHint() {
    Component::ApplyHint();
    setAccessibleName(ShortHint(Hint()).trimmed());
}

TBitBtn::TBitBtn(QWidget* parent, const QString& name) : Control(parent, name) {
    connect(this, &QPushButton::clicked, this, [this] { Run(OnClick); });
}

TRadioButton::TRadioButton(QWidget* parent, const QString& name) : Control(parent, name) {
    // toggled also fires for the button that loses the mark; testing on leaves one handler call
    // per switch. Checking a button from code counts as well.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Run(OnClick);
    });
}

TPanel::TPanel(QWidget* parent, const QString& name) : Control(parent, name) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

TImage::TImage(QWidget* parent, const QString& name) : Control(parent, name) {
    setAlignment(Qt::AlignCenter);
}

void TImage::SetPicture(const QPixmap& picture, bool stretch) {
    setScaledContents(stretch);
    setPixmap(picture);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, so a drag that ends outside the
    // picture must be ruled out here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Run(OnClick);
}

TTimer::TTimer(QObject* parent, const QString& name) : Control(parent, name) {
    setInterval(1000);
    connect(this, &Timer::timeout, this, [this] { Run(OnTimer); });
}

void TTimer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Update();
}

void TTimer::SetInterval(int ms) {
    if (ms == interval()) return;
    setInterval(ms);
    Update();
}

void TTimer::Update() {
    // Qt would fire an interval of 0 on every pass of the event loop; here it stops the timer,
    // while enabled_ stays set so that a later positive interval starts it again.
    if (enabled_ && interval() > 0)
        start();
    else
        stop();
}

TStatusBar::TStatusBar(QWidget* parent, const QString& name) : Control(parent, name) {
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setIndent(2);
}

TForm::TForm(const QString& name, int clientWidth, int clientHeight)
    : Control(static_cast<QWidget*>(nullptr), name), client_(new QWidget) {
    client_->setObjectName(name + "Client");
    client_->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // windows are never resized
    App().AddForm(this);
}

TForm::~TForm() { App().RemoveForm(this); }

void TForm::closeEvent(QCloseEvent* event) {
    if (OnClose) {
        OnClose();
        event->accept();
        return;
    }
    // Ignoring the event keeps Qt from closing the window, so the form is merely hidden, with its
    // controls' state intact for the next show.
    hide();
    event->ignore();
}

}  // namespace pelmora::platform
