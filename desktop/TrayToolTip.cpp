#include "desktop/TrayToolTip.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/table/NextAlarm.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/Clock.h"

#include <QCoreApplication>

namespace belvarin {

TrayToolTip::TrayToolTip(const AlarmTable& table, const Clock& clock, ListingWords words, Show show)
    : m_table(table), m_clock(clock), m_words(std::move(words)), m_show(std::move(show))
{
}

void TrayToolTip::Update()
{
    // An alarm fired at its moment is moved on once its window is painted: until then, for a while
    // at most, it is still the next alarm rather than none or the one after it.
    constexpr WallSecond kFiringHeld = 60;
    const WallSecond now = m_clock.Now().Second();
    if (m_table.Revision() == m_revision && (m_nextMoment == 0 || now < m_nextMoment + kFiringHeld))
        return;
    m_revision = m_table.Revision();
    const std::optional<NextAlarm> next = m_finder.Find(m_table, now);
    m_nextMoment = next ? next->moment : 0;
    QString tip = QCoreApplication::translate("DesktopIntegration", "Belvarin\n");
    QString line;
    std::optional<ListedAlarm> alarm;
    if (next) {
        const std::string& title = m_table.Field(next->index, AlarmTable::Title);
        tip += QCoreApplication::translate("DesktopIntegration", "Next: ") +
               QString::fromUtf8(title.data(), qsizetype(title.size())) + QStringLiteral(", ") +
               QString::fromStdString(DateText(DayOf(next->moment), m_table.Formats())) + QLatin1Char(' ') +
               QString::fromStdString(TimeText(SecondOfDay(next->moment), m_table.Formats()));
        line = QString::fromStdString(ListLine(m_table, next->index, m_words)).chopped(1);
        alarm = ListedAlarmOf(m_table, next->index, m_words);
    } else {
        tip += QCoreApplication::translate("DesktopIntegration", "No alarms");
    }
    if (!m_wakeLine.isEmpty())
        tip += QLatin1Char('\n') + m_wakeLine;
    m_shown = true;
    m_show(tip, line, alarm);
}

void TrayToolTip::SetWakeLine(const QString& line)
{
    if (line == m_wakeLine)
        return;
    m_wakeLine = line;
    // Shown with the next alarm, once the first check has named it.
    if (!m_shown)
        return;
    m_revision = ~std::uint64_t{0};
    Update();
}

} // namespace belvarin
