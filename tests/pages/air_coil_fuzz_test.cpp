// Arbitrary input on the air-coil page and its straight wire, with display
// switches and skin-effect clicks in between.

#include <QRegularExpression>
#include <QTest>
#include <random>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// The parameter is the name of the locale the program is started under.
class AirCoilFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AirCoilFuzz, arbitrary_input_and_switches_never_break_a_result) {
    Start(GetParam());
    TForm1& f = F();
    // The straight wire's inputs Edit23 and ComboBox21 are mixed in with those of the two coil
    // groups. Label52 and Label178 are left out of the label list because they may be empty; the
    // loop below checks them itself.
    const FuzzTarget target{{f.Edit14, f.Edit15, f.Edit16, f.Edit8, f.Edit9, f.Edit10, f.Edit23},
                            {f.ComboBox11, f.ComboBox21},
                            {f.Label104, f.Label55, f.Label179, f.Label57, f.Label62, f.Label170}};
    // An error is allowed as long as its whole text is one of these four, which are German under
    // both locales. The dot has to match line breaks too, because the first message quotes
    // arbitrary input.
    const QRegularExpression known(
        QString::fromUtf8("^('.*' ist kein g\u00fcltiger Gleitkommawert|Ung\u00fcltige "
                          "Gleitkommaoperation|Gleitkommadivision durch Null|"
                          "Gleitkomma\u00fcberlauf)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    // Not anchored, so "-inf" and "NaN" are caught as well.
    const QRegularExpression nonFinite("nan|inf", QRegularExpression::CaseInsensitiveOption);
    // The fixed seed repeats the same sequence in every run. Each round draws twice, first the
    // seed for Fuzz and then the action, so another draw in between changes all later rounds.
    std::mt19937 rng(20261230);
    for (int round = 0; round < 40; ++round) {
        Fuzz(target, 20, rng());
        // A failed ASSERT inside Fuzz returns only from Fuzz, so the test has to stop here itself.
        if (HasFatalFailure()) return;
        const unsigned action = rng() % 4;
        switch (action) {
            case 0:
                f.inchfootAWG1->trigger();
                break;
            case 1:
                f.mmcm1->trigger();
                break;
            case 2:
                QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
                break;
            default:
                QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
                break;
        }
        // Taken after the action, so that errors raised by the switch or click are judged too.
        const QStringList errors = TakeErrors();
        for (const QString& e : errors) ASSERT_TRUE(known.match(e).hasMatch()) << e.toStdString();
        // A switch that no bad number stopped sets up the diameter input.
        if (action < 2 && errors.isEmpty()) {
            // ComboBox21 takes typed diameters only in the metric display. Reading ImperialUnits
            // lets one check serve both switches.
            ASSERT_EQ(f.ComboBox21->isEditable(), !ImperialUnits);
            ASSERT_EQ(TextOf("Label170"), "xxx");
        }
        // The wire length and diameter may be empty (no dimensions), never
        // non-finite.
        for (QLabel* l : {static_cast<QLabel*>(f.Label52), static_cast<QLabel*>(f.Label178)})
            ASSERT_FALSE(nonFinite.match(l->text()).hasMatch()) << l->text().toStdString();
    }
}

// One locale writes the decimal point, the other the comma.
INSTANTIATE_TEST_SUITE_P(Locales, AirCoilFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
