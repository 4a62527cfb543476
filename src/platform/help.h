#pragma once
// The help system: opens the application's current help file (HTML with an
// anchor per context number, despite its .hlp name) in the program's own
// help viewer window.

#include <QString>

class QTextBrowser;
class QWidget;

namespace pelmora::platform {

enum HelpCommandId { kHelpContext = 1, kHelpQuit = 2, kHelpContents = 3 };

// HELP_CONTEXT opens the current file at the topic of data, HELP_CONTENTS at
// its contents, HELP_QUIT closes the viewer.
void HelpCommand(int command, int data);

// The viewer, for tests: the file and topic shown last ("contents" or the
// context number), and whether it is open.
struct HelpState {
    QString file;
    QString topic;
    bool open = false;
    bool missing = false;
};
HelpState CurrentHelp();

// The help context of F1 with the focus on w: the first non-zero context of w
// and the controls around it, or 0.
int HelpContextAt(QWidget* w);

}  // namespace pelmora::platform
