#pragma once

#include "alarms/speech/SpeechPort.h"

#include <QObject>
#include <QString>

class QThread;

namespace belvarin {

class SpeechWorker;

// Says the alarm's words through Qt TextToSpeech with the speech-dispatcher engine. The engine is
// made on a thread of its own at the first saying (or at Prepare), and every call goes there: making
// it can take seconds (speech-dispatcher may have to be started), and the alarm window must be
// painted and ringing by then. No engine, an engine in its error state, or one that does not begin
// to speak within kStartLimit is reported as EngineMissing.
class QtSpeech : public QObject, public SpeechPort
{
    Q_OBJECT
public:
    static constexpr int kStartLimitMs = 10000;

    QtSpeech();
    ~QtSpeech() override;

    void Say(const std::string& text, const std::string& language) override;
    void Stop() override;
    // Makes the engine now, ahead of its first saying.
    void Prepare();

private:
    void StartThread();

    QThread* m_thread = nullptr;
    SpeechWorker* m_worker = nullptr;
};

} // namespace belvarin
