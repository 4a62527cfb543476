// The control classes: what relabelling gives each class, and the events
// they raise.

#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/application.h"
#include "platform/relabel.h"
#include "services/strings.h"

namespace pelmora::platform {
namespace {

// Builds control objects without the main program and checks what relabelling writes into them and
// when they run their OnClick. Expected texts are read from the same string table that relabelling
// uses, so the checks follow the table instead of fixed wording.
QString S(int id, int offset) { return QString::fromStdString(LoadLanguageString(id, offset)); }

TEST(Controls, RelabellingSetsWhatEachClassTakesFromTheStringTable) {
    TForm form("Probe", 100, 100);
    auto* button = form.Own(new TBitBtn(form.Client(), "BitBtn9"));
    auto* radio = form.Own(new TRadioButton(form.Client(), "RadioButton9"));
    auto* panel = form.Own(new TPanel(form.Client(), "Panel9"));
    auto* image = form.Own(new TImage(form.Client(), "Image9"));
    // The four pointers have different types, so the list names their common base explicitly.
    for (Component* c : std::initializer_list<Component*>{button, radio, panel, image}) {
        c->Tag = 20;  // "Drahtlänge", hint 520
        c->SetCaption("design");
        c->SetHint("design hint");
    }
    // Buttons take caption and hint, radio buttons and panels only the caption. The hint number is
    // the tag plus 500, here 520.
    RelabelAllForms(kEnglish);
    EXPECT_EQ(button->text(), S(20, kEnglish));
    EXPECT_EQ(button->Hint(), S(520, kEnglish));
    EXPECT_EQ(radio->text(), S(20, kEnglish));
    EXPECT_EQ(radio->Hint(), "design hint");
    EXPECT_EQ(panel->text(), S(20, kEnglish));
    EXPECT_EQ(panel->Hint(), "design hint");
    EXPECT_EQ(image->Hint(), S(520, kEnglish));
    // Guards the hint checks: with an empty table entry they would pass on empty hints.
    EXPECT_FALSE(S(520, kEnglish).isEmpty());
}

TEST(Controls, RadioButtonsRunTheirClickWhenTheyBecomeChecked) {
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
    // Checking from code counts like a click, because the handler follows the change to checked.
    one.setChecked(true);
    EXPECT_EQ(clicks1, 1);
    // Aims near the left edge, at the button's circle; the centre of the 100-pixel widget could
    // lie beyond the short caption.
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
    // Both handlers count into the same variable, so one click on each control gives 2.
    image.OnClick = button.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&image, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace pelmora::platform
