#include "services/strings.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace pelmora {
namespace {

struct StringEntry {
    int id;
    std::u8string_view text;
};

constexpr StringEntry kStringTable[] = {
#include "services/string_table_data.inc"
};

constexpr bool IdsAscending() {
    return std::adjacent_find(std::begin(kStringTable), std::end(kStringTable),
                              [](const StringEntry& a, const StringEntry& b) {
                                  return a.id >= b.id;
                              }) == std::end(kStringTable);
}
// The lookup is a binary search; a row out of order would silently hide texts.
static_assert(IdsAscending(), "string table ids must be strictly ascending");

// A lookup gives at most 254 characters of the Windows-1252 code page the texts
// are written in; one code point of the UTF-8 text counts as one character.
constexpr std::size_t kMaxChars = 254;

// Byte length of the first kMaxChars code points of a UTF-8 text.
std::size_t CutLength(std::u8string_view text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCodePoint = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCodePoint && chars++ == kMaxChars) return i;
    }
    return text.size();
}

}  // namespace

std::string LoadLanguageString(int id, int offset) {
    // Summed wide: callers pass any id, and the sum must not overflow an int.
    const long long key = static_cast<long long>(id) + offset;
    if (key < INT_MIN || key > INT_MAX) return {};
    const auto it =
        std::lower_bound(std::begin(kStringTable), std::end(kStringTable), key,
                         [](const StringEntry& entry, long long k) { return entry.id < k; });
    if (it == std::end(kStringTable) || it->id != key) return {};
    return std::string(reinterpret_cast<const char*>(it->text.data()), CutLength(it->text));
}

}  // namespace pelmora
