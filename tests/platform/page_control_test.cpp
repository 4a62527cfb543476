// The main window's page control as the keyboard and assistive technology
// see it.

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "tools/form2.h"

namespace pelmora::testing {
namespace {

// Start() brings the program up in English before each test, so captions can be compared with
// fixed strings, and the page control begins on page 0. The tests change pages by key clicks sent
// to a widget, by the press action of an accessible tab, or by setters and properties, then read
// the outcome back from the control or from its accessible interfaces. The current page carries
// over from one step to the next within a test, so the order of the steps in the tables matters.
class PageControl : public ProgramTest {
protected:
    void SetUp() override { Start("en_GB.UTF-8"); }
    TPageControl* Pages() { return F().PageControl1; }
    // The tabs are the children of this interface. Qt's accessibility cache owns it, so callers
    // must not delete it.
    QAccessibleInterface* TabList() {
        return QAccessible::queryAccessibleInterface(Pages()->TabBar());
    }
};

TEST_F(PageControl, page_keys_switch_pages_from_anywhere_in_the_window_and_wrap_round) {
    F().show();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        QWidget* at;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {F().ComboBox2, Qt::Key_PageDown, ctrl, 1},
        {F().ComboBox2, Qt::Key_PageUp, ctrl, 0},
        {F().Edit1, Qt::Key_Tab, ctrl, 1},
        {F().Edit1, Qt::Key_Tab, ctrlShift, 0},
        {F().ToolButton1, Qt::Key_PageUp, ctrl, 5},  // wraps round backwards
        {Pages()->TabBar(), Qt::Key_Tab, ctrl, 0},   // and forwards
        {F().StatusBar1, Qt::Key_Backtab, ctrlShift, 5},
        {F().Edit3, Qt::Key_PageDown, Qt::NoModifier, 5},  // not a page key
    };
    // Each step starts from the page the one before it left: Ctrl+PageUp on ToolButton1 reaches 5
    // because the fourth step ended on 0. Reordering the steps changes the expected pages.
    for (const auto& s : steps) {
        QTest::keyClick(s.at, s.key, s.modifiers);
        EXPECT_EQ(Pages()->currentIndex(), s.page) << s.at->objectName().toStdString();
    }
}

TEST_F(PageControl, a_pick_list_keeps_its_entry_on_the_page_keys) {
    Retype(F().Edit1, "10");
    Pick(F().ComboBox2, "T68");
    // The checks sit inside the loop because PageDown and PageUp undo each other: an entry moved
    // by the first and moved back by the second would pass a single check at the end.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(F().ComboBox2, key, Qt::ControlModifier);
        EXPECT_EQ(F().ComboBox2->currentText(), "T68");
        EXPECT_EQ(TextOf("Label9"), "17.50");
    }
    // Without Ctrl the key is the list's own.
    QTest::keyClick(F().ComboBox2, Qt::Key_PageDown);
    // Shows that the list does react to the key, so the checks above are not met by a list that
    // ignores it. This needs an entry after T68 to move to.
    EXPECT_NE(F().ComboBox2->currentText(), "T68");
}

TEST_F(PageControl, page_keys_of_another_window_leave_the_pages_alone) {
    // The key goes straight to Form2, a window apart from the main one. Were it let through, page
    // 0 would become page 1.
    QTest::keyClick(Form2, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Pages()->currentIndex(), 0);
}

TEST_F(PageControl, arrows_home_and_end_move_along_the_tab_row_without_wrapping) {
    QWidget* row = Pages()->TabBar();
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 0},  {Qt::Key_Right, 1}, {Qt::Key_End, 5},
        {Qt::Key_Right, 5}, {Qt::Key_Home, 0},  {Qt::Key_Right, 1},
    };
    // Left on 0 stays at 0 and Right on 5 stays at 5, where the page keys would go round. Home
    // brings 5 back to 0 so that the last Right has room to move.
    for (auto [key, page] : steps) {
        QTest::keyClick(row, key);
        EXPECT_EQ(Pages()->currentIndex(), page) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(PageControl, tab_row_is_a_page_tab_list_of_named_page_tabs) {
    // The geometry checks below need the window on screen: rect() and childAt() both work in
    // screen coordinates.
    F().show();
    QAccessibleInterface* list = TabList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const char* names[] = {"Iron Powder T .. - ..", "Ferrite FT .. - ..", "SIFFERIT", "Ferroxcube",
                           "Unknown Cores",         "Air Cores"};
    ASSERT_EQ(list->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), names[i]);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        EXPECT_EQ(list->child(i), tab);  // the same interface every time
        EXPECT_EQ(tab->state().selected, i == 0) << i;
        EXPECT_TRUE(list->rect().contains(tab->rect())) << i;
        EXPECT_EQ(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
    }
    // Each page is named by its caption, in the current language.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(F().TabSheet6)->text(QAccessible::Name),
              "Ferroxcube");
    // The list interface fetched before the change of language is asked again, so names have to be
    // looked up at each query and not kept from the first.
    F().Deutsch1->trigger();
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Eisenpulver T .. - ..");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(F().TabSheet1)->text(QAccessible::Name),
              "Eisenpulver T .. - ..");
}

TEST_F(PageControl, tabs_reflect_the_selection_and_switch_pages_by_their_action) {
    QAccessibleInterface* list = TabList();
    QAccessibleInterface* tab = list->child(3);
    QAccessibleActionInterface* action = tab->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Pages()->currentIndex(), 3);
    // The interface was fetched while tab 0 was chosen, so its state must follow the control.
    EXPECT_TRUE(tab->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);

    F().show();
    F().activateWindow();
    // A widget has the focus only while its window is active, so the focus checks have to wait for
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    Pages()->TabBar()->setFocus();
    ASSERT_TRUE(Pages()->TabBar()->hasFocus());
    EXPECT_TRUE(tab->state().focused);
    EXPECT_EQ(list->focusChild(), tab);
}

// The six tabs take two rows in every language: each a run of tabs in their
// order, stretched over the whole width, the rows one over the other, the row
// of the chosen tab lowest, its bottom line the page's top.
TEST_F(PageControl, tabs_wrap_onto_two_full_width_rows_with_the_chosen_tabs_row_at_the_page) {
    for (TMenuItem* language : {F().Deutsch1, F().English1, F().Francais1}) {
        language->trigger();
        // With two rows of consecutive tabs, 0 and 5 lie in different rows, so choosing each in
        // turn brings both rows to the bottom once.
        for (int current : {0, 5}) {
            Pages()->setCurrentIndex(current);
            SCOPED_TRACE(language->objectName().toStdString() + ", tab " + std::to_string(current));
            EXPECT_EQ(Pages()->RowCount(), 2);
            // The map sorts by top, so the loop below goes from the upper row to the lower and
            // rbegin() is the lowest.
            std::map<int, std::vector<int>> rows;  // the tabs of each row, by its top
            for (int i = 0; i < Pages()->count(); ++i) rows[Pages()->TabRect(i).top()].push_back(i);
            ASSERT_EQ(rows.size(), 2u);
            int y = 0;
            for (const auto& [top, tabs] : rows) {
                EXPECT_EQ(top, y);
                // Indices were added in rising order, so this holds when none is skipped: 0, 1, 2
                // gives 2 - 0 + 1 = 3, but 0, 2, 3 would give 4 for three tabs.
                EXPECT_EQ(tabs.back() - tabs.front() + 1, int(tabs.size())) << top;
                int x = 0;
                for (int i : tabs) {
                    const QRect tab = Pages()->TabRect(i);
                    EXPECT_EQ(tab.left(), x) << i;
                    // QRect's right() and bottom() are the last pixels inside, so the next tab or
                    // row begins one further on.
                    x = tab.right() + 1;
                    y = tab.bottom() + 1;
                }
                EXPECT_EQ(x, Pages()->width()) << top;
            }
            const QRect chosen = Pages()->TabRect(current);
            EXPECT_EQ(chosen.top(), rows.rbegin()->first);
            // The page starts on the last pixel line of the chosen tab, not below it, so the two
            // overlap by one line.
            EXPECT_EQ(Pages()->currentWidget()->mapTo(Pages(), QPoint()).y(), chosen.bottom());
        }
    }
}

TEST_F(PageControl, current_page_and_count_are_properties) {
    QSignalSpy changed(Pages(), &TPageControl::currentChanged);
    EXPECT_EQ(Pages()->property("count").toInt(), 6);
    EXPECT_EQ(Pages()->property("captions").toStringList().size(), 6);
    EXPECT_TRUE(Pages()->setProperty("currentIndex", 4));
    // Sheet numbers do not follow the page order: index 4 is TabSheet4, while TabSheet6 carries
    // the caption of index 3.
    EXPECT_EQ(Pages()->currentWidget(), F().TabSheet4);
    Pages()->setCurrentIndex(4);  // no change, no signal
    Pages()->setCurrentIndex(9);  // no such page
    EXPECT_EQ(Pages()->property("currentIndex").toInt(), 4);
    // One signal for 0 to 4 and none for the two calls that change nothing. The assertion also
    // guards the indexing below.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 4);
}

}  // namespace
}  // namespace pelmora::testing
