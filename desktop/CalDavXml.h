#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace belvarin {

// One <response> of a WebDAV multistatus answer.
struct DavResponse
{
    QString href;            // as the server wrote it
    int status = 0;          // the response's own status (a removed member in a sync report); 0: none
    QByteArray etag;         // getetag, quotes included
    bool collection = false; // resourcetype
    bool calendar = false;   // resourcetype holds CalDAV's calendar
    QByteArray calendarData; // calendar-data of a multiget
    QString syncToken;       // the sync-token property (the collection's own, in a PROPFIND)
};

struct Multistatus
{
    std::vector<DavResponse> responses;
    QString syncToken; // the report's new token (sync-collection)
};

// Reads a 207 answer; nothing, with the reader's words in `error`, when it is no multistatus XML.
std::optional<Multistatus> ReadMultistatus(const QByteArray& xml, QString& error);

// The status code of a status line ("HTTP/1.1 404 Not Found"); 0 when it has none.
int StatusOfLine(const QString& line);

// Request bodies.
QByteArray ListingBody();                          // PROPFIND: getetag, resourcetype, sync-token
QByteArray SyncReportBody(const QString& token);   // sync-collection from the token, getetag
QByteArray MultigetBody(const QStringList& hrefs); // calendar-multiget of these (encoded) paths

} // namespace belvarin
