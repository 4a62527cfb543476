#pragma once
// State the program's windows share, and the windows themselves. A window's
// variable is set when its creation begins; StopProgram (app/program.h)
// clears it right after destroying that window, the last-created first.

#include <QString>
#include <QStringList>

#include "services/strings.h"

namespace pelmora {

class TForm1;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

inline TForm1* Form1 = nullptr;
inline TAboutBox* AboutBox = nullptr;
inline TForm2* Form2 = nullptr;
inline TForm3* Form3 = nullptr;
inline TForm4* Form4 = nullptr;
inline TForm5* Form5 = nullptr;

// Values at load; ResetShared() brings them back for a new start.
inline QString DecimalSep;       // the locale's decimal separator, read last at start-up
inline QString StartupLanguage;  // see kLanguages (shared/languages.h)
inline bool USLocale = false;    // the user's default language is 1033
inline bool ImperialUnits = false;
inline QStringList AWGList;  // the 44 gauge names, "0000" to "40"
inline QStringList ImperialLengthUnits;
inline QStringList MetricLengthUnits;
inline int LanguageOffset = kGerman;  // kGerman, kEnglish or kFrench

void ResetShared();

}  // namespace pelmora
