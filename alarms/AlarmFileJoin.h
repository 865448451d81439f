#pragma once

#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"
#include "alarms/DataLocation.h"
#include "alarms/Errors.h"
#include "alarms/TextFormats.h"

#include <cstdint>
#include <filesystem>
#include <string>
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

// A number for one alarm's six fields, to find it again in another version of the file.
std::uint64_t AlarmFingerprint(const AlarmTable::Alarm& alarm);
std::uint64_t AlarmFingerprint(const AlarmTable& table, int i);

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
    // after the write.
    void Record(const AlarmTable& table, const FileStamp& stamp);
    bool Recorded() const { return m_recorded; }
    const FileStamp& Stamp() const { return m_stamp; }
    const std::vector<BaseAlarm>& Alarms() const { return m_alarms; }
    void Set(std::vector<BaseAlarm> alarms, const FileStamp& stamp);

private:
    bool m_recorded = false;
    FileStamp m_stamp;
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
    } outcome = Current;
    // A copy kept beside the file: the program's own version (a join that lost some of its
    // changes) or the outside version (Damaged). Empty when none was made.
    std::filesystem::path copy;
    Problem error; // Unreadable: why (CannotOpenFile)
};

// When the alarm file is no longer the version `base` records, reads it (with the formats it was
// written with, `written`, rewritten in the current ones, as at start), joins the table's own changes
// onto it and records it as the new base; `saved` then describes the file's content, so that a save
// writes only when the join differs from it. What cannot be joined is kept: the program's own
// version goes to `alarm.blv.conflict-YYYYMMDD-HHMMSS` beside the file first. A damaged file is left
// alone unless beforeSave and the table has changed since its last save: then it is copied aside
// (the same name) so that the save may write. Raises when a copy that must be made cannot be.
JoinResult JoinOutsideChanges(AlarmTable& table, const DataLocation& location, AlarmFileBase& base,
                              SavedAlarmDatabase& saved, const TextFormats& written, bool beforeSave);

} // namespace belvarin
