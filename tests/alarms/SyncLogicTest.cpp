// The sync's logic below the network: the three-way comparison, the record's text and file, and an
// alarm's resource read back (by another Belvarin exactly, by the import once another client has
// changed it).
#include "alarms/Errors.h"
#include "alarms/sync/SyncRecord.h"
#include "alarms/sync/SyncedAlarm.h"
#include "alarms/sync/ThreeWay.h"
#include "alarms/table/AlarmOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

namespace belvarin {
namespace {

const SyncedAlarm kBase{"Tea", "Tea message", "2031-03-04", "07:30:00", "2", "1"};
const SyncedAlarm kLocal{"Tea", "green tea", "2031-03-04", "07:30:00", "2", "1"};
const SyncedAlarm kRemote{"Tea", "Tea message", "2031-03-04", "09:00:00", "2", "1"};

struct ThreeWayCase
{
    const char* name;
    const SyncedAlarm* base;
    const SyncedAlarm* local;
    RemoteState remote;
    const SyncedAlarm* remoteAlarm;
    SyncStep step;
};

TEST(ThreeWayTest, EachCaseOfRecordLocalAndServer)
{
    const ThreeWayCase cases[] = {
        {"unchanged", &kBase, &kBase, RemoteState::Unchanged, nullptr, SyncStep::None},
        {"new here", nullptr, &kLocal, RemoteState::Removed, nullptr, SyncStep::PutNew},
        {"new there", nullptr, nullptr, RemoteState::Changed, &kRemote, SyncStep::TakeServer},
        {"new on both, alike", nullptr, &kRemote, RemoteState::Changed, &kRemote, SyncStep::RecordServer},
        {"new on both, different", nullptr, &kLocal, RemoteState::Changed, &kRemote, SyncStep::KeepBoth},
        {"changed here", &kBase, &kLocal, RemoteState::Unchanged, nullptr, SyncStep::Put},
        {"changed there", &kBase, &kBase, RemoteState::Changed, &kRemote, SyncStep::TakeServer},
        {"changed to the same", &kBase, &kRemote, RemoteState::Changed, &kRemote, SyncStep::RecordServer},
        {"changed differently", &kBase, &kLocal, RemoteState::Changed, &kRemote, SyncStep::KeepBoth},
        {"deleted here", &kBase, nullptr, RemoteState::Unchanged, nullptr, SyncStep::Delete},
        {"deleted here, changed there", &kBase, nullptr, RemoteState::Changed, &kRemote,
         SyncStep::TakeServer},
        // A stop (ACKNOWLEDGED) is no change of the alarm: a one-off gone here is not brought back.
        {"deleted here, only stopped there", &kBase, nullptr, RemoteState::Changed, &kBase, SyncStep::Delete},
        {"deleted there", &kBase, &kBase, RemoteState::Removed, nullptr, SyncStep::DeleteHere},
        {"deleted there, changed here", &kBase, &kLocal, RemoteState::Removed, nullptr, SyncStep::PutNew},
        {"deleted on both", &kBase, nullptr, RemoteState::Removed, nullptr, SyncStep::Forget},
        {"replaced there by no alarm", &kBase, &kBase, RemoteState::Changed, nullptr, SyncStep::None},
    };
    for (const ThreeWayCase& c : cases)
        EXPECT_EQ(static_cast<int>(CompareThreeWay(c.base, c.local, c.remote, c.remoteAlarm)),
                  static_cast<int>(c.step))
            << c.name;
}

TEST(SyncRecordTest, EveryByteOfTheFieldsComesBack)
{
    SyncRecord record;
    record.collectionUrl = "https://cloud.example.org/dav/calendars/ann/alarms/";
    record.syncToken = "http://radicale.org/ns/sync/abc%def";
    RecordedAlarm a;
    a.href = "/dav/calendars/ann/alarms/x y.ics";
    a.etag = "\"e1\"";
    a.alarm = {"Tab\there",
               "line\x0B"
               "break\nand %25",
               "2031-03-04",
               "07:30:00",
               "0",
               "1\x1Fuid=x"};
    a.lastAcknowledged = Acknowledgement{1930375900, 1930375800};
    record.alarms["x"] = a;
    RecordedAlarm foreign;
    foreign.href = "/dav/calendars/ann/alarms/old.ics";
    foreign.etag = "\"e2\"";
    foreign.held = false;
    record.alarms["href:/dav/calendars/ann/alarms/old.ics"] = foreign;
    record.pending.push_back({"x", {1930375999, 1930375800}});
    const std::string text = RecordText(record);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::optional<SyncRecord> back = ReadRecordText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    for (const char* broken :
         {"", "belvarin-sync-record 2\n", "belvarin-sync-record 1\nalarm\tx\n",
          "belvarin-sync-record 1\nack\tx\tsoon\t1\n", "belvarin-sync-record 1\nurl\ta\\q\n"})
        EXPECT_FALSE(ReadRecordText(broken)) << broken;
}

TEST(SyncRecordTest, ASaveThatFailsRaisesAndKeepsTheOldRecord)
{
    test::TempDir folder;
    SyncRecord record;
    record.collectionUrl = "https://example.org/a/";
    SaveRecord(folder / "record", record);
    EXPECT_EQ(LoadRecord(folder / "record"), record);
    test::WriteBytes(folder / "file", "x");
    EXPECT_THROW(SaveRecord(folder / "file" / "record", record), BelvarinError);
    EXPECT_EQ(LoadRecord(folder / "missing"), SyncRecord{});
}

class ResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    static constexpr WallSecond kNow = WallSecond{23000} * 86400; // in 2022
};

// Another Belvarin gets the very bytes back, whatever they are; a zoned alarm is compared on its
// zone's clock.
TEST_F(ResourceTest, AnotherBelvarinReadsTheSameAlarmBack)
{
    const std::string sound = SoundFieldWith(true, [] {
        AlarmOptions o;
        o.syncId = "id-1";
        o.volumePercent = 40;
        o.timeZone = "Europe/Berlin";
        return o;
    }());
    const AlarmTable::Alarm local{"Gym \xFF",
                                  "bag\x0B"
                                  "shoes",
                                  "2031-03-04",
                                  "08:00:00",
                                  "1",
                                  sound};
    const SyncedAlarm synced = SyncedAlarmOf(local, TextFormats{});
    EXPECT_EQ(synced.time, "09:00:00") << "08:00 UTC is 09:00 in Berlin";
    const std::optional<std::string> text =
        ResourceText(synced, Acknowledgement{1930375900, 1930375800}, "UTC");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("UID:id-1"), std::string::npos);
    EXPECT_NE(text->find("ACKNOWLEDGED:20310304T073140Z"), std::string::npos) << *text;
    const ResourceContent back = ReadResource(*text, kNow);
    ASSERT_TRUE(back.alarm);
    EXPECT_EQ(*back.alarm, synced);
    EXPECT_EQ(back.uid, "id-1");
    ASSERT_TRUE(back.acknowledged);
    EXPECT_EQ(*back.acknowledged, (Acknowledgement{1930375900, 1930375800}));
    const TextFormats german{"%d.%m.%Y", "%H:%M:%S"};
    const AlarmTable::Alarm there = TableAlarmOf(*back.alarm, german);
    EXPECT_EQ(there.date, "04.03.2031");
    EXPECT_EQ(there.time, "08:00:00");
    EXPECT_EQ(there.title, local.title);
}

// Once another client changed the event, its fields are stale: the event says what the alarm is.
TEST_F(ResourceTest, AnEventChangedByAnotherClientIsReadFromTheEvent)
{
    const SyncedAlarm synced = WithSyncId(kBase, "id-2");
    std::string text = *ResourceText(synced, std::nullopt, "UTC");
    const std::size_t summary = text.find("SUMMARY:Tea");
    ASSERT_NE(summary, std::string::npos);
    text.replace(summary, 11, "SUMMARY:Coffee");
    const ResourceContent back = ReadResource(text, kNow);
    ASSERT_TRUE(back.alarm);
    EXPECT_EQ(back.alarm->title, "Coffee");
    EXPECT_EQ(back.alarm->time, "07:30:00");
    EXPECT_EQ(SyncIdOf(*back.alarm), "id-2");
    EXPECT_FALSE(back.acknowledged);
}

// A server may write the same start in another form (Radicale turns TZID=Etc/UTC into a UTC time):
// the alarm is still this Belvarin's, fields and all, not another client's event (which would lose a
// once-only alarm whose moment has passed, and its options).
TEST_F(ResourceTest, TheStartRewrittenAsTheSameMomentKeepsTheFields)
{
    SyncedAlarm synced = kBase;
    AlarmOptions options;
    options.volumePercent = 40;
    options.syncId = "id-3";
    synced.sound = SoundFieldWith(true, options);
    const std::string text = *ResourceText(synced, std::nullopt, "Etc/UTC");
    // DTSTART;TZID=Etc/UTC:20310304T073000 as DTSTART:20310304T073000Z
    const std::size_t start = text.find("DTSTART;TZID=");
    ASSERT_NE(start, std::string::npos) << text;
    const std::size_t colon = text.find(':', start);
    const std::size_t end = text.find_first_of("\r\n", colon);
    std::string rewritten = text;
    rewritten.replace(start, end - start, "DTSTART:" + text.substr(colon + 1, end - colon - 1) + "Z");
    for (const std::string& served : {text, rewritten}) {
        // Read after its moment: a past once-only event of another client makes no alarm.
        const ResourceContent back = ReadResource(served, MakeWallSecond(DayNumber(2032, 1, 1), 0));
        ASSERT_TRUE(back.alarm) << served;
        EXPECT_EQ(*back.alarm, synced) << served;
    }
}

} // namespace
} // namespace belvarin
