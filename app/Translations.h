#pragma once

class QCoreApplication;

namespace belvarin {

// Installs the program's catalogue and Qt's own (standard buttons, dialogs, the command line
// parser's texts) for the first of the user's interface languages that has one. Dates and times
// keep following LC_TIME: only the texts change. The translators belong to the application.
void InstallTranslations(QCoreApplication& application);

} // namespace belvarin
