#pragma once

namespace belvarin {

// The desktop's media players, as far as an alarm that rings has to do with them.
class MediaPlayers
{
public:
    virtual ~MediaPlayers() = default;
    // Pauses every player that is playing, and remembers which.
    virtual void PausePlaying() = 0;
    // Plays again those that PausePlaying paused, and forgets them.
    virtual void ResumePaused() = 0;
};

} // namespace belvarin
