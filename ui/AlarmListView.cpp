#include "ui/AlarmListView.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/table/EraseIndices.h"
#include "alarms/table/MessageText.h"
#include "alarms/time/Calendar.h"
#include "alarms/time/ZoneTime.h"
#include "settings/Settings.h"
#include "ui/RepeatWords.h"

#include <QApplication>
#include <QCollator>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace belvarin {

// Off unless asked for (QT_LOGGING_RULES): lets an outside test see what the list holds.
Q_LOGGING_CATEGORY(lcRows, "belvarin.rows", QtWarningMsg)

namespace {

const char* const kHeaders[] = {QT_TRANSLATE_NOOP("AlarmListView", "Name"),
                                QT_TRANSLATE_NOOP("AlarmListView", "Message"),
                                QT_TRANSLATE_NOOP("AlarmListView", "Date"),
                                //: Column title: the time of day the alarm is due.
                                QT_TRANSLATE_NOOP("AlarmListView", "Hour"),
                                //: Column title: how the alarm repeats (Daily, Weekly, ...).
                                QT_TRANSLATE_NOOP("AlarmListView", "Periodicity")};
const int kWidths[] = {91, 237, 65, 64, 112};

QColor Blend(const QColor& base, const QColor& tint, double share)
{
    const auto mix = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                  mix(base.blue(), tint.blue()));
}

// The grid is a faint tint of the list's background, light or dark: between the columns towards
// the text colour, under the rows towards the desktop's highlight.
QColor GridVertical(const QPalette& p)
{
    return Blend(p.color(QPalette::Base), p.color(QPalette::Text), 0.06);
}

QColor GridHorizontal(const QPalette& p)
{
    return Blend(p.color(QPalette::Base), QApplication::palette().color(QPalette::Highlight), 0.15);
}

// Cells indented by 2 pixels and clipped, with the grid drawn after each column and under each row.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        o.rect.adjust(2, 0, 0, 0);
        o.textElideMode = Qt::ElideNone;
        if (o.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        QStyledItemDelegate::paint(painter, o, index);
        painter->save();
        painter->setPen(GridHorizontal(option.palette));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->setPen(GridVertical(option.palette));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
    // Tall enough for the font's ascent and descent at any scale, with the grid line under them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int text = int(std::ceil(QFontMetricsF(option.font).height()));
        size.setHeight(std::max(size.height(), text + 2 * kTextPadding + 1));
        return size;
    }

private:
    static constexpr int kTextPadding = 1;
};

// Words in the user's language's order, whatever their case; moments as numbers.
class RowSorter : public QSortFilterProxyModel
{
public:
    explicit RowSorter(QObject* parent) : QSortFilterProxyModel(parent)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_collator.setNumericMode(true);
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        // The moments straight from the rows: a sort asks n log n times.
        if (const auto* rows = dynamic_cast<const AlarmRowModel*>(left.model());
            rows && (left.column() == 2 || left.column() == 3))
            return rows->MomentKey(left.row(), left.column()) < rows->MomentKey(right.row(), right.column());
        const QVariant l = left.data(sortRole());
        const QVariant r = right.data(sortRole());
        if (l.typeId() == QMetaType::QString && r.typeId() == QMetaType::QString)
            return m_collator.compare(l.toString(), r.toString()) < 0;
        return QSortFilterProxyModel::lessThan(left, right);
    }

private:
    QCollator m_collator;
};

} // namespace

int AlarmRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AlarmRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

namespace {
// Marks a row that came without separators.
constexpr std::uint32_t kSplitAtBackquotes = UINT32_MAX;

QString Shown(std::string_view field)
{
    return QString::fromStdString(ListMessage(DisplayPrefix(field)));
}
} // namespace

std::optional<std::string_view> AlarmRowModel::Field(const std::string& rowText, int column)
{
    std::size_t start = 0;
    for (int k = 0; k < column; ++k) {
        const std::size_t quote = rowText.find('`', start);
        if (quote == std::string::npos)
            return std::nullopt;
        start = quote + 1;
    }
    const std::size_t end = rowText.find('`', start);
    return std::string_view(rowText).substr(start,
                                            end == std::string::npos ? std::string::npos : end - start);
}

std::optional<std::string_view> AlarmRowModel::Field(const std::string& rowText,
                                                     const RowSeparators& separators, int column)
{
    if (separators[0] == kSplitAtBackquotes)
        return Field(rowText, column);
    const std::size_t start = column == 0 ? 0 : std::size_t{separators[column - 1]} + 1;
    // The periodicity line ends where the mark of the alarm's own time zone begins.
    const std::size_t end = column == 4
                                ? std::min(rowText.find(AlarmTable::kRowZoneMark, start), rowText.size())
                                : std::size_t{separators[column]};
    if (start > end || end > rowText.size())
        return std::nullopt;
    return std::string_view(rowText).substr(start, end - start);
}

std::optional<std::string_view> AlarmRowModel::Zone(const std::string& rowText,
                                                    const RowSeparators& separators)
{
    if (separators[0] == kSplitAtBackquotes || separators[3] >= rowText.size())
        return std::nullopt;
    const std::size_t mark = rowText.find(AlarmTable::kRowZoneMark, std::size_t{separators[3]} + 1);
    if (mark == std::string::npos)
        return std::nullopt;
    return std::string_view(rowText).substr(mark + 1);
}

QString AlarmRowModel::Cell(const std::string& rowText, int column)
{
    const auto field = Field(rowText, column);
    return field ? Shown(*field) : QString();
}

QString AlarmRowModel::Cell(const std::string& rowText, const RowSeparators& separators, int column)
{
    const auto field = Field(rowText, separators, column);
    return field ? Shown(*field) : QString();
}

QString AlarmRowModel::RowWords(int row) const
{
    const auto shown = [&](int column) { return data(this->index(row, column), Qt::DisplayRole).toString(); };
    //: How a screen reader reads a row of the alarm list: %1 the title, %2 the date, %3 the time, %4 how
    //: it repeats ("Tea, 05.01.2027 07:00:00, Daily").
    return QCoreApplication::translate("AlarmListView", "%1, %2 %3, %4")
        .arg(shown(0), shown(2), shown(3), shown(4));
}

QVariant AlarmRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // A screen reader says the row where the focus is: the first cell is the row in words, the
    // message its description; any other cell is its own text, described by the row.
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return RowWords(index.row());
    if (role == Qt::AccessibleDescriptionRole)
        return index.column() == 0 ? data(index.siblingAtColumn(1), Qt::DisplayRole)
                                   : QVariant(RowWords(index.row()));
    if (role == Qt::DisplayRole && index.column() != 4)
        return Cell(m_rows[index.row()], m_separators[index.row()], index.column());
    // The last part is the periodicity line; a row without one shows no label. A label may be longer
    // than its narrow column.
    if ((role == Qt::DisplayRole || role == Qt::ToolTipRole || role == kSortRole) && index.column() == 4) {
        const std::string& row = m_rows[index.row()];
        const RowSeparators& separators = m_separators[index.row()];
        const auto line = Field(row, separators, 4);
        if (!line)
            return QString();
        const auto date = Field(row, separators, 2), time = Field(row, separators, 3);
        int day = 0, second = 0;
        const bool reads = date && time && TryParseDateText(*date, day, m_formats) &&
                           TryParseTimeText(*time, second, m_formats);
        return RepeatLineWords(*line, m_formats,
                               reads ? std::optional(MakeWallSecond(day, second)) : std::nullopt);
    }
    // The list shows local time; an alarm with a zone of its own names it, and its time there.
    if (role == Qt::ToolTipRole && (index.column() == 2 || index.column() == 3))
        return ZoneToolTip(index.row());
    if (role == kSortRole) {
        if (index.column() == 2 || index.column() == 3)
            return qlonglong(MomentKey(index.row(), index.column()));
        return Cell(m_rows[index.row()], m_separators[index.row()], index.column());
    }
    return {};
}

std::int64_t AlarmRowModel::MomentKey(int row, int column) const
{
    const std::int64_t m = Moment(row);
    if (column == 2 || m == std::numeric_limits<std::int64_t>::max())
        return m;
    // By the time of day, then the day.
    constexpr std::int64_t kDay = 86400;
    return (m % kDay + kDay) % kDay * (std::int64_t{1} << 40) + m / kDay;
}

namespace {
constexpr std::int64_t kNotRead = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kUnreadable = std::numeric_limits<std::int64_t>::max();
} // namespace

std::int64_t AlarmRowModel::Moment(int row) const
{
    std::int64_t& moment = m_moments[row];
    if (moment != kNotRead)
        return moment;
    const auto date = Field(m_rows[row], m_separators[row], 2);
    const auto time = Field(m_rows[row], m_separators[row], 3);
    int day = 0;
    int second = 0;
    moment =
        date && time && TryParseDateText(*date, day, m_formats) && TryParseTimeText(*time, second, m_formats)
            ? std::int64_t{day} * 86400 + second
            : kUnreadable;
    return moment;
}

QString AlarmRowModel::ZoneToolTip(int row) const
{
    const auto zone = Zone(m_rows[row], m_separators[row]);
    if (!zone)
        return {};
    const std::int64_t moment = Moment(row);
    const QString name = QString::fromStdString(std::string(*zone));
    if (moment == kUnreadable)
        return QCoreApplication::translate("AlarmListView", "Time zone: %1").arg(name);
    const WallSecond there = ZoneWallOfLocal(moment, std::string(*zone));
    return QCoreApplication::translate("AlarmListView", "%1 %2 in %3, shown in local time")
        .arg(QString::fromStdString(DateText(DayOf(there), m_formats)),
             QString::fromStdString(TimeText(SecondOfDay(there), m_formats)), name);
}

void AlarmRowModel::SetFormats(TextFormats formats)
{
    beginResetModel();
    m_formats = std::move(formats);
    std::fill(m_moments.begin(), m_moments.end(), kNotRead);
    endResetModel();
}

QVariant AlarmRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= 5)
        return {};
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("AlarmListView", kHeaders[section]);
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder); // the next alarm first
    return {};
}

void AlarmRowModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_separators.clear();
    m_moments.clear();
    endResetModel();
}

void AlarmRowModel::Append(std::vector<std::string> rows, std::vector<RowSeparators> separators)
{
    if (rows.empty())
        return;
    separators.resize(rows.size(), RowSeparators{kSplitAtBackquotes});
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_separators.insert(m_separators.end(), separators.begin(), separators.end());
    m_moments.resize(m_rows.size(), kNotRead);
    endInsertRows();
}

void AlarmRowModel::Replace(int row, std::string text, const RowSeparators* separators)
{
    m_rows.at(row) = std::move(text);
    m_separators.at(row) = separators ? *separators : RowSeparators{kSplitAtBackquotes};
    m_moments.at(row) = kNotRead;
    Q_EMIT dataChanged(index(row, 0), index(row, 4));
}

void AlarmRowModel::Remove(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    // Runs of neighbouring rows, each one removal for the views.
    std::vector<std::pair<int, int>> runs;
    for (const int r : rows) {
        if (!runs.empty() && runs.back().second + 1 == r)
            runs.back().second = r;
        else
            runs.emplace_back(r, r);
    }
    // Scattered over the list (many alarms of one second), one reset costs the views less than
    // a removal per run.
    constexpr std::size_t kMostRuns = 32;
    if (runs.size() > kMostRuns) {
        beginResetModel();
        EraseIndices(m_rows, rows);
        EraseIndices(m_separators, rows);
        EraseIndices(m_moments, rows);
        endResetModel();
        return;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        m_separators.erase(m_separators.begin() + run->first, m_separators.begin() + run->second + 1);
        m_moments.erase(m_moments.begin() + run->first, m_moments.begin() + run->second + 1);
        endRemoveRows();
    }
}

AlarmListView::AlarmListView(QWidget* parent)
    : QTreeView(parent), m_model(new AlarmRowModel(this)), m_sorted(new RowSorter(this))
{
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(AlarmRowModel::kSortRole);
    setModel(m_sorted);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GridDelegate(this));

    QHeaderView* h = header();
    h->setFixedHeight(17);
    // Ascending, descending, then the table's order again.
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    h->setSortIndicatorClearable(true);
    h->setSortIndicator(-1, Qt::AscendingOrder);
    connect(h, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        m_sorted->sort(column, order);
        Q_EMIT SortChanged(SortCode());
    });
    h->setSectionsMovable(false);
    h->setStretchLastSection(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < 5; ++i)
        h->resizeSection(i, kWidths[i]);
}

int AlarmListView::SortCode() const
{
    return ListSortCode(header()->sortIndicatorSection(),
                        header()->sortIndicatorOrder() == Qt::DescendingOrder);
}

void AlarmListView::SortBy(int code)
{
    if (code == SortCode())
        return;
    const ListSort sort = ListSortOf(code);
    const QSignalBlocker quiet(header());
    header()->setSortIndicator(sort.column, sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_sorted->sort(sort.column, sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QModelIndex AlarmListView::ShownIndex(int row, int column) const
{
    return m_sorted->mapFromSource(m_model->index(row, column));
}

void AlarmListView::FitColumnsTo(const std::string& dateText, const std::string& timeText)
{
    const QFontMetrics m(font());
    const QFontMetrics titles(header()->font());
    const auto width = [&m](const QString& text) { return m.horizontalAdvance(text) + 8; };
    // The longer labels of the three first choices and the rules people pick most.
    RepeatDescription lastDay;
    lastDay.kind = RepeatDescription::Kind::Monthly;
    lastDay.on = RepeatDescription::On::LastDay;
    RepeatDescription until;
    until.kind = RepeatDescription::Kind::Weekly;
    until.until = DayNumber(2027, 12, 28);
    RepeatDescription off;
    off.kind = RepeatDescription::Kind::Weekdays;
    off.enabled = false;
    int repeat = 0;
    for (const RepeatDescription& d : {lastDay, until, off, RepeatDescription{}})
        repeat = std::max(repeat, width(RepeatWords(d, m_model->Formats())));
    const int samples[] = {0, 0, width(QString::fromStdString(dateText)),
                           width(QString::fromStdString(timeText)), repeat};
    for (int column : {0, 2, 3, 4}) {
        // The title beside the sort mark.
        const int title = titles.horizontalAdvance(
                              m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                          24;
        header()->resizeSection(column, std::max({kWidths[column], title, samples[column]}));
    }
    FitMessageColumn();
}

void AlarmListView::FitMessageColumn()
{
    // The message column gives way, so that the others stay whole beside a scroll bar too.
    int others = 0;
    for (int c : {0, 2, 3, 4})
        others += header()->sectionSize(c);
    const int available = viewport()->width() > 0 ? viewport()->width() : 574 - 2 * frameWidth();
    header()->resizeSection(1, std::max(80, std::min(kWidths[1], available - others)));
}

void AlarmListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    FitMessageColumn();
}

void AlarmListView::ClearRows()
{
    m_model->Clear();
}

void AlarmListView::AppendRow(const std::string& rowText)
{
    m_model->Append({rowText});
    qCDebug(lcRows, "rows: %d", RowCount());
}

void AlarmListView::AppendRows(std::vector<std::string> rowTexts)
{
    m_model->Append(std::move(rowTexts));
    qCDebug(lcRows, "rows: %d", RowCount());
}

void AlarmListView::ReplaceRow(int index, const std::string& rowText)
{
    m_model->Replace(index, rowText);
}

void AlarmListView::AppendSplitRow(const std::string& rowText, const RowSeparators& separators)
{
    m_model->Append({rowText}, {separators});
    qCDebug(lcRows, "rows: %d", RowCount());
}

void AlarmListView::AppendSplitRows(std::vector<std::string> rowTexts, std::vector<RowSeparators> separators)
{
    m_model->Append(std::move(rowTexts), std::move(separators));
    qCDebug(lcRows, "rows: %d", RowCount());
}

void AlarmListView::ReplaceSplitRow(int index, const std::string& rowText, const RowSeparators& separators)
{
    m_model->Replace(index, rowText, &separators);
}

void AlarmListView::RemoveRows(const std::vector<int>& indices)
{
    m_model->Remove(indices);
    // As after a regeneration, no row stays selected: the view would otherwise select a neighbour
    // of a removed row, and Delete would take an alarm nobody chose.
    selectionModel()->clear();
    qCDebug(lcRows, "rows: %d", RowCount());
}

int AlarmListView::RowCount() const
{
    return m_model->rowCount();
}

int AlarmListView::SelectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_sorted->mapToSource(rows.first()).row();
}

void AlarmListView::SelectRow(int index)
{
    if (index < 0 || index >= RowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = ShownIndex(index);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlarmListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Q_EMIT EnterPressed();
        event->accept();
        return;
    }
    // The window system turns the menu key into a menu request; Shift+F10 is the other key for it.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, viewport()->mapToGlobal(QPoint()));
        contextMenuEvent(&request);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void AlarmListView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // From the keyboard: the selected row's menu, under the row.
        const int row = SelectedIndex();
        if (row < 0) {
            Q_EMIT MenuRequested(-1, viewport()->mapToGlobal(QPoint(0, 0)));
            return;
        }
        scrollTo(ShownIndex(row));
        Q_EMIT MenuRequested(row, viewport()->mapToGlobal(visualRect(ShownIndex(row)).bottomLeft()));
        return;
    }
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    const int row = at.isValid() ? m_sorted->mapToSource(at).row() : -1;
    if (row >= 0)
        SelectRow(row);
    Q_EMIT MenuRequested(row, event->globalPos());
}

void AlarmListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (i.isValid())
            SelectRow(m_sorted->mapToSource(i).row());
        Q_EMIT DoubleClicked();
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

} // namespace belvarin
