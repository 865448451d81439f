// Saves a table of alarms over and over until killed; each round's table differs, and every alarm of
// one round carries the round's number, so that a reader can tell a whole table from a mixed one.
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::filesystem::path folder = argv[1];
    const int count = std::atoi(argv[2]);
    for (long round = 1;; ++round) {
        belvarin::AlarmTable table;
        const int n = count + static_cast<int>(round % 7); // the size changes too
        for (int i = 0; i < n; ++i)
            table.AppendAlarm("round " + std::to_string(round), "alarm " + std::to_string(i), "01.01.2030",
                              "10:00:00", "0", std::to_string(n));
        belvarin::SaveAlarmDatabase(table, folder);
        if (round == 1) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
