#pragma once
// The catalogue tests keep the maker's rows as pipe-table text
// ("| FT23 | 132 | 25 | 7.9 | ... |"), read them here and compare every cell
// with the compiled tables, so a slip in either copy shows as a mismatch.

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::catalog::published {

using Row = std::vector<std::string>;

// Table lines as rows of trimmed cells; rule lines ("|---|---|") and
// anything that is not a table line are skipped.
inline std::vector<Row> TableRows(std::string_view text) {
    std::vector<Row> rows;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (line.size() < 2 || line.front() != '|' || line.back() != '|') continue;
        if (line.starts_with("|---")) continue;
        Row row;
        line = line.substr(1, line.size() - 2);
        for (size_t start = 0;;) {
            const size_t bar = line.find('|', start);
            std::string_view cell = line.substr(start, bar - start);
            while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
            while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
            row.emplace_back(cell);
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// A cell that must be a decimal number through and through; strtold gives
// the nearest long double, as the compiler does for a literal.
inline long double Decimal(const std::string& cell) {
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(cell.c_str(), &end);
    if (cell.empty() || *end != '\0' || errno != 0) {
        ADD_FAILURE() << "not a number: '" << cell << "'";
        return NAN;
    }
    return value;
}

// The text between the quotes of a quoted cell, blanks included.
inline std::string Quoted(const std::string& cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') {
        ADD_FAILURE() << "not a quoted text: " << cell;
        return cell;
    }
    return cell.substr(1, cell.size() - 2);
}

// Position of a name in a names table, -1 (and a failure) when absent.
template <int N>
int IndexOf(const char* const (&names)[N], const std::string& name) {
    for (int i = 0; i < N; ++i) {
        if (name == names[i]) return i;
    }
    ADD_FAILURE() << "unknown name: '" << name << "'";
    return -1;
}

// A size-by-material table as published: a header row of material names,
// then one row per size, its name first. Compares names and every cell.
template <std::size_t S, std::size_t M>
void ExpectSizeByMaterial(std::string_view text, const long double (&values)[S][M],
                          const char* const (&sizeNames)[S],
                          const char* const (&materialNames)[M]) {
    const auto rows = TableRows(text);
    ASSERT_EQ(rows.size(), S + 1);
    ASSERT_EQ(rows[0].size(), M + 1);
    for (std::size_t m = 0; m < M; ++m) EXPECT_EQ(materialNames[m], rows[0][m + 1]);
    for (std::size_t s = 0; s < S; ++s) {
        const Row& r = rows[s + 1];
        ASSERT_EQ(r.size(), M + 1);
        EXPECT_EQ(sizeNames[s], r[0]);
        for (std::size_t m = 0; m < M; ++m)
            EXPECT_EQ(values[s][m], Decimal(r[m + 1])) << r[0] << " in " << rows[0][m + 1];
    }
}

// Holds the "C" number format while the rows are read, so "5.8" means 5.8
// whatever locale another test left behind.
class CNumbers {
public:
    CNumbers() : saved_(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, "C"); }
    ~CNumbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    std::string saved_;
};

}  // namespace pelmora::catalog::published
