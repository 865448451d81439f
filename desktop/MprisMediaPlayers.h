#pragma once

#include "alarms/sound/MediaPlayers.h"

#include <QObject>
#include <QStringList>

namespace belvarin {

// Media players on the session bus, found by their MPRIS names. Every call is asynchronous: a
// player that does not answer holds up neither the alarm nor its sound.
class MprisMediaPlayers : public QObject, public MediaPlayers
{
public:
    MprisMediaPlayers();

    void PausePlaying() override;
    void ResumePaused() override;

private:
    void PauseIfPlaying(const QString& service, unsigned round);

    QStringList m_paused;
    // Answers that come in after a resume belong to a pause that is over.
    unsigned m_round = 0;
};

} // namespace belvarin
