#pragma once
// Starts the program's six windows offscreen in a chosen locale and drives
// them through their real widgets. Every error box goes to a list the test
// reads; a test that leaves an unread box fails.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "app/program.h"
#include "shared/globals.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace pelmora::testing {

// The inputs and results of a window for Fuzz().
struct FuzzTarget {
    std::vector<TEdit*> edits;
    std::vector<TComboBox*> lists;  // picked from, or typed into while editable
    std::vector<QLabel*> results;
};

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

    // Moves the manual clock on a millisecond at a time until done holds, at
    // most limitMs; whether it came to hold.
    static bool StepClockUntil(const std::function<bool()>& done, int limitMs = 5000);

    // The error boxes shown since the last call, in order.
    QStringList TakeErrors();

    // Arbitrary typing, pasting and picking: steps random actions on the
    // target, each followed by the checks that every failure is one of the
    // known boxes and no result shows an empty or non-finite text.
    void Fuzz(const FuzzTarget& target, int steps, unsigned seed);

    QStringList errors_;
};

// A locale name as a test name: "de_DE.UTF-8" gives "de_DE_UTF_8".
std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& info);

// The text of a label or control of the main window by its name.
QString TextOf(const char* name);

// Expects each named label of the main window to show its text (UTF-8).
using ExpectedTexts = std::span<const std::pair<const char*, const char*>>;
void ExpectTexts(ExpectedTexts expected);
inline void ExpectTexts(std::initializer_list<std::pair<const char*, const char*>> expected) {
    ExpectTexts(ExpectedTexts(expected.begin(), expected.size()));
}

inline constexpr const char* kNotANumber = " ist kein g\u00fcltiger Gleitkommawert.";
inline constexpr const char* kInvalidOperation = "Ung\u00fcltige Gleitkommaoperation.";

}  // namespace pelmora::testing
