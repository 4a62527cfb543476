#pragma once

namespace pelmora {

// Sets the application title and creates the six windows in order, each with
// its create handler. Needs a QApplication.
void StartProgram();
// Destroys every window (what exit does), so that a new start is possible.
void StopProgram();

}  // namespace pelmora
