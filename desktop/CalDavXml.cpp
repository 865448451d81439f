#include "desktop/CalDavXml.h"

#include <QXmlStreamReader>

namespace belvarin {

namespace {

constexpr QStringView kDav = u"DAV:";
constexpr QStringView kCalDav = u"urn:ietf:params:xml:ns:caldav";

} // namespace

int StatusOfLine(const QString& line)
{
    const QStringList parts = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return 0;
    bool ok = false;
    const int status = parts[1].toInt(&ok);
    return ok ? status : 0;
}

std::optional<Multistatus> ReadMultistatus(const QByteArray& xml, QString& error)
{
    QXmlStreamReader reader(xml);
    Multistatus result;
    bool inResponse = false, inPropstat = false, inProp = false, inResourceType = false, sawRoot = false;
    DavResponse response, props;
    int propstatStatus = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView ns = reader.namespaceUri();
            const QStringView name = reader.name();
            if (!sawRoot) {
                if (ns != kDav || name != u"multistatus") {
                    error = QStringLiteral("no DAV:multistatus in the answer");
                    return std::nullopt;
                }
                sawRoot = true;
                continue;
            }
            if (ns == kDav && name == u"response" && !inResponse) {
                inResponse = true;
                response = DavResponse();
            } else if (ns == kDav && name == u"propstat" && inResponse) {
                inPropstat = true;
                propstatStatus = 0;
                props = DavResponse();
            } else if (ns == kDav && name == u"prop" && inPropstat) {
                inProp = true;
            } else if (ns == kDav && name == u"href" && inResponse && !inPropstat) {
                response.href = reader.readElementText().trimmed();
            } else if (ns == kDav && name == u"status" && inResponse) {
                const int status = StatusOfLine(reader.readElementText());
                (inPropstat ? propstatStatus : response.status) = status;
            } else if (ns == kDav && name == u"sync-token" && !inResponse) {
                result.syncToken = reader.readElementText().trimmed();
            } else if (inProp && ns == kDav && name == u"getetag") {
                props.etag = reader.readElementText().trimmed().toUtf8();
            } else if (inProp && ns == kDav && name == u"sync-token") {
                props.syncToken = reader.readElementText().trimmed();
            } else if (inProp && ns == kDav && name == u"resourcetype") {
                inResourceType = true;
            } else if (inResourceType && ns == kDav && name == u"collection") {
                props.collection = true;
            } else if (inResourceType && ns == kCalDav && name == u"calendar") {
                props.calendar = true;
            } else if (inProp && ns == kCalDav && name == u"calendar-data") {
                props.calendarData = reader.readElementText().toUtf8();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView ns = reader.namespaceUri();
            const QStringView name = reader.name();
            if (ns != kDav)
                continue;
            if (name == u"resourcetype") {
                inResourceType = false;
            } else if (name == u"prop") {
                inProp = false;
            } else if (name == u"propstat" && inPropstat) {
                inPropstat = false;
                // Only the properties the server found count.
                if (propstatStatus == 200 || propstatStatus == 0) {
                    if (!props.etag.isEmpty())
                        response.etag = props.etag;
                    response.collection = response.collection || props.collection;
                    response.calendar = response.calendar || props.calendar;
                    if (!props.calendarData.isEmpty())
                        response.calendarData = props.calendarData;
                    if (!props.syncToken.isEmpty())
                        response.syncToken = props.syncToken;
                }
            } else if (name == u"response" && inResponse) {
                inResponse = false;
                result.responses.push_back(response);
            }
        }
    }
    if (reader.hasError()) {
        error = reader.errorString();
        return std::nullopt;
    }
    if (!sawRoot) {
        error = QStringLiteral("no DAV:multistatus in the answer");
        return std::nullopt;
    }
    return result;
}

QByteArray ListingBody()
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/><d:getetag/><d:sync-token/></d:prop></d:propfind>
)";
}

QByteArray SyncReportBody(const QString& token)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<d:sync-collection xmlns:d="DAV:"><d:sync-token>)" +
           token.toHtmlEscaped().toUtf8() +
           R"(</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>
)";
}

QByteArray MultigetBody(const QStringList& hrefs)
{
    QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/></d:prop>)";
    for (const QString& href : hrefs)
        body += "<d:href>" + href.toHtmlEscaped().toUtf8() + "</d:href>";
    return body + "</c:calendar-multiget>\n";
}

} // namespace belvarin
