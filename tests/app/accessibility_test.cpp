// What assistive technology is told of the main window's controls: names
// from the captions the user sees, in the current language.

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>

#include "about/about_box.h"
#include "platform/application.h"
#include "services/strings.h"
#include "support/program_fixture.h"
#include "tools/form2.h"
#include "tools/form3.h"
#include "tools/form4.h"
#include "tools/form5.h"

namespace pelmora::testing {
namespace {

// Qt keeps and owns the interface it returns, so callers use the pointer but must not delete it.
QAccessibleInterface* A(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The text of the label that labels a control (its buddy relation).
QString LabelledBy(QWidget* w) {
    // Each relation pairs an interface with its kind, and the label's interface is the first of
    // the pair. A control without a label gives an empty string, so a lost buddy shows as a text
    // mismatch.
    const auto relations = A(w)->relations(QAccessible::Label);
    return relations.isEmpty() ? QString() : relations.first().first->text(QAccessible::Name);
}

class Accessibility : public ProgramTest {
protected:
    // Tests that switch no language expect German, for instance "Windungszahl" for the number of
    // turns.
    void SetUp() override { Start("de_DE.UTF-8"); }
};

TEST_F(Accessibility, inputs_and_lists_are_named_by_their_captions_in_the_current_language) {
    const struct {
        const char* language;
        TMenuItem* TForm1::*item;
        const char *inductance, *frequency, *voltage;
    } cases[] = {
        {"German", &TForm1::Deutsch1, "Induktivit\u00e4t", "Frequenz", "Spannung"},
        {"English", &TForm1::English1, "Inductance", "Frequency", "Voltage"},
        {"French", &TForm1::Francais1, "Inductance", "Fr\u00e9quence", "Tension"},
    };
    // The menu item is triggered for German too, although the program starts in it, so the names
    // are also checked after a switch to the language in force.
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        SCOPED_TRACE(c.language);
        EXPECT_EQ(A(F().Edit1)->text(QAccessible::Name), QString::fromUtf8(c.inductance));
        EXPECT_EQ(A(F().Edit3)->text(QAccessible::Name), QString::fromUtf8(c.frequency));
        EXPECT_EQ(A(F().Edit22)->text(QAccessible::Name), QString::fromUtf8(c.voltage));
        // The symbol for the number of turns is the same in all three languages, so it needs no
        // column in the table.
        EXPECT_EQ(A(F().Edit2)->text(QAccessible::Name), "N");
        // The unit lists are described by the quantity they belong to.
        EXPECT_EQ(F().ComboBox9->accessibleDescription(), QString::fromUtf8(c.inductance));
        EXPECT_EQ(F().ComboBox10->accessibleDescription(), QString::fromUtf8(c.frequency));
    }
}

TEST_F(Accessibility, the_two_flux_unit_lists_are_told_apart) {
    EXPECT_EQ(LabelledBy(F().ComboBox22), "max. Flux");
    EXPECT_EQ(LabelledBy(F().ComboBox23), "Flux");
    // Both lists can show the same unit, so the entry alone would not tell them apart; the labels
    // checked above do.
    EXPECT_EQ(A(F().ComboBox22)->text(QAccessible::Name), "G");  // the entry shown
}

TEST_F(Accessibility, size_and_mix_lists_are_described_by_their_hints) {
    EXPECT_EQ(F().ComboBox2->accessibleDescription(), QString::fromUtf8("Kerngr\u00f6\u00dfe"));
    EXPECT_EQ(F().ComboBox1->accessibleDescription(), "Material");
    // The descriptions come from hints that change with the language, so they must be renewed on a
    // switch and not just set at start.
    F().English1->trigger();
    EXPECT_EQ(F().ComboBox2->accessibleDescription(), "Core size");
}

TEST_F(Accessibility, results_carry_their_caption) {
    Retype(F().Edit1, "10");
    EXPECT_EQ(A(F().Label36)->text(QAccessible::Name), "45");
    // The result itself is the name and its caption the description, so the number is not hidden
    // behind the caption.
    EXPECT_EQ(A(F().Label36)->text(QAccessible::Description), "Windungszahl");
    EXPECT_EQ(F().Label29->accessibleDescription(), "max. D (Draht)");
    F().English1->trigger();
    // Switching the language must renew the description of a result that is already on show.
    EXPECT_EQ(A(F().Label36)->text(QAccessible::Description), "Turns");
}

TEST_F(Accessibility, results_without_a_caption_of_their_own_are_described_by_their_headings) {
    // The expected headings for each language. Several results share one heading, so a column here
    // serves more than one label.
    const struct {
        const char* language;
        TMenuItem* TForm1::*item;
        const char *colour, *loss, *fromTurns;
    } cases[] = {
        {"German", &TForm1::Deutsch1, "Farbe", "Kernverluste",
         "Induktivit\u00e4t aus Windungszahl berechnen"},
        {"English", &TForm1::English1, "Color", "Core Loss",
         "Calculating inductance by number of turns"},
        {"French", &TForm1::Francais1, "Couleur", "Perte du tore",
         "Calcul de l'inductance en fonction du nb de spires"},
    };
    for (const auto& c : cases) {
        (F().*c.item)->trigger();
        SCOPED_TRACE(c.language);
        const QString fromTurns = QString::fromUtf8(c.fromTurns);
        // The two colour swatches, the power beside the loss density, and
        // the inductance of each inductance-from-turns group.
        EXPECT_EQ(A(F().Label27)->text(QAccessible::Description), QString::fromUtf8(c.colour));
        EXPECT_EQ(A(F().Label32)->text(QAccessible::Description), QString::fromUtf8(c.colour));
        EXPECT_EQ(A(F().Label256)->text(QAccessible::Description), QString::fromUtf8(c.loss));
        EXPECT_EQ(A(F().Label267)->text(QAccessible::Description), QString::fromUtf8(c.loss));
        // The trace names the language alone, so the message adds which of the five labels failed.
        for (QLabel* l : {F().Label38, F().Label147, F().Label98, F().Label216, F().Label50})
            EXPECT_EQ(A(l)->text(QAccessible::Description), fromTurns)
                << l->objectName().toStdString();
    }
}

TEST_F(Accessibility, resonant_circuit_groups_are_named_by_their_quantities) {
    // In a group's name the first two letters are the inputs and the third is the result: "L C f"
    // takes L in Edit1 and C in Edit2.
    const struct {
        TGroupBox* group;
        const char *name, *first, *second;
        TEdit *firstInput, *secondInput;
    } groups[] = {
        {Form2->GroupBox1, "L C f", "L", "C", Form2->Edit1, Form2->Edit2},
        {Form2->GroupBox2, "L f C", "L", "f", Form2->Edit3, Form2->Edit4},
        {Form2->GroupBox3, "C f L", "C", "f", Form2->Edit5, Form2->Edit6},
    };
    // The symbols are not translated, so the same table must hold after each switch.
    for (TMenuItem* language : {F().English1, F().Francais1, F().Deutsch1}) {
        language->trigger();
        for (const auto& g : groups) {
            SCOPED_TRACE(g.name);
            EXPECT_EQ(A(g.group)->text(QAccessible::Name), g.name);
            EXPECT_EQ(A(g.firstInput)->text(QAccessible::Name), g.first);
            EXPECT_EQ(A(g.secondInput)->text(QAccessible::Name), g.second);
            // The input's direct parent in the accessibility tree must be its group. That tells
            // one "L" from the other, as two of the groups have an input of that name.
            EXPECT_EQ(A(g.firstInput)->parent()->text(QAccessible::Name), g.name);
        }
    }
}

TEST_F(Accessibility, tab_passes_the_tool_buttons_by) {
    F().show();
    F().activateWindow();
    // Keyboard focus needs an active window. Without this wait focusWidget() could still be null
    // when the first Tab is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    F().Edit1->setFocus();
    QSet<QWidget*> visited;
    // Each Tab goes to the widget that has the focus at that moment, so the focus walks on. The
    // 300 presses are a fixed amount, not the length of the cycle, and the set absorbs repeated
    // visits.
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    ASSERT_TRUE(visited.contains(F().Edit3));  // the cycle went on past the first input
    for (TToolButton* b :
         {F().ToolButton1, F().ToolButton2, F().ToolButton3, F().ToolButton5, F().ToolButton6}) {
        EXPECT_FALSE(visited.contains(b)) << b->objectName().toStdString();
        // The policy is checked as well as the walk: NoFocus also keeps a mouse click from taking
        // the focus away from an input.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Accessibility, tool_buttons_are_named_by_their_hints) {
    for (TToolButton* b :
         {F().ToolButton1, F().ToolButton2, F().ToolButton3, F().ToolButton5, F().ToolButton6}) {
        const QString name = A(b)->text(QAccessible::Name);
        // Checked separately because two empty strings would pass the comparison that follows.
        EXPECT_FALSE(name.isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(name, platform::Component::ShortHint(b->Hint()).trimmed());
    }
    const QString german = A(F().ToolButton6)->text(QAccessible::Name);
    F().English1->trigger();
    // The wording is left open here; it is enough that the name is no longer the German one.
    EXPECT_NE(A(F().ToolButton6)->text(QAccessible::Name), german);
}

TEST_F(Accessibility, unit_lists_are_described_by_their_own_headings) {
    const struct {
        TMenuItem* TForm1::*item;
        const char* maxFlux;
    } languages[] = {{&TForm1::English1, "max. Flux"},
                     {&TForm1::Francais1, "Flux max."},
                     {&TForm1::Deutsch1, "max. Flux"}};
    // The rows begin with English, so the first trigger is already a change from the German start,
    // and German comes last as a real switch back.
    for (const auto& l : languages) {
        (F().*l.item)->trigger();
        // The iron-powder page's, then the ferrite page's.
        const std::pair<TComboBox*, const char*> lists[] = {
            {F().ComboBox22, l.maxFlux},
            {F().ComboBox23, "Flux"},
            {F().ComboBox24, l.maxFlux},
            {F().ComboBox25, "Flux"},
        };
        for (auto [list, heading] : lists) {
            SCOPED_TRACE(list->objectName().toStdString());
            EXPECT_EQ(A(list)->text(QAccessible::Description), QString::fromUtf8(heading));
            // The heading has to arrive both ways, as the description and through the label
            // relation, while the name stays the unit shown.
            EXPECT_EQ(LabelledBy(list), QString::fromUtf8(heading));
            EXPECT_EQ(A(list)->text(QAccessible::Name), "G");
        }
    }
}

TEST_F(Accessibility, the_ferroxcube_colour_stripes_are_described_by_their_heading) {
    // The stripes have no text that names them, so each row pairs a language with the heading that
    // has to describe them.
    const std::pair<TMenuItem * TForm1::*, const char*> languages[] = {
        {&TForm1::Deutsch1, "Farbe"},
        {&TForm1::English1, "Color"},
        {&TForm1::Francais1, "Couleur"}};
    for (auto [item, heading] : languages) {
        (F().*item)->trigger();
        for (TLabel* stripe : {F().Label185, F().Label186})
            EXPECT_EQ(A(stripe)->text(QAccessible::Description), heading)
                << stripe->objectName().toStdString();
    }
}

// Every label of every window, results, units and SI prefixes alike.
std::vector<TLabel*> AllLabels() {
    // The walk covers all forms of the application, shown or not. The kind is tested before the
    // static_cast, which is valid for components whose widget really is a TLabel.
    std::vector<TLabel*> labels;
    for (platform::TForm* form : platform::App().Forms())
        for (platform::Component* c : form->Components())
            if (c->kind() == platform::Kind::Label)
                labels.push_back(static_cast<TLabel*>(c->widget()));
    return labels;
}

TEST_F(Accessibility, a_label_is_named_by_what_it_shows_an_empty_result_by_nothing) {
    const struct {
        TMenuItem* TForm1::*item;
        const char *wire, *diameter;
    } languages[] = {{&TForm1::English1, "Length (wire)", "max. D (wire)"},
                     {&TForm1::Francais1, "Longueur (fil)", "D max. (fil)"},
                     {&TForm1::Deutsch1, "Drahtl\u00e4nge", "max. D (Draht)"}};
    // The empty results are checked again in each language, since a switch rewrites the captions
    // and could put one into a result's name.
    for (const auto& l : languages) {
        (F().*l.item)->trigger();
        // Empty before a calculation, each in a group with a caption of its own.
        const std::pair<TLabel*, const char*> results[] = {
            {Form2->Label1, "f"},
            {Form2->Label3, "C"},
            {Form2->Label5, "L"},
            {F().Label52, l.wire},
            {F().Label178, l.diameter},
            {Form5->Label1, "inch <-> meter"},
            {Form5->Label2, "inch <-> meter"},
        };
        for (auto [label, heading] : results) {
            SCOPED_TRACE(label->objectName().toStdString());
            // A precondition for the next check: the result must really be empty, or an empty name
            // would not be the right answer. It is fatal, so a filled result ends the test here.
            ASSERT_EQ(label->text(), "");
            EXPECT_EQ(A(label)->text(QAccessible::Name), "");
            EXPECT_EQ(A(label)->text(QAccessible::Description), QString::fromUtf8(heading));
        }
        // The broad check beside the chosen results: in each language, every label's name equals
        // the text it shows.
        for (TLabel* label : AllLabels())
            EXPECT_EQ(A(label)->text(QAccessible::Name), label->text())
                << label->objectName().toStdString();
    }
    // The two inputs of the "L C f" group. With both filled, Label1 gets its result.
    Retype(Form2->Edit1, "1");
    Retype(Form2->Edit2, "100");
    EXPECT_EQ(A(Form2->Label1)->text(QAccessible::Name), Form2->Label1->text());
    // Without this, the comparison above would also pass with both texts still empty.
    EXPECT_NE(Form2->Label1->text(), "");
}

class TypedEntries : public ProgramTest {
protected:
    // The start language and display system do not matter to the test below, which sets both
    // itself through the menu.
    void SetUp() override { Start("en_GB.UTF-8"); }
};

// The straight wire's diameter and the copper window's: typed in metric, a
// gauge list in imperial.
TEST_F(TypedEntries, keep_their_caption_as_name_typed_into_or_not_in_both_display_systems) {
    const QString showMenu = QAccessibleActionInterface::showMenuAction();
    for (TMenuItem* language : {F().English1, F().Francais1, F().Deutsch1}) {
        language->trigger();
        // Metric, imperial and metric again, so the change between a typed entry and a gauge list
        // is made in both directions.
        for (bool imperial : {false, true, false}) {
            (imperial ? F().inchfootAWG1 : F().mmcm1)->trigger();
            for (TComboBox* list : {F().ComboBox21, Form4->ComboBox2}) {
                SCOPED_TRACE(list->objectName().toStdString() +
                             (imperial ? " imperial" : " metric"));
                QAccessibleInterface* a = A(list);
                EXPECT_EQ(a->text(QAccessible::Name), "D");
                EXPECT_EQ(a->text(QAccessible::Description), "");  // not "D" once more
                EXPECT_EQ(a->role(), QAccessible::ComboBox);
                // Only a gauge list has a list to open.
                EXPECT_EQ(a->actionInterface()->actionNames().contains(showMenu), imperial);
                EXPECT_EQ(a->state().expandable, imperial);
                // The gauge list has an entry selected and is not typed into, so the typing and
                // the line edit checks below are for metric.
                if (imperial) {
                    EXPECT_EQ(a->text(QAccessible::Value), "20");
                    continue;
                }
                // The typed text must become the value and not the name. Two entries in a row show
                // that the name also stays when one text replaces another.
                for (const char* typed : {"1", "0.5"}) {
                    Retype(list, typed);
                    EXPECT_EQ(a->text(QAccessible::Value), typed);
                    EXPECT_EQ(a->text(QAccessible::Name), "D");
                }
                // Fatal, because child(1) is used next. An editable combo box has two children,
                // its list at 0 and its line edit at 1.
                ASSERT_EQ(a->childCount(), 2);
                EXPECT_EQ(a->child(1)->object(), list->lineEdit());
                EXPECT_EQ(a->child(1)->text(QAccessible::Name), "D");
            }
        }
    }
}

// The controls Tab, or Shift+Tab, takes the focus to from the focus widget,
// pressed as on a keyboard until the focus is back where it started.
QStringList FocusCycle(bool forward) {
    // The start widget is not listed at the beginning but comes last, when the focus returns to
    // it. On success the focus is thus back where it was, and the caller can run a second cycle
    // from the same place.
    QWidget* start = QApplication::focusWidget();
    QStringList cycle;
    if (!start) {
        ADD_FAILURE() << "nothing has the focus";
        return cycle;
    }
    // The limit ends the walk if the focus gets caught in a loop that does not contain the start
    // widget.
    for (int i = 0; i < 100; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (forward)
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        cycle << QApplication::focusWidget()->objectName();
        if (QApplication::focusWidget() == start) return cycle;
    }
    ADD_FAILURE() << "the focus never came back: " << cycle.join(u' ').toStdString();
    return cycle;
}

// Shift+Tab from the focus widget runs through the controls Tab runs
// through, in the opposite order.
void ExpectShiftTabRetracesTab() {
    // Started from A, a forward list B C D A is turned round without its last entry into D C B,
    // then A is added: D C B A, the way Shift+Tab should go. The second FocusCycle can be compared
    // because the first leaves the focus on A.
    const QStringList forward = FocusCycle(true);
    QStringList retraced(forward.crbegin() + 1, forward.crend());
    retraced << forward.last();
    EXPECT_EQ(FocusCycle(false).join(u' '), retraced.join(u' '))
        << "Tab: " << forward.join(u' ').toStdString();
}

void Activate(QWidget* window) {
    // The focus cycles send keys to QApplication::focusWidget(), which belongs to the active
    // window, so a window has to be activated before it is walked.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
}

class TabOrder : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TabOrder, shift_tab_retraces_tab_in_every_window_and_page_across_display_switches) {
    Start(GetParam());
    // At start, switched to the other display system, and back.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(ImperialUnits ? "imperial" : "metric");
        Activate(&F());
        // Each walk starts on the tab row of the page just selected. After the loop the last page
        // is still current and the focus back on the tab row, which the check that follows relies
        // on.
        for (int page = 0; page < F().PageControl1->count(); ++page) {
            SCOPED_TRACE(page);
            F().PageControl1->setCurrentIndex(page);
            F().PageControl1->TabBar()->setFocus();
            ExpectShiftTabRetracesTab();
        }
        // The straight wire's group closes the air-coil page's cycle.
        EXPECT_TRUE(FocusCycle(true).join(u' ').endsWith("ComboBox21 Edit23 RadioButton1 TabRow"));
        // The list type is spelled out because the pointers are of different window classes and
        // the compiler could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{Form2, Form3, Form4, Form5, AboutBox}) {
            SCOPED_TRACE(w->objectName().toStdString());
            Activate(w);
            ExpectShiftTabRetracesTab();
        }
        Activate(Form4);
        // The focus is set first so that the cycle has a known start: Edit1 comes last in the
        // expected text because the walk ends on it.
        Form4->Edit1->setFocus();
        EXPECT_EQ(FocusCycle(true).join(u' '), "ComboBox1 ComboBox2 Edit3 Edit1");
        (ImperialUnits ? F().mmcm1 : F().inchfootAWG1)->trigger();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TabOrder, ::testing::Values("en_GB.UTF-8", "en_US.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
