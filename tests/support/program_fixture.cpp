/*
 * Runs the program for a test and plays the user's part. Start sets the locale, redirects error
 * boxes into errors_ and starts the program; the input helpers then send key events or signals to
 * its widgets. A test takes the errors it expects with TakeErrors, and TearDown fails on what is
 * left before it stops the program.
 */
#include "support/program_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cctype>
#include <cstdlib>

#include "app/program.h"
#include "platform/application.h"
#include "platform/clock.h"

namespace pelmora::testing {

void ProgramTest::Start(const char* locale) {
    // These variables outrank LANG, so a value from the caller's environment would override the
    // chosen locale.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LC_NUMERIC");
    setenv("LANG", locale, 1);
    // Installed before the program starts, so that errors during the start are recorded too.
    platform::App().ErrorSink = [this](const QString& text) { errors_ << text; };
    StartProgram();
}

void ProgramTest::TearDown() {
    EXPECT_TRUE(errors_.isEmpty())
        << "unexpected error boxes: " << errors_.join(" / ").toStdString();
    StopProgram();
    // The sink points to this fixture, which does not outlive the test. It goes only after
    // StopProgram, which may still report errors.
    platform::App().ErrorSink = nullptr;
}

void ProgramTest::Type(QWidget* input, const QString& text) {
    // toLatin1 gives 0 for a character outside Latin-1, which is then typed as a question mark.
    for (QChar c : text) QTest::keyClick(input, c.toLatin1() ? c.toLatin1() : '?');
}

void ProgramTest::Retype(QWidget* input, const QString& text) {
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    // A typed key replaces the selection; with no text to type, Delete has to clear it.
    if (text.isEmpty())
        QTest::keyClick(input, Qt::Key_Delete);
    else
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(input, c.toLatin1());
            else
                QTest::keyClicks(input, QString(c));
        }
}

void ProgramTest::Paste(QWidget* input, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

void ProgramTest::Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand,
    // even when the entry was already current.
    emit list->activated(index);
}

void ProgramTest::Pick(QComboBox* list, const QString& entry) {
    const int i = list->findText(entry);
    // A failure here returns from Pick only; the calling test goes on.
    ASSERT_GE(i, 0) << entry.toStdString();
    Pick(list, i);
}

bool ProgramTest::StepClockUntil(const std::function<bool()>& done, int limitMs) {
    for (int ms = 0; !done(); ++ms) {
        // done is asked before the limit, so it is checked once even with a limit of 0 and once
        // more after the last step.
        if (ms == limitMs) return false;
        platform::AdvanceClock(1);
    }
    return true;
}

QStringList ProgramTest::TakeErrors() {
    QStringList e = errors_;
    errors_.clear();
    return e;
}

std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

QString TextOf(const char* name) {
    auto* l = Form1->findChild<QLabel*>(QLatin1String(name));
    // A wrong name shows up as a text mismatch instead of a null access.
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void ExpectTexts(ExpectedTexts expected) {
    for (auto [name, text] : expected) EXPECT_EQ(TextOf(name), QString::fromUtf8(text)) << name;
}

}  // namespace pelmora::testing
