#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace belvarin {

namespace {

// The catalogues of one language: the program's own, then Qt's. None for English.
struct Catalogues
{
    std::vector<std::unique_ptr<QTranslator>> translators;
};

std::unique_ptr<Catalogues> LoadCatalogues(const QString& language, const QString& folder)
{
    auto loaded = std::make_unique<Catalogues>();
    if (language == QLatin1String("en"))
        return loaded;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QLocale(language), QStringLiteral("belvarin"), QStringLiteral("_"), folder))
        return nullptr;
    loaded->translators.push_back(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded->translators.push_back(std::move(qt));
    return loaded;
}

// The one translator the application holds: it answers from the catalogues of the language in
// force, which an answer to another process changes for a moment without installing anything, so
// that no window hears of a change of language.
class LanguageSwitch : public QTranslator
{
public:
    LanguageSwitch(QString language, QString folder) : m_own(std::move(language)), m_folder(std::move(folder))
    {
        m_active = Of(m_own);
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (m_active)
            for (const auto& translator : m_active->translators)
                if (QString text = translator->translate(context, sourceText, disambiguation, n);
                    !text.isNull())
                    return text;
        return {};
    }
    bool isEmpty() const override { return false; }

    const Catalogues* Of(const QString& language)
    {
        auto found = m_loaded.find(language);
        if (found == m_loaded.end())
            found = m_loaded.emplace(language, LoadCatalogues(language, m_folder)).first;
        return found->second.get();
    }
    const QString& own() const { return m_own; }
    const Catalogues* active() const { return m_active; }
    void SetActive(const Catalogues* catalogues) { m_active = catalogues; }

private:
    QString m_own;
    QString m_folder;
    std::map<QString, std::unique_ptr<Catalogues>> m_loaded; // none: no catalogue for that language
    const Catalogues* m_active = nullptr;
};

LanguageSwitch* g_switch = nullptr;

} // namespace

QString ChooseLanguage(const QStringList& languages, const QString& folder)
{
    for (const QString& language : languages) {
        if (language.startsWith(QStringLiteral("en")))
            break;
        if (QTranslator probe;
            probe.load(QLocale(language), QStringLiteral("belvarin"), QStringLiteral("_"), folder))
            return language;
    }
    return QStringLiteral("en");
}

void InstallLanguage(QCoreApplication& application, const QString& language, const QString& folder)
{
    RemoveTranslations();
    g_switch = new LanguageSwitch(language, folder);
    g_switch->setParent(&application);
    QObject::connect(g_switch, &QObject::destroyed, g_switch, [] { g_switch = nullptr; });
    QCoreApplication::installTranslator(g_switch);
}

void InstallTranslations(QCoreApplication& application)
{
    // uiLanguages() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
    InstallLanguage(application, ChooseLanguage(QLocale().uiLanguages()));
}

void RemoveTranslations()
{
    if (!g_switch)
        return;
    QCoreApplication::removeTranslator(g_switch);
    delete g_switch;
    g_switch = nullptr;
}

QString ChosenLanguage()
{
    return g_switch ? g_switch->own() : QStringLiteral("en");
}

AnswerLanguage::AnswerLanguage(const std::string& language)
{
    if (!g_switch || language.empty())
        return;
    if (const Catalogues* asked = g_switch->Of(QString::fromStdString(language))) {
        m_before = g_switch->active();
        m_switched = true;
        g_switch->SetActive(asked);
    }
}

AnswerLanguage::~AnswerLanguage()
{
    if (g_switch && m_switched)
        g_switch->SetActive(static_cast<const Catalogues*>(m_before));
}

} // namespace belvarin
