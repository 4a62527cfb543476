#pragma once

namespace pelmora::platform {

// Sets the application title and the caption and hint of every tagged
// component of every existing window from the string table, in the
// language of the offset (0, 1000 or 3000).
void RelabelAllForms(int offset);

}  // namespace pelmora::platform
