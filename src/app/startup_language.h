#pragma once

namespace pelmora {

// What every later window's create handler ends with: a click of the main
// window's English item, then of the German or French one for a German or
// French start-up language, so that the new window takes that language.
void ReapplyStartupLanguage();

}  // namespace pelmora
