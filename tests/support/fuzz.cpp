#include <QRegularExpression>
#include <QSet>
#include <random>

#include "support/program_fixture.h"

namespace pelmora::testing {

namespace {

// A number as a user types one (a few digits, either separator, a sign) or,
// as often, one with an exponent anywhere in the extended range and a little
// beyond it. The exponents gather where faults lie: near the range's ends (a
// product or a scaling leaves the range) and near half of them (a square does).
QString RandomNumber(std::mt19937& rng) {
    std::uniform_int_distribution<int> digit(0, 9), coin(0, 1), third(0, 2), region(0, 9);
    QString s = coin(rng) ? QStringLiteral("-") : QString();
    s += QString::number(digit(rng) + 1);
    if (coin(rng)) s += QString(coin(rng) ? u'.' : u',') + QString::number(digit(rng));
    if (third(rng) == 0) return s;
    const int r = region(rng);
    const int e = r < 4   ? std::uniform_int_distribution<int>(4910, 4935)(rng)
                  : r < 7 ? std::uniform_int_distribution<int>(2455, 2470)(rng)
                          : std::uniform_int_distribution<int>(0, 4950)(rng);
    return s + QStringLiteral("E") + QString::number(coin(rng) ? e : -e);
}

// A lone number or, as often, a run of tokens that mostly is none.
QString RandomText(std::mt19937& rng) {
    static const char* const kTokens[] = {
        "0",           "1",  "7",          "9",     "12",     "5.5",     "3,3",
        ".",           ",",  "-",          "+",     "e",      "E",       "E5",
        "e-",          "1e", "e+300",      "E4931", "E-4950", "1e5000",  " ",
        "  ",          "x",  "abc",        "--",    "+-",     "1e-4000", "99999999999999999999",
        "0.000000001", "-1", "4294967296", "1.2.3", "\u00b5",
    };
    if (rng() % 4) return RandomNumber(rng);
    std::uniform_int_distribution<int> count(0, 4);
    std::uniform_int_distribution<int> pick(0, std::size(kTokens) - 1);
    QString s;
    for (int n = count(rng); n > 0; --n) s += QString::fromUtf8(kTokens[pick(rng)]);
    return s;
}

// Pasted texts may hold what cannot be typed.
QString RandomPaste(std::mt19937& rng) {
    static const char16_t kControls[] = {u'\0', u'\t', u'\x7f'};
    QString s = RandomText(rng);
    if (rng() % 4 == 0) s.insert(int(rng() % (s.size() + 1)), QChar(kControls[rng() % 3]));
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
    const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    // No label of the windows involved may ever show a non-finite value.
    QSet<QWidget*> windows;
    for (QWidget* w : target.edits) windows.insert(w->window());
    for (QWidget* w : target.lists) windows.insert(w->window());
    for (QWidget* w : target.results) windows.insert(w->window());
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < steps; ++step) {
        const int a = action(rng);
        if (a < 8 && !target.edits.empty()) {
            TEdit* e = target.edits[rng() % target.edits.size()];
            if (a < 1)
                Type(e, RandomText(rng));  // added to what the input holds
            else if (a < 4)
                Retype(e, RandomText(rng));
            else
                Paste(e, RandomPaste(rng));  // past the key filter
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
        for (QLabel* label : target.results)
            ASSERT_FALSE(label->text().trimmed().isEmpty())
                << label->objectName().toStdString() << " at step " << step;
        for (QWidget* window : windows)
            for (const QLabel* l : window->findChildren<QLabel*>())
                ASSERT_FALSE(nonFinite.match(l->text()).hasMatch())
                    << l->objectName().toStdString() << " at step " << step << ": "
                    << l->text().left(40).toStdString();
    }
}

}  // namespace pelmora::testing
