#pragma once
// The tables Qt would build from an HTML text, counted from the text as Qt's
// HTML reader reads it, without building them: a help file whose tables are
// too large to build in a moment is refused before Qt builds anything.

#include <QString>

namespace pelmora::platform {

struct HtmlTables {
    // The cells of all table grids (each a grid of its rows times the
    // columns of its widest row); limit + 1 once past the limit asked for.
    long long cells = 0;
    // The most columns one cell spans.
    int widestCell = 1;
};

HtmlTables CountHtmlTables(const QString& html, long long cellLimit);

}  // namespace pelmora::platform
