// Arbitrary typing into every input of the iron-powder page: the program
// never crashes, every failure is one of the known boxes, and no result
// label shows a non-number where a number belongs.

#include <QRegularExpression>
#include <random>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

class IronPowderFuzz : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

QString RandomText(std::mt19937& rng) {
    static const char* const kTokens[] = {
        "0",           "1",  "7",          "9",     "12",     "5.5",     "3,3",
        ".",           ",",  "-",          "+",     "e",      "E",       "E5",
        "e-",          "1e", "e+300",      "E4931", "E-4950", "1e5000",  " ",
        "  ",          "x",  "abc",        "--",    "+-",     "1e-4000", "99999999999999999999",
        "0.000000001", "-1", "4294967296", "1.2.3", "\u00b5",
    };
    std::uniform_int_distribution<int> count(0, 4);
    std::uniform_int_distribution<int> pick(0, std::size(kTokens) - 1);
    QString s;
    for (int n = count(rng); n > 0; --n) s += QString::fromUtf8(kTokens[pick(rng)]);
    return s;
}

TEST_P(IronPowderFuzz, arbitrary_input_never_breaks_a_result) {
    Start(GetParam());
    std::mt19937 rng(20261221);
    TEdit* edits[] = {F().Edit1, F().Edit2, F().Edit3, F().Edit22};
    TComboBox* lists[] = {F().ComboBox2,  F().ComboBox1,  F().ComboBox9,
                          F().ComboBox10, F().ComboBox22, F().ComboBox23};
    const QRegularExpression known(
        QString::fromUtf8("^('.*' ist kein g\u00fcltiger Gleitkommawert|Ung\u00fcltige "
                          "Gleitkommaoperation|Gleitkommadivision durch Null|"
                          "Gleitkomma\u00fcberlauf)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const char* numeric[] = {"Label2",   "Label9",   "Label12",  "Label15",  "Label36",  "Label29",
                             "Label21",  "Label24",  "Label38",  "Label40",  "Label222", "Label223",
                             "Label248", "Label256", "Label249", "Label225", "Label6"};
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 600; ++step) {
        const int a = action(rng);
        if (a < 6) {
            TEdit* e = edits[a % 4];
            const QString text = RandomText(rng);
            if (a < 4)
                Type(e, text);
            else
                e->setText(text);  // as if pasted, past the key filter
        } else if (a < 8) {
            TEdit* e = edits[rng() % 4];
            Retype(e, RandomText(rng));
        } else {
            TComboBox* l = lists[rng() % 6];
            Pick(l, static_cast<int>(rng() % l->count()));
        }
        for (const QString& e : TakeErrors())
            ASSERT_TRUE(known.match(e).hasMatch()) << e.toStdString();
        for (const char* name : numeric) {
            const QString t = TextOf(name);
            ASSERT_FALSE(t.trimmed().isEmpty()) << name << " at step " << step;
            ASSERT_FALSE(t.contains("nan", Qt::CaseInsensitive)) << name << ": " << t.toStdString();
            ASSERT_FALSE(t.contains("inf", Qt::CaseInsensitive)) << name << ": " << t.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, IronPowderFuzz, ::testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
                         LocaleTestName);

}  // namespace
}  // namespace pelmora::testing
