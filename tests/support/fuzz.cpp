#include <QRegularExpression>
#include <random>

#include "support/program_fixture.h"

namespace pelmora::testing {

namespace {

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

}  // namespace

void ProgramTest::Fuzz(const FuzzTarget& target, int steps, unsigned seed) {
    std::mt19937 rng(seed);
    const QRegularExpression known(
        QString::fromUtf8("^('.*' ist kein g\u00fcltiger Gleitkommawert|Ung\u00fcltige "
                          "Gleitkommaoperation|Gleitkommadivision durch Null|"
                          "Gleitkomma\u00fcberlauf)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression nonFinite("nan|inf", QRegularExpression::CaseInsensitiveOption);
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < steps; ++step) {
        const int a = action(rng);
        if (a < 6 && !target.edits.empty()) {
            TEdit* e = target.edits[rng() % target.edits.size()];
            const QString text = RandomText(rng);
            if (a < 4)
                Type(e, text);
            else
                e->setText(text);  // as if pasted, past the key filter
        } else if (a < 8 && !target.edits.empty()) {
            Retype(target.edits[rng() % target.edits.size()], RandomText(rng));
        } else if (!target.lists.empty()) {
            TComboBox* l = target.lists[rng() % target.lists.size()];
            // A list that takes typed numbers in its present style is typed into.
            if (l->isEditable())
                Retype(l, RandomText(rng));
            else if (l->count() > 0)
                Pick(l, static_cast<int>(rng() % l->count()));
        }
        for (const QString& e : TakeErrors())
            ASSERT_TRUE(known.match(e).hasMatch()) << e.toStdString();
        for (QLabel* label : target.results) {
            const QString t = label->text();
            const std::string name = label->objectName().toStdString();
            ASSERT_FALSE(t.trimmed().isEmpty()) << name << " at step " << step;
            ASSERT_FALSE(nonFinite.match(t).hasMatch()) << name << ": " << t.toStdString();
        }
    }
}

}  // namespace pelmora::testing
