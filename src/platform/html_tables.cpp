#include "platform/html_tables.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <utility>
#include <vector>

namespace pelmora::platform {

namespace {

// The elements of an HTML text as QTextHtmlParser reads them, as far as the
// tables Qt then builds go: words, quotes and character references read as it
// reads them, each element given the parent it gives it (a cell goes to the
// nearest row and a row to the nearest table, with a table and row supplied
// where there is none; a paragraph or list item does not nest in its own
// kind; a picture or line break holds nothing), a closing tag closing the
// nearest element of its name and all within it, and a stray </br> right
// after a <br> reopening what the <br> stood in, as Qt's reader does.
class HtmlOutline {
public:
    explicit HtmlOutline(const QString& html) : text_(PartRead(html)), end_(text_.size()) {
        nodes_.emplace_back();
        while (pos_ < end_) {
            const QChar c = text_[pos_++];
            if (c == u'<')
                ReadTag();
            else if (c == u'&')
                AddText(Reference());
            else
                AddText(QStringView(&c, 1));
        }
    }

    // The cells of all table grids, as Qt's importer counts them: a table has
    // as many rows as rows it holds, and as many columns as its widest row
    // takes, counting the columns that cells of the rows above still span.
    // A table within the head is not built. Counting stops past limit.
    qint64 Cells(qint64 limit) const {
        qint64 cells = 0;
        for (const Node& table : nodes_) {
            if (table.kind != Kind::Table || table.display == Display::None) continue;
            QList<int> rows;
            for (int child : table.children) {
                if (nodes_[child].kind == Kind::Row) rows.append(child);
                if (nodes_[child].kind == Kind::Section)
                    for (int row : nodes_[child].children)
                        if (nodes_[row].kind == Kind::Row) rows.append(row);
            }
            const qint64 room = limit - cells;
            struct Spanned {
                qint64 untilRow = 0;
                int columns = 0;
            };
            std::vector<Spanned> above;  // per column, the cell above spanning it
            qint64 columns = 0;
            for (qsizetype r = 0; r < rows.size(); ++r) {
                qint64 column = 0;
                for (int c : nodes_[rows[r]].children) {
                    const Node& cell = nodes_[c];
                    if (!IsCell(cell.kind)) continue;
                    while (column < qint64(above.size()) && above[column].untilRow > r)
                        column += above[column].columns;
                    const qint64 first = column;
                    column += cell.colSpan;
                    if (column * rows.size() > room) return limit + 1;
                    if (qint64(above.size()) < column) above.resize(column);
                    for (qint64 i = first; i < column; ++i)
                        above[i] = {r + cell.rowSpan, cell.colSpan};
                }
                columns = std::max(columns, column);
            }
            cells += columns * rows.size();
        }
        return cells;
    }

    // The most columns one cell spans.
    int WidestCell() const {
        int widest = 1;
        for (const Node& n : nodes_)
            if (IsCell(n.kind)) widest = std::max(widest, n.colSpan);
        return widest;
    }

private:
    // What decides where an element goes.
    enum class Kind : quint8 {
        Other,
        Table,
        Section,  // thead, tbody, tfoot
        Row,
        Cell,
        HeadCell,  // th, which unlike td is given no table where it has none
        Paragraph,
        Item,
        List,       // dl
        ListEntry,  // dd, dt
        Caption,
        Body,
        Head,
        Empty,  // holds nothing: img, br, hr, meta
        Pre,
    };
    enum class Display : quint8 { Inline, Block, Table, None };
    struct Element {
        const char* name;
        Kind kind;
        Display display;
    };
    static constexpr Element kElements[] = {
        {"blockquote", Kind::Other, Display::Block}, {"body", Kind::Body, Display::Block},
        {"br", Kind::Empty, Display::Inline},        {"caption", Kind::Caption, Display::Block},
        {"center", Kind::Other, Display::Block},     {"dd", Kind::ListEntry, Display::Block},
        {"div", Kind::Other, Display::Block},        {"dl", Kind::List, Display::Block},
        {"dt", Kind::ListEntry, Display::Block},     {"h1", Kind::Other, Display::Block},
        {"h2", Kind::Other, Display::Block},         {"h3", Kind::Other, Display::Block},
        {"h4", Kind::Other, Display::Block},         {"h5", Kind::Other, Display::Block},
        {"h6", Kind::Other, Display::Block},         {"head", Kind::Head, Display::None},
        {"hr", Kind::Empty, Display::Block},         {"img", Kind::Empty, Display::Inline},
        {"li", Kind::Item, Display::Block},          {"link", Kind::Other, Display::None},
        {"meta", Kind::Empty, Display::None},        {"ol", Kind::Other, Display::Block},
        {"p", Kind::Paragraph, Display::Block},      {"pre", Kind::Pre, Display::Block},
        {"qt", Kind::Body, Display::Block},          {"script", Kind::Other, Display::None},
        {"style", Kind::Other, Display::None},       {"table", Kind::Table, Display::Table},
        {"tbody", Kind::Section, Display::Table},    {"td", Kind::Cell, Display::Block},
        {"tfoot", Kind::Section, Display::Table},    {"th", Kind::HeadCell, Display::Block},
        {"thead", Kind::Section, Display::Table},    {"title", Kind::Other, Display::None},
        {"tr", Kind::Row, Display::Table},           {"ul", Kind::Other, Display::Block},
    };

    struct Node {
        QString name;  // lower case; empty for a run of text
        Kind kind = Kind::Other;
        Display display = Display::Inline;
        bool keepsSpace = false;  // within <pre>
        int parent = 0;
        qsizetype textLength = 0;
        QChar firstChar, lastChar;
        int colSpan = 1, rowSpan = 1;
        QList<int> children;  // elements only
    };

    // Qt reads only what lies between the marks of a pasted fragment.
    static QString PartRead(const QString& html) {
        const qsizetype start = html.indexOf(QLatin1String("<!--StartFragment-->"));
        if (start < 0) return html;
        const QLatin1String qt3Header("<meta name=\"qrichtext\" content=\"1\" />");
        const qsizetype end = html.indexOf(QLatin1String("<!--EndFragment-->"));
        QString part = start < end ? html.mid(start, end - start) : html.mid(start);
        if (html.contains(qt3Header)) part.prepend(qt3Header);
        return part;
    }

    static bool IsCell(Kind kind) { return kind == Kind::Cell || kind == Kind::HeadCell; }

    static bool AllowedIn(Kind kind, Kind parent) {
        switch (kind) {
            case Kind::ListEntry:
                return parent == Kind::List;
            case Kind::Row:
                return parent == Kind::Table || parent == Kind::Section;
            case Kind::Cell:
            case Kind::HeadCell:
                return parent == Kind::Row;
            case Kind::Section:
            case Kind::Caption:
                return parent == Kind::Table;
            case Kind::Body:
                return parent != Kind::Head;
            default:
                return true;
        }
    }

    int Last() const { return int(nodes_.size()) - 1; }
    bool At(QChar c, qsizetype ahead = 0) const {
        return pos_ + ahead < end_ && text_[pos_ + ahead] == c;
    }
    void SkipSpace() {
        while (pos_ < end_ && text_[pos_].isSpace() && text_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    void AddText(QStringView s) {
        Node& n = nodes_.back();
        if (s.isEmpty()) return;
        if (n.textLength == 0) n.firstChar = s.front();
        n.lastChar = s.back();
        n.textLength += s.size();
    }

    // A character reference after '&', as Qt reads it: numbers decoded as it
    // decodes them, and so the names of white space, which a number may be
    // written around. Any other name is left as written: Qt makes it a sign
    // that is no digit, space or mark of a tag, or leaves it too, so that tags,
    // names and numbers read alike either way.
    QString Reference() {
        const qsizetype from = pos_;
        qsizetype length = 0;
        while (pos_ < end_) {
            const QChar c = text_[pos_++];
            if (c.isSpace() || pos_ - from > 9) {
                length = 0;
                break;
            }
            if (c == u';') break;
            ++length;
        }
        if (length) {
            const QString decoded = Decoded(QStringView(text_).mid(from, length));
            if (!decoded.isNull()) return decoded;
        }
        pos_ = from;
        return QStringLiteral("&");
    }
    static QString Decoded(QStringView reference) {
        static constexpr std::pair<const char*, char16_t> kSpaces[] = {
            {"nbsp", 0x00a0}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}};
        for (const auto& [name, c] : kSpaces)
            if (reference == QLatin1String(name)) return QString(QChar(c));
        if (reference.size() < 2 || reference[0] != u'#') return {};
        QStringView number = reference.mid(1);
        int base = 10;
        if (number[0].toLower() == u'x') {
            number = number.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint code = number.toUInt(&ok, base);
        if (!ok) return {};
        // Qt reads these as the letters of windows-1252: no digit or space.
        if (code >= 0x80 && code < 0xa0) return QString(QChar(0xe000 + code));
        return QStringView{QChar::fromUcs4(char32_t{code})}.toString();
    }

    // A word of a tag, quoted or not.
    QString Word() {
        QString word;
        if (At(u'"')) {
            ++pos_;
            while (pos_ < end_) {
                const QChar c = text_[pos_++];
                if (c == u'"') break;
                if (c == u'&')
                    word += Reference();
                else
                    word += c;
            }
        } else if (At(u'\'')) {
            ++pos_;
            while (pos_ < end_) {
                const QChar c = text_[pos_++];
                if (c == u'\'' && text_[pos_ - 2] != u'\\') break;
                word += c;
            }
        } else {
            while (pos_ < end_) {
                const QChar c = text_[pos_++];
                if (c == u'>' || (c == u'/' && At(u'>')) || c == u'<' || c == u'=' || c.isSpace()) {
                    --pos_;
                    break;
                }
                if (c == u'&')
                    word += Reference();
                else
                    word += c;
            }
        }
        return word;
    }

    // A node for what follows, under parent: the last one again when it is
    // a run of nothing (or of one space between blocks).
    void NewNode(int parent) {
        const Node& last = nodes_.back();
        bool reuse = false;
        if (nodes_.size() > 1 && last.name.isEmpty()) {
            if (last.textLength == 0) {
                reuse = true;
            } else if (last.textLength == 1 && last.firstChar.isSpace()) {
                int sibling = Last() - 1;
                while (sibling && nodes_[sibling].parent != last.parent &&
                       nodes_[sibling].display == Display::Inline)
                    sibling = nodes_[sibling].parent;
                reuse = nodes_[sibling].display != Display::Inline;
            }
        }
        if (reuse) {
            Node& n = nodes_.back();
            n.name.clear();
            n.kind = Kind::Other;
            n.textLength = 0;
        } else {
            nodes_.emplace_back();
        }
        nodes_.back().parent = parent;
    }

    // What the last node takes from its parent.
    void Inherit() {
        Node& n = nodes_.back();
        const Node& parent = nodes_[n.parent];
        if (parent.display == Display::None) n.display = Display::None;
        n.keepsSpace = parent.keepsSpace || n.kind == Kind::Pre;
    }

    // The element that contains what comes next.
    int Open() const {
        int p = Last();
        while (p && nodes_[p].name.isEmpty()) p = nodes_[p].parent;
        return p;
    }

    // Puts a supplied table or row before the last node, which is its child.
    int Supply(const char* name, Kind kind, int parent) {
        Node child = std::move(nodes_.back());
        Node& supplied = nodes_.back();
        supplied = Node{};
        supplied.name = QLatin1String(name);
        supplied.kind = kind;
        supplied.parent = parent;
        const int index = Last();
        nodes_.push_back(std::move(child));
        return index;
    }

    void PlaceLast() {
        const Kind kind = nodes_.back().kind;
        int p = nodes_.back().parent;
        const auto nearest = [this](int n, Kind k) {
            while (n && nodes_[n].kind != k) n = nodes_[n].parent;
            return n;
        };
        if (kind == Kind::Cell && !nearest(p, Kind::Row)) {
            const int table = Supply("table", Kind::Table, p);
            const int row = Supply("tr", Kind::Row, table);
            nodes_[table].children.append(row);
            p = row;
        }
        if (kind == Kind::Row && !nearest(p, Kind::Table)) p = Supply("table", Kind::Table, p);
        if (kind == Kind::Paragraph) {
            int block = p;
            while (block && nodes_[block].display != Display::Block) block = nodes_[block].parent;
            if (block && nodes_[block].kind == Kind::Paragraph) p = block;
        }
        if ((kind == Kind::Paragraph || kind == Kind::Item) && nodes_[p].kind == kind)
            p = nodes_[p].parent;
        while ((p && !AllowedIn(kind, nodes_[p].kind)) || nodes_[p].kind == Kind::Empty)
            p = nodes_[p].parent;
        nodes_.back().parent = p;
        nodes_[p].children.append(Last());
    }

    void ReadTag() {
        SkipSpace();
        if (At(u'!')) {
            SkipDeclaration();
            if (!nodes_.back().keepsSpace) SkipSpace();
            return;
        }
        if (At(u'/')) {
            ReadClosingTag();
            return;
        }
        NewNode(Open());
        nodes_.back().name = Word().toLower();
        nodes_.back().kind = Kind::Other;
        for (const Element& e : kElements) {
            if (nodes_.back().name == QLatin1String(e.name)) {
                nodes_.back().kind = e.kind;
                nodes_.back().display = e.display;
            }
        }
        QList<std::pair<QString, QString>> attributes;
        if (pos_ < end_ && text_[pos_].isSpace()) attributes = Attributes();
        PlaceLast();
        Inherit();
        Node& element = nodes_.back();
        if (IsCell(element.kind)) {
            for (const auto& [key, value] : attributes) {
                bool ok = false;
                const int n = value.toInt(&ok);
                if (ok && key == u"rowspan") element.rowSpan = std::max(1, n);
                if (ok && key == u"colspan") element.colSpan = std::clamp(n, 1, 20480);
            }
        }
        bool closed = false;
        for (; pos_ < end_ && text_[pos_] != u'>'; ++pos_)
            if (text_[pos_] == u'/') closed = true;
        ++pos_;
        if (element.keepsSpace && element.display == Display::Block && pos_ < end_ - 1 &&
            text_[pos_] == u'\n')
            ++pos_;
        if (element.kind == Kind::Empty || closed) {
            NewNode(element.parent);
            Inherit();
        }
    }

    QList<std::pair<QString, QString>> Attributes() {
        QList<std::pair<QString, QString>> attributes;
        while (pos_ < end_) {
            SkipSpace();
            if (At(u'>') || At(u'/')) break;
            QString key = Word().toLower();
            if (key.isEmpty()) break;
            QString value = QStringLiteral("1");
            SkipSpace();
            if (At(u'=')) {
                ++pos_;
                SkipSpace();
                value = Word();
            }
            if (!value.isEmpty()) attributes.append({std::move(key), std::move(value)});
        }
        return attributes;
    }

    void ReadClosingTag() {
        ++pos_;
        const QString name = Word().toLower().trimmed();
        while (pos_ < end_ && text_[pos_++] != u'>') {
        }
        int p = Last();
        if (p > 0 && nodes_[p - 1].name == name && nodes_[p - 1].kind == Kind::Empty) --p;
        while (p && nodes_[p].name != name) p = nodes_[p].parent;
        if (!p) return;
        Node& last = nodes_.back();
        if (nodes_[p].keepsSpace && nodes_[p].display == Display::Block && last.textLength &&
            last.lastChar == u'\n') {
            --last.textLength;
            last.lastChar = last.textLength == 1 ? last.firstChar : QChar();
        }
        NewNode(nodes_[p].parent);
        Inherit();
    }

    void SkipDeclaration() {
        ++pos_;
        if (At(u'-') && At(u'-', 1)) {
            pos_ += 2;
            const qsizetype close = text_.indexOf(QLatin1String("-->"), pos_);
            pos_ = close >= 0 ? close + 3 : end_;
            return;
        }
        while (pos_ < end_ && text_[pos_++] != u'>') {
        }
    }

    const QString text_;
    const qsizetype end_;
    qsizetype pos_ = 0;
    std::vector<Node> nodes_;
};

}  // namespace

HtmlTables CountHtmlTables(const QString& html, long long cellLimit) {
    const HtmlOutline outline(html);
    return {.cells = outline.Cells(cellLimit), .widestCell = outline.WidestCell()};
}

}  // namespace pelmora::platform
