#include "alarms/database/FormatChange.h"

#include "alarms/table/AlarmTable.h"

#include <clocale>
#include <locale.h>

namespace belvarin {

namespace {

// The C locale's names (AM and PM, English months) for this thread while it lives.
class CLocaleNames
{
public:
    CLocaleNames()
        : m_c(::newlocale(LC_ALL_MASK, "C", locale_t{})), m_previous(m_c ? ::uselocale(m_c) : locale_t{})
    {
    }
    ~CLocaleNames()
    {
        if (m_c) {
            ::uselocale(m_previous);
            ::freelocale(m_c);
        }
    }
    CLocaleNames(const CLocaleNames&) = delete;
    CLocaleNames& operator=(const CLocaleNames&) = delete;

private:
    locale_t m_c;
    locale_t m_previous;
};

// A pattern with %p or %b reads names of the locale it was written under; the current locale may
// have others (no AM and PM at all in German), so the English names of the C locale are tried too.
template <typename Read> bool ReadWithEitherNames(Read&& read)
{
    if (read())
        return true;
    CLocaleNames english;
    return read();
}

} // namespace

int RewriteInCurrentFormats(AlarmTable& table, const TextFormats& written)
{
    const TextFormats current = table.Formats();
    return RewriteInCurrentFormats(table, written, current);
}

int RewriteInCurrentFormats(AlarmTable& table, const TextFormats& written, const TextFormats& current)
{
    table.SetFormats(current);
    const bool changed = !(written == current);
    int rewritten = 0;
    auto rewrite = [&](int i, AlarmTable::Column column, std::string text) {
        if (text != table.Field(i, column)) {
            table.SetField(i, column, std::move(text));
            ++rewritten;
        }
    };
    for (int i = 0; i < table.AlarmCount(); ++i) {
        int day = 0;
        bool twoDigits = false;
        const std::string& date = table.Field(i, AlarmTable::Date);
        if (changed && ReadWithEitherNames([&] { return TryParseDateText(date, day, written, twoDigits); }))
            rewrite(i, AlarmTable::Date, DateText(day, current));
        else if (TryParseDateText(date, day, current, twoDigits) && twoDigits)
            rewrite(i, AlarmTable::Date, DateText(day, current));

        int second = 0;
        const std::string& time = table.Field(i, AlarmTable::Time);
        if (changed && ReadWithEitherNames([&] { return TryParseTimeText(time, second, written); }))
            rewrite(i, AlarmTable::Time, TimeText(second, current));
    }
    return rewritten;
}

} // namespace belvarin
