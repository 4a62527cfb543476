#pragma once
// The help system: opens the application's current help file (HTML with an
// anchor per context number, despite its .hlp name) in the program's own
// help viewer window.
//
// The viewer works as the help window it stands in for: Contents, Back and
// Forward (buttons, Alt+Left, Alt+Right), Ctrl+F to search the page (Enter,
// F3 for the next hit, Shift+Enter, Shift+F3 for the previous), Esc to close.
// Its own texts follow the language of the file it shows, and it takes the
// application's current help file at the next topic it is asked for, so an
// open viewer follows a language switch. A help file that is missing, is not
// a regular file (a named pipe, a folder), cannot be read, is empty, is larger
// than kMaxHelpFileBytes, or is damaged (not UTF-8 text, or built so that it
// could not be laid out in a moment: tables nested in tables or of too many
// cells, unclosed elements by the thousand) is reported in the viewer instead.
// Neither the file nor the pictures and style sheets it names are ever waited
// for, and the pictures of a page are decoded up to kMaxHelpPicturePixels
// together.

#include <QString>

class QWidget;

namespace pelmora::platform {

enum HelpCommandId { kHelpContext = 1, kHelpQuit = 2, kHelpContents = 3 };

// kHelpContext opens the current file at the topic of data, kHelpContents at
// its contents, kHelpQuit closes the viewer.
void HelpCommand(HelpCommandId command, int data);

enum class HelpFileStatus { Shown, Missing, NotARegularFile, Unreadable, Empty, TooLarge, Damaged };

// Help files beyond this size are not read. The shipped ones are under 30 KB.
// Qt takes about a second to lay out a megabyte of text, more in tables or
// narrow columns, and the interface waits for it: at this size a quarter of a
// second for plain text, well under a second however it is laid out.
inline constexpr long long kMaxHelpFileBytes = 256 * 1024;

// The pixels of all pictures of a page shown, together: 16 MB decoded, as
// much as two full-HD screens. A picture beyond what is left is left out; its
// size is read from its header, so it is never decoded.
inline constexpr long long kMaxHelpPicturePixels = 4 * 1024 * 1024;

// The viewer, for tests: the file and topic shown (the context number,
// "contents", or the anchor of a followed link), whether it is open, and
// whether the file could be shown.
struct HelpState {
    QString file;
    QString topic;
    bool open = false;
    bool missing = false;  // the file could not be shown, for whatever reason
    HelpFileStatus status = HelpFileStatus::Shown;
};
HelpState CurrentHelp();

// The viewer window while it exists, else nullptr.
QWidget* HelpViewer();

// The help context of F1 with the focus on w: the first non-zero context of w
// and the controls around it, or 0.
int HelpContextAt(QWidget* w);

}  // namespace pelmora::platform
