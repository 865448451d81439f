#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace belvarin {

class RowList;

// The six parallel columns of alarms, as the main window owns them. Alarm i is entry i of each.
// Fields are bytes: nothing here trims, converts or validates them.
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

    int AlarmCount() const { return static_cast<int>(titluri.size()); }
    void AppendAlarm(std::string title, std::string message, std::string date, std::string time,
                     std::string periodicity, std::string sound);
    void ReplaceAlarm(int i, std::string title, std::string message, std::string date, std::string time,
                      std::string periodicity, std::string sound);
    void RemoveAlarm(int i);

    // Reading or writing outside a column raises "List index out of bounds (%d)".
    const std::string& Field(int i, Column column) const;
    void SetField(int i, Column column, std::string value);
    Alarm AlarmAt(int i) const;

    // A number that names alarm i for as long as it stays in the table, whatever moves around it.
    std::uint64_t IdAt(int i) const;
    // The index of the alarm with that id, or -1 when it has been removed.
    int IndexOfId(std::uint64_t id) const;

    // Regenerates every row of the list from the table; no row stays selected.
    void RebuildRows(RowList& rows) const;

    static std::string PeriodicityLabel(const std::string& code);
    static std::string RowText(const std::string& title, const std::string& message, const std::string& date,
                               const std::string& time, const std::string& periodicity);

    // The columns keep the names the rest of the program knows them by.
    std::vector<std::string> titluri, lista_mesaj, lista_data, time, del, wave;
    // Staging list of the database file: empty whenever no load or save runs.
    std::vector<std::string> Cache;

private:
    std::vector<std::uint64_t> m_ids;
    std::uint64_t m_nextId = 1;

    std::vector<std::string>& ColumnRef(Column column);
    const std::vector<std::string>& ColumnRef(Column column) const;
    void CheckIndex(int i, const std::vector<std::string>& column) const;
};

} // namespace belvarin
