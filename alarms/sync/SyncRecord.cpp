#include "alarms/sync/SyncRecord.h"

#include "alarms/database/LineEscape.h"

#include "alarms/files/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace belvarin {

namespace {

constexpr std::string_view kFirstLine = "belvarin-sync-record 1";

std::string Line(std::initializer_list<std::string_view> fields)
{
    std::string line;
    for (const std::string_view f : fields) {
        if (!line.empty())
            line += '\t';
        line += Escaped(f);
    }
    return line + '\n';
}

std::optional<std::int64_t> Number(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t used = 0;
    try {
        const long long n = std::stoll(text, &used);
        if (used != text.size())
            return std::nullopt;
        return n;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::string RecordText(const SyncRecord& record)
{
    std::string text = std::string(kFirstLine) + '\n';
    text += Line({"url", record.collectionUrl});
    text += Line({"token", record.syncToken});
    for (const auto& [syncId, r] : record.alarms) {
        const std::string stopped = r.lastAcknowledged ? std::to_string(r.lastAcknowledged->stoppedAt) : "";
        const std::string occurrence =
            r.lastAcknowledged ? std::to_string(r.lastAcknowledged->occurrence) : "";
        text += Line({"alarm", syncId, r.href, r.etag, r.held ? "1" : "0", stopped, occurrence, r.alarm.title,
                      r.alarm.message, r.alarm.date, r.alarm.time, r.alarm.periodicity, r.alarm.sound});
    }
    for (const PendingAcknowledgement& p : record.pending)
        text += Line({"ack", p.syncId, std::to_string(p.acknowledgement.stoppedAt),
                      std::to_string(p.acknowledgement.occurrence)});
    return text;
}

std::optional<SyncRecord> ReadRecordText(std::string_view text)
{
    SyncRecord record;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine)
        return std::nullopt;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            const auto field = Unescaped(std::string_view(line).substr(start, tab - start));
            if (!field)
                return std::nullopt;
            fields.push_back(*field);
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (fields[0] == "url" && fields.size() == 2) {
            record.collectionUrl = fields[1];
        } else if (fields[0] == "token" && fields.size() == 2) {
            record.syncToken = fields[1];
        } else if (fields[0] == "alarm" && fields.size() == 13) {
            RecordedAlarm r;
            r.href = fields[2];
            r.etag = fields[3];
            r.held = fields[4] == "1";
            const auto stopped = Number(fields[5]), occurrence = Number(fields[6]);
            if (stopped && occurrence)
                r.lastAcknowledged = Acknowledgement{*stopped, *occurrence};
            r.alarm = {fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
            record.alarms[fields[1]] = std::move(r);
        } else if (fields[0] == "ack" && fields.size() == 4) {
            const auto stopped = Number(fields[2]), occurrence = Number(fields[3]);
            if (!stopped || !occurrence)
                return std::nullopt;
            record.pending.push_back({fields[1], {*stopped, *occurrence}});
        } else {
            return std::nullopt;
        }
    }
    return record;
}

SyncRecord LoadRecord(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadRecordText(bytes.str()).value_or(SyncRecord{});
}

void SaveRecord(const std::filesystem::path& path, const SyncRecord& record)
{
    WriteFileAtomically(path, RecordText(record));
    // A record written before by another program keeps its mode; ours is the owner's alone.
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

} // namespace belvarin
