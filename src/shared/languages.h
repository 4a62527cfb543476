#pragma once
// The interface languages and what each one brings: the start-up code that
// chooses it, its string-table offset, the About window's credits, its help
// file and the Help menu's caption in it. The main window's language items
// (app/language.cpp) and the About window read them from here.

#include <QLatin1String>
#include <cstddef>
#include <iterator>

#include "services/strings.h"
#include "shared/globals.h"

namespace pelmora {

struct InterfaceLanguage {
    // The start-up language (two hex digits of the user's primary language
    // id) that starts the program in this language; English has none, being
    // taken for every other.
    const char* startupCode;
    int offset;               // of its texts in the string table
    const char* credits;      // the About window's credits code
    const char* helpFile;     // in the executable's folder
    const char* helpCaption;  // the Help item's caption in this language
};

// In the order the main window checks its language items.
inline constexpr InterfaceLanguage kLanguages[] = {
    {"07", kGerman, "DE", "pelmora12_d.hlp", "&Hilfe"},
    {nullptr, kEnglish, "EN", "pelmora12_e.hlp", "&Help"},
    {"0C", kFrench, "FR", "pelmora12_f.hlp", "&Aide"},
};
inline constexpr const InterfaceLanguage& kGermanLanguage = kLanguages[0];
inline constexpr const InterfaceLanguage& kEnglishLanguage = kLanguages[1];
inline constexpr const InterfaceLanguage& kFrenchLanguage = kLanguages[2];

// Where a row of kLanguages stands, for lists kept in the same order.
constexpr std::size_t LanguageIndex(const InterfaceLanguage& language) {
    return static_cast<std::size_t>(&language - kLanguages);
}

// Whether such a list has one row for each language, in the order of
// kLanguages: each of its rows names its language (a member `language`).
template <typename Row, std::size_t N>
constexpr bool FollowsLanguages(const Row (&rows)[N]) {
    if (N != std::size(kLanguages)) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].language != &kLanguages[i]) return false;
    return true;
}

// How a window takes the start-up language: step runs for English, then for
// the start-up language if it is another one.
template <typename Step>
void ForStartupLanguage(Step&& step) {
    step(kEnglishLanguage);
    for (const InterfaceLanguage& language : kLanguages)
        if (language.startupCode && StartupLanguage == QLatin1String(language.startupCode))
            step(language);
}

// The main window's language item of a language, clicked as a user does.
void ClickLanguageItem(const InterfaceLanguage& language);
// The handler of that item, run directly.
void RunLanguageHandler(const InterfaceLanguage& language);

// What every later window's create handler ends with, and the main window's
// own: a click of the English item, then of the start-up language's item if
// that is another, so that the new window takes that language.
void ReapplyStartupLanguage();

}  // namespace pelmora
