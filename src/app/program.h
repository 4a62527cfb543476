#pragma once

#include <functional>

namespace pelmora {

// Sets the application title and creates the six windows in order, each with
// its create handler. Needs a QApplication.
void StartProgram();
// Destroys every window (what exit does), so that a new start is possible.
void StopProgram();

// The whole run of the program from its executable's name: the application
// object, the start, the message loop until the main window closes, the end.
// started, if given, runs once the main window is shown.
int RunProgram(char* argv0, const std::function<void()>& started = {});

}  // namespace pelmora
