// Counting the cells of the tables Qt would build from an HTML text, without
// building them.

#include "platform/html_tables.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <random>

namespace pelmora::platform {
namespace {

// Qt builds each table as a grid of its rows times the columns of its widest
// row before anything is laid out; the cells a help file is judged by are the
// ones Qt would build, read from the text as Qt reads it: spans spelled with
// character references or spaces, tables and rows Qt supplies, cells pushed
// right by the rows above, elements closed by others or reopened by a stray
// </br>.
TEST(HtmlTables, are_counted_cell_for_cell_as_qt_builds_them) {
    // Tables, rows and cells; spans spelled in all the ways Qt reads them;
    // what closes, holds or hides them; text, and the signs of a tag alone.
    const QStringList tokens =
        QString::fromUtf8(
            "<table>|</table>|<tr>|</tr>|<td>|</td>|<th>|</th>|<tbody>|</tbody>|<thead>|<caption>|"
            "<td colspan=3>|<td rowspan=3>|<td rowspan=\"1&#48;\">|<td colspan='&#50;'>|"
            "<td colspan=\"&#32;2 \">|<td colspan=\"&nbsp;2\">|<th colspan=2 rowspan=2>|<td/>|"
            "<TD\ncolspan = 2>|<t&#100;>|"
            "<p>|</p>|<li>|<div>|</div>|<b>|</b>|<br>|</br>|<img src=x>|<pre>\n|</pre>|<head>|"
            "</head>|<dl><dd>|<!-- <td> -->|"
            "x| |\n|&amp;|<|=|\"|'")
            .split(u'|');
    const auto built = [](const QTextFrame* frame, const auto& self) -> long long {
        long long cells = 0;
        if (const auto* table = qobject_cast<const QTextTable*>(frame))
            cells = static_cast<long long>(table->rows()) * table->columns();
        for (const QTextFrame* inner : frame->childFrames()) cells += self(inner, self);
        return cells;
    };
    std::mt19937 rng(20240611);
    for (int i = 0; i < 2000; ++i) {
        QString html;
        for (int n = int(rng() % 60); n >= 0; --n) html += tokens[int(rng() % tokens.size())];
        QTextDocument document;
        document.setHtml(html);
        ASSERT_EQ(CountHtmlTables(html, 1 << 20).cells, built(document.rootFrame(), built))
            << html.toStdString();
    }
}

}  // namespace
}  // namespace pelmora::platform
