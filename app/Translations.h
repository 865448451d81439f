#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QCoreApplication;

namespace belvarin {

// Where the program's catalogues are: embedded in the executable.
inline constexpr const char* kCatalogueFolder = ":/i18n";

// The first of `languages` (names such as "de-DE", as QLocale::uiLanguages() gives them) that has a
// catalogue in `folder`; "en" when English comes first or none has one. English is the source
// language, so a user who puts it before any other gets the English texts.
QString ChooseLanguage(const QStringList& languages, const QString& folder = kCatalogueFolder);

// Installs the program's catalogue and Qt's own (standard buttons, dialogs, the command line
// parser's texts) for the first of the user's interface languages that has one: LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order. Dates and times keep following LC_TIME: only the texts change.
// The translators belong to the application.
void InstallTranslations(QCoreApplication& application);
// The same for one language as ChooseLanguage names it, from `folder`.
void InstallLanguage(QCoreApplication& application, const QString& language,
                     const QString& folder = kCatalogueFolder);
// Takes out what InstallLanguage installed (for tests).
void RemoveTranslations();

// The language this process's texts are in, as ChooseLanguage names it ("en" before any install).
// A command sends it along, so that the running program answers in the language of who asked.
QString ChosenLanguage();

// While it lives, the texts are in `language` (as ChosenLanguage names one) instead of this
// process's own: for the words of an answer to another process. An empty name keeps the process's
// own, as for a caller that named none; so does a language without a catalogue here. Cheap: the
// catalogues stay loaded, and nothing is announced to the windows. For the GUI thread, and only
// around making words, never around a change the windows show (their rows stay in their language).
class AnswerLanguage
{
public:
    explicit AnswerLanguage(const std::string& language);
    ~AnswerLanguage();
    AnswerLanguage(const AnswerLanguage&) = delete;
    AnswerLanguage& operator=(const AnswerLanguage&) = delete;

private:
    const void* m_before = nullptr; // the catalogues in force before
    bool m_switched = false;
};

// `words()` made in `language`, as AnswerLanguage has it.
template <class Words> auto InLanguage(const std::string& language, Words&& words)
{
    const AnswerLanguage asked(language);
    return words();
}

} // namespace belvarin
