#include "platform/help.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/application.h"
#include "platform/component.h"

namespace pelmora::platform {

namespace {

// The viewer's own texts, in the language of the help file shown.
struct ViewerTexts {
    const char* contents;
    const char* back;
    const char* forward;
    const char* find;
    const char* notFound;
    const char* missing;  // %1: the file
    const char* notAFile;
    const char* unreadable;
    const char* empty;
    const char* tooLarge;
    const char* damaged;
};

constexpr ViewerTexts kGermanTexts = {
    "Inhalt",
    "Zur\u00fcck",
    "Vorw\u00e4rts",
    "Suchen:",
    "Nicht gefunden",
    "Die Hilfedatei \u201e%1\u201c wurde nicht gefunden.",
    "Die Hilfedatei \u201e%1\u201c ist keine gew\u00f6hnliche Datei und wurde nicht ge\u00f6ffnet.",
    "Die Hilfedatei \u201e%1\u201c kann nicht gelesen werden.",
    "Die Hilfedatei \u201e%1\u201c ist leer und kann nicht angezeigt werden.",
    "Die Hilfedatei \u201e%1\u201c ist zu gro\u00df und wurde nicht ge\u00f6ffnet.",
    "Die Hilfedatei \u201e%1\u201c ist besch\u00e4digt und kann nicht angezeigt werden.",
};
constexpr ViewerTexts kEnglishTexts = {
    "Contents",
    "Back",
    "Forward",
    "Find:",
    "Not found",
    "The help file \u201c%1\u201d could not be found.",
    "The help file \u201c%1\u201d is not a regular file and was not opened.",
    "The help file \u201c%1\u201d cannot be read.",
    "The help file \u201c%1\u201d is empty and cannot be shown.",
    "The help file \u201c%1\u201d is too large and was not opened.",
    "The help file \u201c%1\u201d is damaged and cannot be shown.",
};
constexpr ViewerTexts kFrenchTexts = {
    "Sommaire",
    "Pr\u00e9c\u00e9dent",
    "Suivant",
    "Rechercher\u00a0:",
    "Introuvable",
    "Le fichier d'aide \u00ab %1 \u00bb est introuvable.",
    "Le fichier d'aide \u00ab %1 \u00bb n'est pas un fichier ordinaire et n'a pas \u00e9t\u00e9 "
    "ouvert.",
    "Le fichier d'aide \u00ab %1 \u00bb ne peut pas \u00eatre lu.",
    "Le fichier d'aide \u00ab %1 \u00bb est vide et ne peut pas \u00eatre affich\u00e9.",
    "Le fichier d'aide \u00ab %1 \u00bb est trop volumineux et n'a pas \u00e9t\u00e9 ouvert.",
    "Le fichier d'aide \u00ab %1 \u00bb est endommag\u00e9 et ne peut pas \u00eatre "
    "affich\u00e9.",
};

const char* Notice(const ViewerTexts& t, HelpFileStatus status) {
    switch (status) {
        case HelpFileStatus::Missing:
            return t.missing;
        case HelpFileStatus::NotARegularFile:
            return t.notAFile;
        case HelpFileStatus::Empty:
            return t.empty;
        case HelpFileStatus::TooLarge:
            return t.tooLarge;
        case HelpFileStatus::Damaged:
            return t.damaged;
        default:
            return t.unreadable;
    }
}

const ViewerTexts& TextsFor(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (name.endsWith(QLatin1String("_d.hlp"))) return kGermanTexts;
    if (name.endsWith(QLatin1String("_f.hlp"))) return kFrenchTexts;
    return kEnglishTexts;
}

QString T(const char* text) { return QString::fromUtf8(text); }

// What Qt lays out in a moment. Reading HTML takes it a time that grows with
// the number of elements times the depth they are nested to, and a list one
// that grows with the square of its items; a table lays out what it holds
// twice (once to find its column widths), so each table nested in another
// doubles the work, and before that Qt makes every cell of its grid (some
// 5 µs and 120 bytes each, the empty ones too); a stretch of text it cannot
// break into lines, or a letter with marks piled on it, takes a time growing
// with the square of its length. Within these bounds any help file is shown
// in about half a second, a second at worst on a busy machine. The shipped
// ones have 669 tags (counting the closing ones), no tables, no word longer
// than 30 letters and no combining marks.
constexpr qsizetype kMaxHelpTags = 3000;
constexpr int kMaxTableNesting = 3;
constexpr int kMaxColumnSpan = 20;
constexpr qint64 kMaxTableCells = 2000;                   // a hundred rows of twenty columns
constexpr qreal kMaxIndentation = 2000;                   // pixels, wider than screens are
constexpr qint64 kMaxLayoutWork = 2 * kMaxHelpFileBytes;  // see LayoutWork
// A paragraph or a table cell costs Qt about as much as this many characters.
constexpr qint64 kBlockWork = 32;
constexpr qsizetype kMaxUnbreakableText = 1000;
constexpr qsizetype kMaxCharacterLength = 32;  // UTF-16 units of a letter with its marks

struct FileBytes {
    HelpFileStatus status;
    QByteArray data;
};

// Reads a file without ever waiting on it: opened without blocking (a named
// pipe with no writer would otherwise hold the program), read only when it is
// a regular file, and never beyond kMaxHelpFileBytes, whatever size the file
// claims (one that grows while read, or a system file that claims none).
FileBytes ReadFile(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? HelpFileStatus::Missing
                                                    : HelpFileStatus::Unreadable,
                {}};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxHelpFileBytes) {
        ::close(fd);
        return {S_ISREG(st.st_mode) ? HelpFileStatus::TooLarge : HelpFileStatus::NotARegularFile,
                {}};
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {HelpFileStatus::Unreadable, {}};
    }
    QByteArray data = f.read(kMaxHelpFileBytes + 1);
    if (f.error() != QFileDevice::NoError) return {HelpFileStatus::Unreadable, {}};
    if (data.size() > kMaxHelpFileBytes) return {HelpFileStatus::TooLarge, {}};
    return {HelpFileStatus::Shown, data};
}

// A picture or style sheet the help names, read as the help file is; nothing
// (but not a null value, which would have Qt read the file itself) when it
// cannot be had.
QVariant ReadPart(int type, const QUrl& url) {
    const FileBytes part = ReadFile(url.isLocalFile() ? url.toLocalFile() : url.path());
    if (part.status != HelpFileStatus::Shown) return QByteArray();
    if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(part.data);
    return part.data;
}

bool IsLocal(const QUrl& url) { return url.isLocalFile() || url.scheme().isEmpty(); }

// A document read only to see whether the viewer could lay it out; its style
// sheets come through ReadPart, and it needs no pictures.
class TrialDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) return QByteArray();
        const QUrl url = baseUrl().resolved(name);
        return IsLocal(url) ? ReadPart(type, url) : QTextDocument::loadResource(type, name);
    }
};

// The work of laying out a frame, in characters: what a table holds, and the
// grid of its columns, count double for each table around it. Tables nested
// deeper than kMaxTableNesting, and text indented further than
// kMaxIndentation (some fifty lists or quotations nested, which Qt is slow to
// read and would lay out a letter to a line), count as more than any document
// may take.
qint64 LayoutWork(const QTextFrame* frame, int tables) {
    if (tables > kMaxTableNesting) return kMaxLayoutWork + 1;
    const qreal indentWidth = frame->document()->indentWidth();
    qint64 work = 0;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* inner = it.currentFrame()) {
            work += LayoutWork(inner, tables + 1);
            if (const auto* table = qobject_cast<const QTextTable*>(inner))
                work += qint64{table->rows()} * table->columns() * kBlockWork << (tables + 1);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextBlockFormat format = block.blockFormat();
        const int levels =
            format.indent() + (block.textList() ? block.textList()->format().indent() : 0);
        if (format.leftMargin() + format.rightMargin() + std::abs(format.textIndent()) +
                levels * indentWidth >
            kMaxIndentation)
            return kMaxLayoutWork + 1;
        work += (block.length() + kBlockWork) << tables;
    }
    return work;
}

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

bool StretchLonger(const QString& text, QTextBoundaryFinder::BoundaryType type, qsizetype limit) {
    QTextBoundaryFinder boundaries(type, text);
    for (qsizetype from = 0, to = boundaries.toNextBoundary(); to >= 0;
         from = to, to = boundaries.toNextBoundary())
        if (to - from > limit) return true;
    return false;
}

// Whether Qt would make tables of the HTML too large to build in a moment:
// more cells than kMaxTableCells, or a cell spanning more than kMaxColumnSpan
// columns.
bool LargeTables(const QString& html) {
    const HtmlOutline outline(html);
    return outline.WidestCell() > kMaxColumnSpan || outline.Cells(kMaxTableCells) > kMaxTableCells;
}

// Whether the text of a help file can be shown: it has something to show, is
// UTF-8 text (a file overwritten with zeros or binary data, or written in
// another encoding, is not), and Qt lays it out in a moment. Its tables are
// judged from the text, and the rest by reading it into a document of its
// own first, so that nothing too much for the layout reaches the viewer.
HelpFileStatus Showable(const QByteArray& data, bool utf8, const QString& html,
                        const QString& file) {
    if (data.isEmpty()) return HelpFileStatus::Empty;
    const bool binary = std::any_of(data.begin(), data.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\f' && u != '\r';
    });
    if (binary || !utf8 || data.count('<') > kMaxHelpTags || LargeTables(html))
        return HelpFileStatus::Damaged;
    TrialDocument trial;
    trial.setBaseUrl(QUrl::fromLocalFile(file));
    trial.setHtml(html);
    if (LayoutWork(trial.rootFrame(), 0) > kMaxLayoutWork) return HelpFileStatus::Damaged;
    const QString text = trial.toPlainText();
    if (text.trimmed().isEmpty()) return HelpFileStatus::Empty;
    if (StretchLonger(text, QTextBoundaryFinder::Line, kMaxUnbreakableText) ||
        StretchLonger(text, QTextBoundaryFinder::Grapheme, kMaxCharacterLength))
        return HelpFileStatus::Damaged;
    return HelpFileStatus::Shown;
}

struct HelpText {
    HelpFileStatus status;
    QString html;
};

// The help file as the viewer shows it: its HTML, or the notice why it cannot.
HelpText ReadHelpFile(const QString& file) {
    const FileBytes read = ReadFile(file);
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString html = fromUtf8(read.data);
    const HelpFileStatus status = read.status == HelpFileStatus::Shown
                                      ? Showable(read.data, !fromUtf8.hasError(), html, file)
                                      : read.status;
    if (status == HelpFileStatus::Shown) return {status, html};
    return {status, QStringLiteral("<html><body><p>%1</p></body></html>")
                        .arg(T(Notice(TextsFor(file), status)).arg(file).toHtmlEscaped())};
}

// The bytes of a data: URL (data:[<type>][;base64],<data>).
QByteArray DataBytes(const QUrl& url) {
    const QByteArray spec = url.path(QUrl::FullyEncoded).toLatin1();
    const qsizetype comma = spec.indexOf(',');
    if (comma < 0) return {};
    const QByteArray data = QByteArray::fromPercentEncoding(spec.mid(comma + 1));
    return spec.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(data) : data;
}

// What is left of kMaxHelpPicturePixels on the page shown. Qt decodes a
// picture whole when it first lays it out, at whatever size it is shown, and
// keeps it while the page is shown; so each is measured by its header first.
class PictureBound {
public:
    void StartPage() { left_ = kMaxHelpPicturePixels; }

    // A picture's bytes when it fits in what is left, else none.
    QByteArray Admit(const QByteArray& picture) {
        QBuffer buffer;
        buffer.setData(picture);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        const qint64 pixels = qint64{size.width()} * size.height();
        if (!size.isValid() || pixels > left_) return QByteArray();
        left_ -= pixels;
        return picture;
    }

private:
    qint64 left_ = kMaxHelpPicturePixels;
};

// A text browser that takes every local document through ReadHelpFile, what
// it names through ReadPart and every picture through its PictureBound, and
// remembers how the last document went.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    HelpFileStatus status = HelpFileStatus::Shown;
    PictureBound pictures;

    QVariant loadResource(int type, const QUrl& name) override {
        const bool page =
            type == QTextDocument::HtmlResource || type == QTextDocument::UnknownResource;
        if (page && name.isLocalFile()) {
            pictures.StartPage();
            HelpText text = ReadHelpFile(name.toLocalFile());
            status = text.status;
            return text.html;
        }
        if (type == QTextDocument::ImageResource) {
            const QVariant picture = IsLocal(name) ? ReadPart(type, name)
                                     : name.scheme() == u"data"
                                         ? QVariant(DataBytes(name))
                                         : QTextBrowser::loadResource(type, name);
            return pictures.Admit(picture.toByteArray());
        }
        if (!page && IsLocal(name)) return ReadPart(type, name);
        return QTextBrowser::loadResource(type, name);
    }
};

class Viewer : public QWidget {
    Q_OBJECT

public:
    Viewer() {
        static const bool accessible = (QAccessible::installFactory(Interface), true);
        (void)accessible;
        setObjectName("HelpViewer");
        setWindowFlag(Qt::Window);
        resize(560, 620);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(4, 4, 4, 4);
        contents_ = Action("HelpContentsAction", {});
        back_ = Action("HelpBackAction", QKeySequence::Back);
        forward_ = Action("HelpForwardAction", QKeySequence::Forward);
        for (auto [action, name] :
             {std::pair{contents_, "HelpContents"}, std::pair{back_, "HelpBack"},
              std::pair{forward_, "HelpForward"}}) {
            auto* button = new QToolButton(this);
            button->setObjectName(name);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            bar->addWidget(button);
        }
        bar->addStretch();
        layout->addLayout(bar);

        browser = new HelpBrowser(this);
        browser->setObjectName("HelpBrowser");
        browser->setOpenLinks(true);
        layout->addWidget(browser, 1);

        findBar_ = new QWidget(this);
        findBar_->setObjectName("HelpFindBar");
        auto* find = new QHBoxLayout(findBar_);
        find->setContentsMargins(4, 4, 4, 4);
        findLabel_ = new QLabel(findBar_);
        findEdit_ = new QLineEdit(findBar_);
        findEdit_->setObjectName("HelpFind");
        findLabel_->setBuddy(findEdit_);  // which names it for assistive technology
        findEdit_->installEventFilter(this);
        notFound_ = new QLabel(findBar_);
        notFound_->setObjectName("HelpNotFound");
        notFound_->hide();
        find->addWidget(findLabel_);
        find->addWidget(findEdit_, 1);
        find->addWidget(notFound_);
        findBar_->hide();
        layout->addWidget(findBar_);

        back_->setEnabled(false);
        forward_->setEnabled(false);
        connect(contents_, &QAction::triggered, this, [] { HelpCommand(kHelpContents, 0); });
        connect(back_, &QAction::triggered, browser, &QTextBrowser::backward);
        connect(forward_, &QAction::triggered, browser, &QTextBrowser::forward);
        connect(browser, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
        connect(browser, &QTextBrowser::sourceChanged, this, [this] { Shown(); });
        connect(Action("HelpFindAction", QKeySequence::Find), &QAction::triggered, this,
                [this] { OpenFindBar(); });
        connect(Action("HelpFindNextAction", QKeySequence::FindNext), &QAction::triggered, this,
                [this] { Find(true, false); });
        connect(Action("HelpFindPreviousAction", QKeySequence::FindPrevious), &QAction::triggered,
                this, [this] { Find(false, false); });
        connect(Action("HelpCloseAction", Qt::Key_Escape), &QAction::triggered, this,
                [this] { Escape(); });
        connect(findEdit_, &QLineEdit::textEdited, this, [this] { Find(true, true); });
        Relabel();
    }

    // Shows a topic of a file: loads the file when it is another one or could
    // not be shown last time, else moves within the page.
    void Show(const QString& file, const QString& topic) {
        QUrl url = QUrl::fromLocalFile(file);
        url.setFragment(topic);
        const bool sameFile =
            browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
        const bool retry = sameFile && browser->status != HelpFileStatus::Shown;
        browser->setSource(url);
        if (retry) browser->reload();
        Shown();
    }

    HelpState State() const {
        HelpState s;
        s.file = browser->source().toLocalFile();
        s.topic = browser->source().fragment();
        s.open = isVisible();
        s.status = browser->status;
        s.missing = s.status != HelpFileStatus::Shown;
        return s;
    }

    HelpBrowser* browser;

protected:
    // Shift+Enter in the search field looks backwards, Enter forwards.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == findEdit_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Find(!(key->modifiers() & Qt::ShiftModifier), false);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // A window of its own to assistive technology, named by its title, as
    // Qt's dialogs and main windows are; a plain widget would be a filler.
    static QAccessibleInterface* Interface(const QString& className, QObject* object) {
        if (className != QLatin1String(staticMetaObject.className()) || !object ||
            !object->isWidgetType())
            return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }

    QAction* Action(const char* name, const QKeySequence& keys) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(keys);
        addAction(a);
        return a;
    }

    // After every change of page: the title and the viewer's language follow
    // the file shown.
    void Shown() {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? App().Title : title);
        Relabel();
    }

    void Relabel() {
        const ViewerTexts& t = TextsFor(browser->source().toLocalFile());
        contents_->setText(T(t.contents));
        back_->setText(T(t.back));
        forward_->setText(T(t.forward));
        back_->setToolTip(T(t.back) + QStringLiteral(" (") +
                          back_->shortcut().toString(QKeySequence::NativeText) + u')');
        forward_->setToolTip(T(t.forward) + QStringLiteral(" (") +
                             forward_->shortcut().toString(QKeySequence::NativeText) + u')');
        findLabel_->setText(T(t.find));
        notFound_->setText(T(t.notFound));
    }

    void OpenFindBar() {
        findBar_->show();
        findEdit_->setFocus();
        findEdit_->selectAll();
    }

    // Searches for the search field's text, wrapping round at the end of the
    // page. While typing the search starts over from the hit shown.
    void Find(bool forward, bool fromHit) {
        const QString text = findEdit_->text();
        if (text.isEmpty()) {
            notFound_->hide();
            return;
        }
        if (fromHit) {
            QTextCursor c = browser->textCursor();
            c.setPosition(c.selectionStart());
            browser->setTextCursor(c);
        }
        const QTextDocument::FindFlags flags =
            forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
        bool found = browser->find(text, flags);
        if (!found) {
            QTextCursor c = browser->textCursor();
            c.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
            browser->setTextCursor(c);
            found = browser->find(text, flags);
        }
        notFound_->setVisible(!found);
    }

    void Escape() {
        if (findBar_->isVisible()) {
            findBar_->hide();
            browser->setFocus();
        } else {
            close();
        }
    }

    QAction *contents_, *back_, *forward_;
    QWidget* findBar_;
    QLabel *findLabel_, *notFound_;
    QLineEdit* findEdit_;
};

Viewer*& TheViewer() {
    static Viewer* viewer = nullptr;
    return viewer;
}

void Open(const QString& topic) {
    Viewer*& v = TheViewer();
    if (!v) v = new Viewer;
    v->Show(App().HelpFile, topic);
    v->show();
    v->raise();
    v->activateWindow();
}

}  // namespace

void HelpCommand(HelpCommandId command, int data) {
    switch (command) {
        case kHelpContext:
            Open(QString::number(data));
            break;
        case kHelpContents:
            Open(QStringLiteral("contents"));
            break;
        case kHelpQuit:
            if (Viewer*& v = TheViewer()) {
                delete v;
                v = nullptr;
            }
            break;
    }
}

HelpState CurrentHelp() {
    const Viewer* v = TheViewer();
    return v ? v->State() : HelpState{};
}

QWidget* HelpViewer() { return TheViewer(); }

long long HelpTableCells(const QString& html, long long limit) {
    return HtmlOutline(html).Cells(limit);
}

int HelpContextAt(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (Component* c = Component::Of(w); c && c->HelpContext != 0) return c->HelpContext;
    return 0;
}

}  // namespace pelmora::platform

#include "help.moc"
