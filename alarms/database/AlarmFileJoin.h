#pragma once

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/database/ContentHash.h"
#include "alarms/database/DataLocation.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"

#include "alarms/files/FileDescriptor.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// What tells one version of a file from another without reading it: the file a link leads to, its
// size and its two times. A rename over it, a write or a touch changes it.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0; // nanoseconds

    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfFile(const std::filesystem::path& path);

// How long files must rest. File times are coarse, so a change in the same moment as a read can
// leave the stamp as it was: a stamp younger than `stillness` says nothing until the content is
// compared. A change is taken as the truth only once the file has been still that long, so that a
// half-written version is never read as one. A file that a save replaced is kept open until it has
// been still for `holdReplaced`, for what another program still writes into it.
struct FileTiming
{
    std::chrono::nanoseconds stillness{0};
    std::chrono::nanoseconds holdReplaced{0};
};
// Whether the file of this stamp has not changed for `quiet` (by the real clock).
bool StillFor(const FileStamp& stamp, std::chrono::nanoseconds quiet);

ContentDigest DigestOf(std::string_view bytes);
ContentDigest DigestOf(const AlarmTable& table);

// A number for one alarm's six fields, to find it again in another version of the file.
std::uint64_t AlarmFingerprint(const AlarmTable::Alarm& alarm);
std::uint64_t AlarmFingerprint(const AlarmTable& table, int i);
// The same of the six fields in the order of the file (as a snapshot's bytes hold them).
std::uint64_t AlarmFingerprint(const std::string_view (&fields)[6]);

// An alarm of the file as the program last read or wrote it: the table's id of the alarm that came
// from it (0 when the program has deleted it since) and its fingerprint.
struct BaseAlarm
{
    std::uint64_t id = 0;
    std::uint64_t fingerprint = 0;
};

// How the program's own changes since `base` (the file as it last read or wrote it) go on top of
// `theirs` (the file as it is now). Adds are kept; a modify or delete is applied to the alarm that is
// still there as it was; a modify of an alarm changed or removed from outside cannot be joined
// (unless the other side made the same change), and the other side's version is kept. A delete of
// an alarm that is no longer there as it was is done already or overtaken, and joins.
struct JoinPlan
{
    // The table after the join, in the file's order, the program's adds at the end. An entry that is
    // one of the program's alarms keeps its id.
    std::vector<AlarmTable::Entry> entries;
    // For each entry, the alarm of `theirs` it stands for (-1 for the program's adds).
    std::vector<int> theirsIndex;
    // Some of the program's changes could not be joined.
    bool conflict = false;
};
JoinPlan PlanJoin(const std::vector<BaseAlarm>& base, const AlarmTable& mine, const AlarmTable& theirs);

// The program's record of its alarm file: the version it last read or wrote, so that a change from
// outside is read before any save and joined with the program's own changes (see PlanJoin).
class AlarmFileBase
{
public:
    // After a load or a save: the file holds what `table` holds now; stamp taken before the read or
    // after the write. A stamp too young to tell (see FileTiming) is checked against the content.
    void Record(const AlarmTable& table, const FileStamp& stamp, const FileTiming& timing = {});
    // The same when the digest of the table's bytes is known (the save that wrote them took it).
    void Record(const AlarmTable& table, const FileStamp& stamp, const FileTiming& timing,
                const ContentDigest& written);
    bool Recorded() const { return m_recorded; }
    const FileStamp& Stamp() const { return m_stamp; }
    const std::vector<BaseAlarm>& Alarms() const { return m_alarms; }
    void Set(std::vector<BaseAlarm> alarms, const FileStamp& stamp);
    void Set(std::vector<BaseAlarm> alarms, const FileStamp& stamp, const ContentDigest& digest,
             bool trusted);
    // Whether the stamp alone tells that the file is unchanged; else the content is compared.
    bool Trusted() const { return m_trusted; }
    const ContentDigest& Digest() const { return m_digest; }
    void Trust() { m_trusted = true; }
    // The alarms stay, the version is unknown: whatever the file holds is read.
    void ForgetVersion();

private:
    bool m_recorded = false;
    bool m_trusted = true;
    FileStamp m_stamp;
    ContentDigest m_digest;
    std::vector<BaseAlarm> m_alarms;
};

struct JoinResult
{
    enum Outcome
    {
        Current,    // the file is the one last read or written (or missing: the save writes it)
        Joined,     // read and joined; the table holds the join
        Damaged,    // changed, but not a file of alarms: kept aside when beforeSave, else left for now
        Unreadable, // changed, and cannot be read: a save must not write over it
        Unsettled,  // changed, but not yet still: not read, perhaps a write still under way
        PlaceTaken, // something that is no file is in its place (a folder, a loop of links): error
    } outcome = Current;
    // A copy kept beside the file: the program's own version (a join that lost some of its
    // changes) or the outside version (Damaged). Empty when none was made.
    std::filesystem::path copy;
    Problem error; // Unreadable: why (CannotOpenFile); PlaceTaken: CannotCreateFile
    // The file as it was found: a save checks at the last moment that it is still this one.
    FileStamp seen;
    // The ids of the alarms that came in from the other version (new or changed there).
    std::vector<std::uint64_t> fromOutside;
};

// When the alarm file is no longer the version `base` records, reads it (with the formats it was
// written with, `written`, rewritten in the current ones, as at start), joins the table's own changes
// onto it and records it as the new base; `saved` then describes the file's content, so that a save
// writes only when the join differs from it. What cannot be joined is kept: the program's own
// version goes to `alarm.blv.conflict-YYYYMMDD-HHMMSS` beside the file first. A version that has not
// been still for timing.stillness is not read yet. A damaged one that has is copied aside (the same
// name) and `saved` cleared, so that the next save writes the program's alarms back. Raises when a
// copy that must be made cannot be.
JoinResult JoinOutsideChanges(AlarmTable& table, const DataLocation& location, AlarmFileBase& base,
                              SavedAlarmDatabase& saved, const TextFormats& written, bool beforeSave,
                              const FileTiming& timing = {});

// A version of the alarm file that a save replaced, kept open, with the version the program took it
// to be: what still reaches it is joined as a change from outside.
struct ReplacedAlarmFile
{
    FileDescriptor file{-1};
    AlarmFileBase base;
};
// Joins what the replaced file holds, when it changed and has been still for timing.stillness (at
// once when atOnce; a version that is not still then is kept as a copy beside the alarm file, not
// joined). Copies go beside location's alarm file, as JoinOutsideChanges makes them.
JoinResult JoinReplacedFile(AlarmTable& table, const DataLocation& location, ReplacedAlarmFile& replaced,
                            const TextFormats& written, const FileTiming& timing, bool atOnce);
// Whether nothing more is to be expected of it: all of it joined, and still for timing.holdReplaced.
bool ReplacedFileDone(const ReplacedAlarmFile& replaced, const FileTiming& timing);

} // namespace belvarin
