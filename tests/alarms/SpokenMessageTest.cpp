#include "alarms/speech/SpokenMessage.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace belvarin {
namespace {

using namespace std::chrono_literals;

// The event loop's timers, run by hand: the work due next, in the order of their moments.
struct FakeLoop
{
    struct Pending
    {
        std::chrono::milliseconds at;
        std::function<void()> work;
    };
    SpokenMessage::Schedule Schedule()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> work) {
            pending.push_back({now + delay, std::move(work)});
        };
    }
    // Runs all work due within `span` from now, and moves now on.
    void Pass(std::chrono::milliseconds span)
    {
        const auto until = now + span;
        for (;;) {
            auto next = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it)
                if (it->at <= until && (next == pending.end() || it->at < next->at))
                    next = it;
            if (next == pending.end())
                break;
            now = next->at;
            auto work = std::move(next->work);
            pending.erase(next);
            work();
        }
        now = until;
    }
    std::chrono::milliseconds now{0};
    std::vector<Pending> pending;
};

struct Fixture
{
    Fixture()
    {
        spoken.OnVoice([this](bool on) { voice.push_back(on); });
    }
    test::FakeSpeech speech;
    FakeLoop loop;
    SpokenMessage spoken{speech, loop.Schedule()};
    std::vector<std::string> missing;
    std::vector<bool> voice; // what the sound was told: lowered under the voice, or back
    void Start(std::chrono::seconds limit = 0s)
    {
        spoken.Start("Tea. Leaves out.", "de", limit, [this](const std::string& d) { missing.push_back(d); });
    }
};

TEST(SpokenText, TitleThenMessageEachASentence)
{
    const struct
    {
        const char* title;
        const char* message;
        const char* spoken;
    } cases[] = {
        {"Tea", "Take the leaves out", "Tea. Take the leaves out."},
        {"Tea!", "Ready?", "Tea! Ready?"},
        {"  Tea  ", "", "Tea."},
        {"", "Only a message", "Only a message."},
        // The table's line breaks pause the voice as a sentence's end does.
        {"Shopping", "milk\vbread\v\vcheese", "Shopping. milk. bread. cheese."},
        {"Call", "Anna:\n0123", "Call. Anna: 0123."},
        {"Grüße", "Straße", "Grüße. Straße."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText(c.title, c.message), c.spoken) << c.title;
}

TEST(AlarmSpeaks, ItsOwnChoiceBeforeCustomize)
{
    AlarmOptions unset, on, off;
    on.speak = true;
    off.speak = false;
    EXPECT_FALSE(AlarmSpeaks(unset, false));
    EXPECT_TRUE(AlarmSpeaks(unset, true));
    EXPECT_TRUE(AlarmSpeaks(on, false));
    EXPECT_FALSE(AlarmSpeaks(off, true));
}

TEST(SpokenMessage, SaysTheTextInTheLanguageAtOnce)
{
    Fixture f;
    f.Start();
    ASSERT_EQ(f.speech.said.size(), 1u);
    EXPECT_EQ(f.speech.said[0].text, "Tea. Leaves out.");
    EXPECT_EQ(f.speech.said[0].language, "de");
    EXPECT_TRUE(f.spoken.Speaking());
}

TEST(SpokenMessage, SaysItAgainAPauseAfterEachSayingEnds)
{
    Fixture f;
    f.Start();
    // A long saying: nothing more is said while it lasts, however long.
    f.loop.Pass(60s);
    EXPECT_EQ(f.speech.said.size(), 1u);
    f.speech.Tell(SpeechEvent::Kind::Finished);
    f.loop.Pass(SpokenMessage::kPause - 1ms);
    EXPECT_EQ(f.speech.said.size(), 1u);
    f.loop.Pass(1ms);
    ASSERT_EQ(f.speech.said.size(), 2u);
    EXPECT_EQ(f.speech.said[1].text, "Tea. Leaves out.");
    EXPECT_EQ(f.speech.said[1].language, "de");
    f.speech.Tell(SpeechEvent::Kind::Finished);
    f.loop.Pass(SpokenMessage::kPause);
    EXPECT_EQ(f.speech.said.size(), 3u);
    EXPECT_TRUE(f.missing.empty());
    // The sound steps back under each saying and comes back between them.
    EXPECT_EQ(f.voice, (std::vector<bool>{true, false, true, false, true}));
    f.spoken.Stop();
    EXPECT_EQ(f.voice.back(), false) << "and comes back when the voice is cut short";
}

TEST(SpokenMessage, StopEndsItAndNothingScheduledSpeaksAfter)
{
    Fixture f;
    f.Start();
    f.speech.Tell(SpeechEvent::Kind::Finished); // the next saying is scheduled
    f.spoken.Stop();
    EXPECT_EQ(f.speech.stops, 1);
    EXPECT_FALSE(f.spoken.Speaking());
    f.loop.Pass(5min);
    EXPECT_EQ(f.speech.said.size(), 1u);
    // What the engine tells late is about no alarm.
    f.speech.Tell(SpeechEvent::Kind::EngineMissing, "gone");
    EXPECT_TRUE(f.missing.empty());
}

TEST(SpokenMessage, AStartAfterAStopBeginsAfreshAndTheOldScheduleStaysDead)
{
    Fixture f;
    f.Start();
    f.speech.Tell(SpeechEvent::Kind::Finished);
    f.spoken.Stop();
    f.loop.Pass(3s);
    f.Start(); // the next alarm on screen
    EXPECT_EQ(f.speech.said.size(), 2u);
    // The first ringing's saying would have been due now: it is not said.
    f.loop.Pass(SpokenMessage::kPause);
    EXPECT_EQ(f.speech.said.size(), 2u);
}

TEST(SpokenMessage, TheRingLimitEndsIt)
{
    Fixture f;
    f.Start(25s);
    for (int i = 0; i < 5; ++i) {
        f.speech.Tell(SpeechEvent::Kind::Finished);
        f.loop.Pass(SpokenMessage::kPause);
    }
    // At 0 s, 10 s and 20 s; the one due at 30 s comes after the limit.
    EXPECT_EQ(f.speech.said.size(), 3u);
    EXPECT_FALSE(f.spoken.Speaking());
    EXPECT_EQ(f.speech.stops, 1);
}

TEST(SpokenMessage, AMissingEngineIsToldOnceAndNothingMoreIsSaid)
{
    Fixture f;
    f.Start();
    f.speech.Tell(SpeechEvent::Kind::EngineMissing, "speech-dispatcher is not running");
    ASSERT_EQ(f.missing, std::vector<std::string>{"speech-dispatcher is not running"});
    EXPECT_EQ(f.voice, (std::vector<bool>{true, false})) << "the sound comes back to its volume";
    EXPECT_TRUE(f.spoken.EngineMissing());
    EXPECT_FALSE(f.spoken.Speaking());
    f.speech.Tell(SpeechEvent::Kind::EngineMissing, "again");
    f.loop.Pass(5min);
    EXPECT_EQ(f.missing.size(), 1u);
    EXPECT_EQ(f.speech.said.size(), 1u);
    // The next alarm tries the engine again.
    f.Start();
    EXPECT_EQ(f.speech.said.size(), 2u);
    EXPECT_FALSE(f.spoken.EngineMissing());
}

TEST(SpokenMessage, APortThatOutlivesItTellsItNothing)
{
    test::FakeSpeech speech;
    FakeLoop loop;
    {
        SpokenMessage spoken(speech, loop.Schedule());
        spoken.Start("Tea.", "en", 0s, {});
    }
    // The window has gone; the engine's late word must reach nothing.
    speech.Tell(SpeechEvent::Kind::EngineMissing, "gone");
    EXPECT_EQ(speech.said.size(), 1u);
}

} // namespace
} // namespace belvarin
