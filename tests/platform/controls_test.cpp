// The control classes: what relabelling gives each class, and the events
// they raise.

#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <bit>
#include <memory>

#include "platform/look.h"
#include "platform/relabel.h"
#include "services/strings.h"
#include "support/rendering.h"

namespace pelmora::platform {
namespace {

// Drives the control classes as the program would, by relabelling, by mouse and key events and by
// accessibility queries, and checks the handlers they run and the text, pixels and interfaces that
// result. S fetches the expected string from the same table the relabelling reads, so no
// translation is written out here. The last test builds a plain Qt twin for each control and
// compares the two interfaces through Bits and RelationsOf, then checks by hand what is meant to
// differ.
QString S(int id, int offset) { return QString::fromStdString(LoadLanguageString(id, offset)); }

TEST(Controls, RelabellingSetsWhatEachClassTakesFromTheStringTable) {
    TForm form("Probe", 100, 100);
    auto* button = form.Own(new TBitBtn(form.Client(), "BitBtn9"));
    auto* radio = form.Own(new TRadioButton(form.Client(), "RadioButton9"));
    auto* panel = form.Own(new TPanel(form.Client(), "Panel9"));
    auto* image = form.Own(new TImage(form.Client(), "Image9"));
    // All four start from the same tag and design texts, so a property the relabelling leaves
    // alone still reads "design hint" and one it sets does not.
    for (Component* c : std::initializer_list<Component*>{button, radio, panel, image}) {
        c->Tag = 20;  // "Drahtlänge", hint 520
        c->SetCaption("design");
        c->SetHint("design hint");
    }
    RelabelAllForms(kEnglish);
    // The caption comes from the string numbered by the tag and the hint from the one 500 above
    // it: tag 20 gives 20 and 520. The button takes both, the radio button and the panel only the
    // caption, the image only the hint.
    EXPECT_EQ(button->text(), S(20, kEnglish));
    EXPECT_EQ(button->Hint(), S(520, kEnglish));
    EXPECT_EQ(radio->text(), S(20, kEnglish));
    EXPECT_EQ(radio->Hint(), "design hint");
    EXPECT_EQ(panel->text(), S(20, kEnglish));
    EXPECT_EQ(panel->Hint(), "design hint");
    EXPECT_EQ(image->Hint(), S(520, kEnglish));
    // An empty string 520 would let the hint comparisons above pass without any hint having been
    // loaded.
    EXPECT_FALSE(S(520, kEnglish).isEmpty());
}

TEST(Controls, RadioButtonsRunTheirClickWhenTheyBecomeChecked) {
    // The parent is declared before its children so that they are destroyed first and leave it.
    // The other way round it would delete objects that live on the stack.
    QWidget group;
    TRadioButton one(&group, "RadioButton1");
    TRadioButton two(&group, "RadioButton2");
    one.setText("one");
    two.setText("two");
    one.setGeometry(0, 0, 100, 20);
    two.setGeometry(0, 30, 100, 20);
    group.show();
    int clicks1 = 0, clicks2 = 0;
    one.OnClick = [&] { ++clicks1; };
    two.OnClick = [&] { ++clicks2; };
    // No mouse is involved: becoming checked in code is enough to run OnClick.
    one.setChecked(true);
    EXPECT_EQ(clicks1, 1);
    // The point lies near the left end because a QRadioButton takes clicks only on its indicator
    // and text. The centre of a button 100 wide with so short a text can miss both.
    QTest::mouseClick(&one, Qt::LeftButton, {}, QPoint(8, 10));  // already checked: nothing
    EXPECT_EQ(clicks1, 1);
    QTest::mouseClick(&two, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(clicks2, 1);
    EXPECT_TRUE(two.Checked());
    EXPECT_FALSE(one.Checked());
}

TEST(Controls, ImagesAndButtonsRunTheirClicks) {
    QWidget window;
    TImage image(&window, "Image1");
    TBitBtn button(&window, "BitBtn1");
    image.resize(32, 32);
    int clicks = 0;
    // Both handlers are copies of one lambda holding the same counter by reference, so a click on
    // each control brings it to 2.
    image.OnClick = button.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&image, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

// A typed entry is an edit box: no arrow, nothing to drop down by key,
// call or click, its keys through the filter and its change event on
// typing; a pick list drops down again, over repeated switches.
TEST(Controls, ATypedEntryListIsAnEditBoxWithNothingToDropDown) {
    using testing::PixelsUnlike;
    const QColor lime(0, 255, 0), yellow(255, 255, 0);
    // setStyle does not take ownership, so the style is declared before the widgets and outlives
    // them.
    const std::unique_ptr<QStyle> style(CreateProgramStyle());
    QWidget window;
    TComboBox list(&window, "ComboBox1");
    list.setStyle(style.get());
    list.setGeometry(0, 0, 64, 22);
    int changes = 0;
    // The filter gets the key by reference and may replace it before it reaches the text: a typed
    // point goes in as a comma.
    list.OnKeyPress = [](char32_t& key) {
        if (key == u'.') key = u',';
    };
    list.OnChange = [&] { ++changes; };
    window.show();
    // The area of the drop-down arrow at the right end: for a list of 64 by 22 it starts at 48, 3
    // and measures 12 by 16, with its centre at 53, 10.
    const QRect arrow(list.width() - 16, 3, 12, list.height() - 6);
    const QPoint arrowCentre = arrow.center();
    // Closes the list after looking, so that each attempt to open it starts from a closed one.
    auto popupShown = [&] {
        const bool shown = list.view()->isVisible();
        list.hidePopup();
        return shown;
    };
    // The second round starts from the typed entry the first one left, and so covers the switch
    // back to a pick list.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        list.ClearItems();
        list.SetStyle(TComboBox::Style::DropDownList);
        list.SetItems({"a", "b"});
        list.SetLook(kYellow);
        EXPECT_GT(PixelsUnlike(&list, arrow, yellow), 10);
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(popupShown());

        // Entries kept, Qt would have a list to drop down.
        list.SetStyle(TComboBox::Style::Simple);
        list.SetLook(kLime);
        // Fetched anew after each switch, since a combo box has a line edit only while it is
        // editable.
        QLineEdit* editor = list.lineEdit();
        ASSERT_NE(editor, nullptr);
        // Not one pixel may differ from the background, where the pick list had to show more than
        // 10 that did.
        EXPECT_EQ(PixelsUnlike(&list, arrow, lime), 0);
        EXPECT_TRUE(editor->geometry().contains(arrow));
        const std::pair<Qt::Key, Qt::KeyboardModifiers> openers[] = {
            {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}};
        for (auto [key, modifiers] : openers) {
            QTest::keyClick(editor, key, modifiers);
            EXPECT_FALSE(popupShown()) << key;
        }
        list.showPopup();
        EXPECT_FALSE(popupShown());
        // The click goes to whichever child covers the arrow's place, with the point mapped into
        // its coordinates, or to the list itself if none does.
        QWidget* under = list.childAt(arrowCentre);
        QTest::mouseClick(under ? under : &list, Qt::LeftButton, {},
                          under ? under->mapFrom(&list, arrowCentre) : arrowCentre);
        EXPECT_FALSE(popupShown());
        changes = 0;
        editor->clear();
        QTest::keyClicks(editor, "1.5");
        EXPECT_EQ(list.Text(), "1,5");
        // One change for each of the three typed characters. The clear() above falls within the
        // count and must add none.
        EXPECT_EQ(changes, 3);
    }
}

// A state whole, to compare states.
quint64 Bits(QAccessible::State s) { return std::bit_cast<quint64>(s); }

// An interface's relations, each as its kind and the role of the other end.
std::vector<std::pair<int, int>> RelationsOf(QAccessibleInterface* a) {
    std::vector<std::pair<int, int>> relations;
    // Keeps the role in place of the interface pointer, which would differ between two widgets
    // even when their relations match.
    for (const auto& [other, kind] : a->relations()) relations.emplace_back(kind, other->role());
    return relations;
}

// Our labels and lists tell assistive technology what Qt's own label and
// combo box tell, but for their names and what a typed entry has not.
TEST(Controls, LabelsAndListsTellWhatQtTellsButForTheirNames) {
    QWidget window;
    // Both groups carry the same title, because Qt can name a control after the group box around
    // it.
    QGroupBox ourGroup(" Group ", &window), qtGroup(" Group ", &window);
    TLabel ourEmpty(&ourGroup, "Empty"), ourResult(&ourGroup, "Result"), ourCaption(&ourGroup, "D");
    QLabel qtEmpty(&qtGroup), qtResult("12", &qtGroup), qtCaption("D", &qtGroup);
    ourResult.SetCaption("12");
    ourCaption.SetCaption("D");
    TComboBox ourList(&ourGroup, "List"), ourEntry(&ourGroup, "Entry");
    QComboBox qtList(&qtGroup), qtEntry(&qtGroup);
    ourList.SetItems({"a", "b"});
    qtList.addItems({"a", "b"});
    ourEntry.NamedByCaption = true;
    ourEntry.SetStyle(TComboBox::Style::Simple);
    qtEntry.setEditable(true);
    // The counterpart of setBuddy below; both captions need their link for the relations to
    // compare equal.
    ourCaption.Names(&ourEntry);
    qtCaption.setBuddy(&qtEntry);
    for (QComboBox* entry : {static_cast<QComboBox*>(&ourEntry), &qtEntry})
        QTest::keyClicks(entry, "1.5");
    for (QLabel* w : std::initializer_list<QLabel*>{&ourEmpty, &ourResult, &ourCaption, &qtEmpty,
                                                    &qtResult, &qtCaption})
        w->setToolTip("tip");
    window.show();

    const std::pair<QWidget*, QWidget*> pairs[] = {{&ourEmpty, &qtEmpty},
                                                   {&ourResult, &qtResult},
                                                   {&ourCaption, &qtCaption},
                                                   {&ourList, &qtList},
                                                   {&ourEntry, &qtEntry}};
    for (auto [ours, qts] : pairs) {
        SCOPED_TRACE(ours->objectName().toStdString());
        // QAccessible keeps and owns the interfaces it hands out, so they are not deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ours);
        QAccessibleInterface* q = QAccessible::queryAccessibleInterface(qts);
        const bool typed = ours == &ourEntry;
        EXPECT_EQ(a->role(), q->role());
        QAccessible::State expected = q->state();
        if (typed) expected.expandable = false;  // no list to drop down
        EXPECT_EQ(Bits(a->state()), Bits(expected));
        EXPECT_EQ(a->text(QAccessible::Value), q->text(QAccessible::Value));
        EXPECT_EQ(RelationsOf(a), RelationsOf(q));
        EXPECT_EQ(a->childCount(), q->childCount());
        EXPECT_EQ(a->textInterface() != nullptr, q->textInterface() != nullptr);
        auto* image =
            static_cast<QAccessibleImageInterface*>(a->interface_cast(QAccessible::ImageInterface));
        auto* qtImage =
            static_cast<QAccessibleImageInterface*>(q->interface_cast(QAccessible::ImageInterface));
        // Stops the test on a mismatch, so that qtImage can be used below whenever image is set.
        ASSERT_EQ(image != nullptr, qtImage != nullptr);
        if (image) {
            EXPECT_EQ(image->imageSize(), qtImage->imageSize());
            EXPECT_EQ(image->imageDescription(), qtImage->imageDescription());
            EXPECT_EQ(a->text(QAccessible::Description), q->text(QAccessible::Description));
        }
        if (!typed) {
            EXPECT_EQ(a->actionInterface()->actionNames(), q->actionInterface()->actionNames());
            EXPECT_EQ(a->text(QAccessible::Accelerator), q->text(QAccessible::Accelerator));
        }
    }
    // Asked all that, a pick list has not made its drop-down list.
    EXPECT_FALSE(ourList.HasDropDownList());

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&ourResult)->text(QAccessible::Name), "12");
    // An empty label stays nameless, where Qt's falls back to the title of its group.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&ourEmpty)->text(QAccessible::Name), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&qtEmpty)->text(QAccessible::Name), " Group ");

    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&ourEntry);
    QAccessibleInterface* qtTyped = QAccessible::queryAccessibleInterface(&qtEntry);
    EXPECT_EQ(entry->text(QAccessible::Name), "D");
    EXPECT_EQ(qtTyped->text(QAccessible::Name), "1.5");
    // Setting the focus is the one action left, as there is no list to open.
    EXPECT_EQ(entry->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::setFocusAction()});
    // The children keep Qt's order, with the line edit at index 1, even though the entry has
    // nothing to drop down.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(entry->child(i)->role(), qtTyped->child(i)->role()) << i;
    EXPECT_EQ(entry->child(1)->object(), ourEntry.lineEdit());
    EXPECT_EQ(entry->child(1)->text(QAccessible::Name), "D");
    // Comparing pointers works because QAccessible gives the same interface for an object each
    // time.
    EXPECT_EQ(entry->focusChild(), entry->child(1));
    EXPECT_EQ(entry->indexOfChild(entry->child(1)), 1);
    EXPECT_EQ(entry->child(1)->parent(), entry);
}

}  // namespace
}  // namespace pelmora::platform
