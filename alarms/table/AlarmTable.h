#pragma once

#include "alarms/time/TextFormats.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace belvarin {

class RowList;

// The six parallel columns of alarms. Alarm i is entry i of each; only the table changes them, so
// they always have the same length. Fields are bytes: nothing here trims, converts or validates them.
//
// The list that shows the alarms (`ShowRowsIn`) follows every change by itself, by the rows it
// touches: an append adds one row, a replace or a changed field rewrites one, a removal removes
// them. Changes made while a `ChangeBatch` is alive regenerate the rows once, when the outermost
// batch ends.
class AlarmTable
{
public:
    enum Column
    {
        Title,
        Message,
        Date,
        Time,
        Periodicity,
        Sound
    };

    struct Alarm
    {
        std::string title, message, date, time, periodicity, sound;
    };

    AlarmTable() = default;
    // formats: those its date and time texts are written in; whoever writes the file hands in the
    // current ones, and every reader or writer of the texts takes them from here.
    explicit AlarmTable(TextFormats formats) : m_formats(std::move(formats)) {}
    // A copy takes the alarms and their formats, never the list: each table keeps the list it shows
    // its rows in.
    AlarmTable(const AlarmTable& other);
    AlarmTable& operator=(const AlarmTable& other);

    const TextFormats& Formats() const { return m_formats; }
    // Once its texts are written in other formats (RewriteInCurrentFormats).
    void SetFormats(TextFormats formats) { m_formats = std::move(formats); }

    int AlarmCount() const { return static_cast<int>(m_titles.size()); }
    void AppendAlarm(std::string title, std::string message, std::string date, std::string time,
                     std::string periodicity, std::string sound);
    void ReplaceAlarm(int i, std::string title, std::string message, std::string date, std::string time,
                      std::string periodicity, std::string sound);
    // As above, with the text the row shows instead of the one the fields make.
    void ReplaceAlarm(int i, Alarm alarm, const std::string& rowText);
    void RemoveAlarm(int i);
    // Puts an alarm just removed back at index i under its old id, as undoing the removal does.
    void PutBack(int i, Alarm alarm, std::uint64_t id);
    // Room for n alarms in all, so that a load grows each column once.
    void Reserve(int n);
    // Removes all these alarms (any order, repeats allowed) in one pass over the table.
    void RemoveAlarms(std::vector<int> indices);

    // The whole content at once, in this order: an entry whose id is one of this table's keeps that
    // id (0: a new alarm, which gets a new one). The list is regenerated once.
    struct Entry
    {
        std::uint64_t id = 0;
        Alarm alarm;
    };
    void Assign(std::vector<Entry> entries);

    // Reading or writing outside a column raises IndexOutOfBounds with the index.
    const std::string& Field(int i, Column column) const;
    void SetField(int i, Column column, std::string value);
    Alarm AlarmAt(int i) const;

    // The columns, read-only.
    const std::vector<std::string>& titles() const { return m_titles; }
    const std::vector<std::string>& messages() const { return m_messages; }
    const std::vector<std::string>& dates() const { return m_dates; }
    const std::vector<std::string>& times() const { return m_times; }
    const std::vector<std::string>& periodicities() const { return m_periodicities; }
    const std::vector<std::string>& sounds() const { return m_sounds; }

    // Goes up with every change of the alarms, so that a save can tell "nothing changed" cheaply.
    std::uint64_t Revision() const { return m_revision; }

    // The alarms whose date text and time text are exactly these, in table order. Reads a small key
    // per alarm rather than the texts, so that checking a second stays quick in a long table.
    std::vector<int> AlarmsAt(const std::string& date, const std::string& time) const;

    // A number that names alarm i for as long as it stays in the table, whatever moves around it.
    std::uint64_t IdAt(int i) const;
    // The index of the alarm with that id, or -1 when it has been removed.
    int IndexOfId(std::uint64_t id) const;

    // The list that follows the table from now on (nullptr: none); it is regenerated at once.
    void ShowRowsIn(RowList* rows);
    // Regenerates every row of a list from the table; no row stays selected.
    void RebuildRows(RowList& rows) const;

    class ChangeBatch
    {
    public:
        explicit ChangeBatch(AlarmTable& table);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        AlarmTable& m_table;
    };

    // Whether alarm i plays its sound: its sound field is exactly SoundField(true), or that followed by
    // the alarm's own options (AlarmOptions.h); anything else, a hand-edited "yes" included, is silent.
    bool PlaysSound(int i) const
    {
        const std::string& field = Field(i, Sound);
        return field == SoundField(true) || (field.size() > 1 && field[0] == '1' && field[1] == '\x1F');
    }
    static std::string SoundField(bool plays) { return plays ? "1" : "0"; }

    // The five fields joined by four backquotes. The last is the periodicity line: the list puts it
    // into words in the user's language.
    static std::string RowText(const std::string& title, const std::string& message, const std::string& date,
                               const std::string& time, const std::string& periodicity);
    // With the mark of its time zone when the alarm has one of its own.
    static std::string RowText(const Alarm& alarm);
    // After the periodicity line of an alarm with a time zone of its own: kRowZoneMark and the zone's
    // name, for the list to name it; empty for any other alarm.
    static constexpr char kRowZoneMark = '\x1F';
    static std::string RowZoneMark(const std::string& soundField);

private:
    TextFormats m_formats;
    std::vector<std::string> m_titles, m_messages, m_dates, m_times, m_periodicities, m_sounds;
    std::vector<std::uint64_t> m_ids;
    // A hash of each alarm's date and time texts, kept with every change of either.
    std::vector<std::uint32_t> m_whenKeys;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_revision = 0;
    RowList* m_rows = nullptr;
    int m_batches = 0;
    bool m_rowsStale = false;

    std::vector<std::string>& ColumnRef(Column column);
    const std::vector<std::string>& ColumnRef(Column column) const;
    void CheckIndex(int i) const;
    static std::uint32_t WhenKey(const std::string& date, const std::string& time);
    // Brings the list up to date after a change that touched more than one row.
    void RowsChanged();
};

} // namespace belvarin
