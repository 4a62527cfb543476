// Qt's own texts follow the interface language.

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// The entries of an input's standard context menu, without their shortcuts.
QStringList ContextMenuOf(QLineEdit* input) {
    // The caller owns the menu that createStandardContextMenu() returns.
    const std::unique_ptr<QMenu> menu(input->createStandardContextMenu());
    QStringList entries;
    // Qt puts the shortcut after a tab character, so "&Copy\tCtrl+C" becomes "&Copy".
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text().section(u'\t', 0, 0);
    return entries;
}

QString CancelButtonText() {
    // A new box for every call, so its text comes from the translation in force at that moment.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST_F(ProgramTest, context_menus_and_standard_buttons_follow_the_language) {
    Start("de_DE.UTF-8");
    EXPECT_TRUE(ContextMenuOf(F().Edit1).contains("&Kopieren"));
    const struct {
        TMenuItem* TForm1::*item;
        const char *copy, *selectAll, *cancel;
    } cases[] = {
        {&TForm1::Francais1, "Cop&ier", "Tout s\u00e9lectionner", "Annuler"},
        {&TForm1::English1, "&Copy", "Select All", "Cancel"},
        {&TForm1::Deutsch1, "&Kopieren", "Alles ausw\u00e4hlen", "Abbrechen"},
    };
    // The program starts in German, so each switch, German at the end included, is a real change.
    // English after French also shows that the French texts are gone again.
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        // A different input from the one checked at the start.
        const QStringList menu = ContextMenuOf(F().Edit22);
        EXPECT_TRUE(menu.contains(QString::fromUtf8(c.copy))) << menu.join(" / ").toStdString();
        EXPECT_TRUE(menu.contains(QString::fromUtf8(c.selectAll)));
        EXPECT_EQ(CancelButtonText(), c.cancel);
    }
}

}  // namespace
}  // namespace pelmora::testing
