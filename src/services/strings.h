#pragma once
// The program's string table: German texts at their base id, English at
// id + 1000, French at id + 3000.

#include <string>

namespace pelmora {

constexpr int kGerman = 0;
constexpr int kEnglish = 1000;
constexpr int kFrench = 3000;

// The text stored under id + offset (UTF-8, at most 254 characters), or the
// empty text.
std::string LoadLanguageString(int id, int offset);

}  // namespace pelmora
