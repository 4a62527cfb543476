#pragma once
// Starts the program's six windows offscreen in a chosen locale and drives
// them through their real widgets. Every error box goes to a list the test
// reads; a test that leaves an unread box fails.

#include <gtest/gtest.h>

#include <ostream>

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QStringList>

#include "app/form1.h"
#include "app/globals.h"
#include "app/program.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pelmora::testing {

class ProgramTest : public ::testing::Test {
protected:
    // Starts the program with LANG (and LC_ALL cleared) set to locale.
    void Start(const char* locale);
    void TearDown() override;

    TForm1& F() { return *Form1; }

    // Types text into an input key by key, through its key filter.
    static void Type(QWidget* input, const QString& text);
    // Replaces an input's text as typing would (select all, then type).
    static void Retype(QWidget* input, const QString& text);
    // Pastes text over an input's whole text from the clipboard (Ctrl+V).
    static void Paste(QWidget* input, const QString& text);
    // Picks an entry of a pick list as the user does.
    static void Pick(QComboBox* list, int index);
    static void Pick(QComboBox* list, const QString& entry);

    // The error boxes shown since the last call, in order.
    QStringList TakeErrors();

    QStringList errors_;
};

// The text of a label or control of the main window by its name.
QString TextOf(const char* name);

inline constexpr const char* kNotANumber = " ist kein g\u00fcltiger Gleitkommawert.";
inline constexpr const char* kInvalidOperation = "Ung\u00fcltige Gleitkommaoperation.";

}  // namespace pelmora::testing
