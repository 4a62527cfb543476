/*
 * Works out a language identifier and a decimal separator from environment variables. Both take
 * the first variable that is set and cut its value down to language and territory; the identifier
 * then comes from two built-in tables, the separator from QLocale. The cached separator is filled
 * on first use and stays as it is until ReloadLocale reads the environment again.
 */
#include "platform/locale.h"

#include <QLocale>
#include <cstdlib>

namespace pelmora::platform {

namespace {

// A variable that is set but empty counts as unset, so the next name is tried.
QString FirstSet(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        const char* v = std::getenv(n);
        if (v && *v) return QString::fromLocal8Bit(v);
    }
    return {};
}

// "de_CH.UTF-8@euro" -> "de_CH"
QString BareName(const QString& name) {
    QString n = name;
    for (QChar stop : {u'.', u'@'}) {
        const qsizetype i = n.indexOf(stop);
        if (i >= 0) n.truncate(i);
    }
    return n;
}

struct Primary {
    const char* language;
    unsigned short id;
};
// Primary language identifiers.
constexpr Primary kPrimary[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
    {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"nb", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"rm", 0x17},
    {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D},
    {"th", 0x1E}, {"tr", 0x1F}, {"ur", 0x20}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23},
    {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"fa", 0x29}, {"vi", 0x2A},
    {"hy", 0x2B}, {"eu", 0x2D}, {"mk", 0x2F}, {"af", 0x36}, {"ka", 0x37}, {"fo", 0x38},
    {"hi", 0x39}, {"mt", 0x3A}, {"ga", 0x3C}, {"ms", 0x3E}, {"kk", 0x3F}, {"sw", 0x41},
    {"bn", 0x45}, {"ta", 0x49}, {"te", 0x4A}, {"mn", 0x50}, {"cy", 0x52}, {"gl", 0x56},
    {"eo", 0x8F},
};

// Holds whole identifiers, with the sublanguage from bit 10 up: de_CH is 0x0807, sublanguage 2
// (0x0800) over the primary 0x07.
struct Regional {
    const char* name;
    unsigned short id;
};
// Language and territory pairs whose sublanguage is not the default one.
constexpr Regional kRegional[] = {
    {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"en_NZ", 0x1409}, {"en_IE", 0x1809},
    {"en_ZA", 0x1C09}, {"en_IN", 0x4009}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007},
    {"de_LI", 0x1407}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C}, {"fr_LU", 0x140C},
    {"it_CH", 0x0810}, {"nl_BE", 0x0813}, {"pt_PT", 0x0816}, {"es_MX", 0x080A}, {"es_ES", 0x0C0A},
    {"sv_FI", 0x081D}, {"zh_TW", 0x0404}, {"zh_CN", 0x0804}, {"zh_HK", 0x0C04},
};

}  // namespace

unsigned short LangIDOfLocaleName(const QString& name) {
    const QString bare = BareName(name);
    if (bare.isEmpty() || bare == u"C" || bare == u"POSIX") return 0x007F;
    // The pairs must be tried before the language alone, or de_CH would end as plain German. A
    // pair not listed falls through: de_DE becomes 0x0400 | 0x07 = 0x0407, or 1031.
    for (const Regional& r : kRegional)
        if (bare == QLatin1String(r.name)) return r.id;
    const QString language = bare.section(u'_', 0, 0).toLower();
    for (const Primary& p : kPrimary)
        if (language == QLatin1String(p.language)) return 0x0400 | p.id;  // default sublanguage
    // An unknown language gets the same identifier as no locale at all.
    return 0x007F;
}

unsigned short UserDefaultLangID() {
    return LangIDOfLocaleName(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

QString LocaleDecimalSeparator() {
    // The first set variable decides even when it is "C": LC_ALL=C gives a point whatever LANG
    // says.
    const QString bare = BareName(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}));
    if (bare.isEmpty() || bare == u"C" || bare == u"POSIX") return QStringLiteral(".");
    return QLocale(bare).decimalPoint();
}

namespace {
// Handed out by reference so that ReloadLocale can overwrite it in place; references callers got
// earlier then show the new separator.
QString& CachedSeparator() {
    static QString sep = LocaleDecimalSeparator();
    return sep;
}
}  // namespace

const QString& NumberDecimalSeparator() { return CachedSeparator(); }
void ReloadLocale() { CachedSeparator() = LocaleDecimalSeparator(); }

}  // namespace pelmora::platform
