#pragma once
// The user's default language and decimal separator, read from the POSIX
// locale variables (no locale data files needed).

#include <QString>

namespace pelmora::platform {

// The Windows language identifier of the user's language: LC_ALL, then
// LC_MESSAGES, then LANG ("en_US" 1033, "de_DE" 1031, "fr_CA" 3084, ...).
// An unset or "C"/"POSIX" locale gives the invariant identifier 127.
unsigned short UserDefaultLangID();

// The decimal separator of LC_ALL, then LC_NUMERIC, then LANG.
QString LocaleDecimalSeparator();

// The separator typed numbers are read with and general number texts are
// written with: the locale's, read once by ReloadLocale() at start-up.
const QString& NumberDecimalSeparator();
void ReloadLocale();

// The identifier of a locale name such as "de_CH.UTF-8@euro".
unsigned short LangIDOfLocaleName(const QString& name);

}  // namespace pelmora::platform
