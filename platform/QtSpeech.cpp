#include "platform/QtSpeech.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <functional>
#include <utility>

namespace belvarin {

Q_LOGGING_CATEGORY(lcSpeech, "belvarin.speech", QtWarningMsg)

// Owns the engine, on the speech thread; what it hears goes to `heard` on the thread of `owner`.
class SpeechWorker : public QObject
{
public:
    SpeechWorker(QObject* owner, std::function<void(const SpeechEvent&)> heard)
        : m_owner(owner), m_heard(std::move(heard))
    {
    }

    void Prepare()
    {
        if (m_engine || m_failed)
            return;
        const QStringList engines = QTextToSpeech::availableEngines();
        qCDebug(lcSpeech) << "engines" << engines;
        if (engines.isEmpty()) {
            m_failed = true;
            m_failure = QString();
            return;
        }
        m_engine = engines.contains(QLatin1String("speechd"))
                       ? new QTextToSpeech(QStringLiteral("speechd"), this)
                       : new QTextToSpeech(this);
        connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            qCDebug(lcSpeech) << "state" << state;
            if (state == QTextToSpeech::Speaking) {
                m_begun = true;
                m_startLimit->stop();
            } else if (state == QTextToSpeech::Ready && m_waiting && m_begun) {
                m_waiting = false;
                Tell(SpeechEvent::Kind::Finished, QString());
            } else if (state == QTextToSpeech::Error) {
                Fail();
            }
        });
        m_startLimit = new QTimer(this);
        m_startLimit->setSingleShot(true);
        m_startLimit->setInterval(QtSpeech::kStartLimitMs);
        connect(m_startLimit, &QTimer::timeout, this, [this] {
            if (m_waiting && !m_begun)
                Fail();
        });
    }

    void Say(const QString& text, const QString& language)
    {
        Prepare();
        m_waiting = true;
        m_begun = false;
        if (m_failed || m_engine->state() == QTextToSpeech::Error) {
            Fail();
            return;
        }
        const QLocale locale(language);
        if (m_engine->locale().language() != locale.language())
            m_engine->setLocale(locale);
        m_startLimit->start();
        m_engine->say(text);
    }

    void Stop()
    {
        m_waiting = false;
        if (m_startLimit)
            m_startLimit->stop();
        if (m_engine && m_engine->state() == QTextToSpeech::Speaking)
            m_engine->stop();
    }

private:
    void Tell(SpeechEvent::Kind kind, const QString& detail)
    {
        QMetaObject::invokeMethod(
            m_owner, [heard = m_heard, event = SpeechEvent{kind, detail.toStdString()}] { heard(event); });
    }

    void Fail()
    {
        if (m_engine && !m_failed) {
            m_failure = m_engine->errorString();
            // A dispatcher that has gone stays gone for this engine; a new one may find it again.
            m_engine->deleteLater();
            m_engine = nullptr;
        }
        if (m_startLimit)
            m_startLimit->stop();
        const bool waiting = m_waiting;
        m_waiting = false;
        m_failed = false; // the next saying tries a fresh engine
        if (waiting)
            Tell(SpeechEvent::Kind::EngineMissing, m_failure);
    }

    QObject* m_owner;
    std::function<void(const SpeechEvent&)> m_heard;
    QTextToSpeech* m_engine = nullptr;
    QTimer* m_startLimit = nullptr;
    bool m_failed = false;
    bool m_waiting = false;
    bool m_begun = false;
    QString m_failure;
};

QtSpeech::QtSpeech() = default;

QtSpeech::~QtSpeech()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void QtSpeech::StartThread()
{
    if (m_thread)
        return;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker(this, [this](const SpeechEvent& event) { Report(event); });
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

void QtSpeech::Prepare()
{
    StartThread();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->Prepare(); });
}

void QtSpeech::Say(const std::string& text, const std::string& language)
{
    StartThread();
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, text = QString::fromStdString(text),
                               language = QString::fromStdString(language)] { worker->Say(text, language); });
}

void QtSpeech::Stop()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->Stop(); });
}

} // namespace belvarin
