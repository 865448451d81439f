#include "ui/AlarmListView.h"

#include "alarms/table/EraseIndices.h"
#include "alarms/table/MessageText.h"
#include "ui/RepeatWords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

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
const QColor kSelected(0, 0, 166);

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
            painter->fillRect(option.rect, kSelected);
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
    const std::size_t end = column == 4 ? rowText.size() : std::size_t{separators[column]};
    if (start > end || end > rowText.size())
        return std::nullopt;
    return std::string_view(rowText).substr(start, end - start);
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

QVariant AlarmRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole && index.column() != 4)
        return Cell(m_rows[index.row()], m_separators[index.row()], index.column());
    // The last part is the periodicity line; a row without one shows no label. A label may be longer
    // than its narrow column.
    if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && index.column() == 4) {
        const std::string& row = m_rows[index.row()];
        const RowSeparators& separators = m_separators[index.row()];
        const auto line = Field(row, separators, 4);
        if (!line)
            return QString();
        const auto date = Field(row, separators, 2), time = Field(row, separators, 3);
        int day = 0, second = 0;
        const bool reads = m_formats && date && time && TryParseDateText(*date, day, *m_formats) &&
                           TryParseTimeText(*time, second, *m_formats);
        return RepeatLineWords(*line, reads ? std::optional(MakeWallSecond(day, second)) : std::nullopt);
    }
    return {};
}

QVariant AlarmRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
        return QCoreApplication::translate("AlarmListView", kHeaders[section]);
    return {};
}

void AlarmRowModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_separators.clear();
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
    endInsertRows();
}

void AlarmRowModel::Replace(int row, std::string text, const RowSeparators* separators)
{
    m_rows.at(row) = std::move(text);
    m_separators.at(row) = separators ? *separators : RowSeparators{kSplitAtBackquotes};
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
        endResetModel();
        return;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        m_separators.erase(m_separators.begin() + run->first, m_separators.begin() + run->second + 1);
        endRemoveRows();
    }
}

AlarmListView::AlarmListView(QWidget* parent) : QTreeView(parent), m_model(new AlarmRowModel(this))
{
    setModel(m_model);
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
    QPalette p = palette();
    p.setColor(QPalette::Highlight, kSelected);
    p.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(p);

    QHeaderView* h = header();
    h->setFixedHeight(17);
    h->setSectionsClickable(false);
    h->setSectionsMovable(false);
    h->setStretchLastSection(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < 5; ++i)
        h->resizeSection(i, kWidths[i]);
}

void AlarmListView::FitColumnsTo(const std::string& dateText, const std::string& timeText)
{
    const QFontMetrics m(font());
    int taken = 0;
    int column = 2;
    for (const std::string& sample : {dateText, timeText}) {
        const int needed = m.horizontalAdvance(QString::fromStdString(sample)) + 8;
        if (needed > kWidths[column]) {
            header()->resizeSection(column, needed);
            taken += needed - kWidths[column];
        }
        ++column;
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
    return rows.isEmpty() ? -1 : rows.first().row();
}

void AlarmListView::SelectRow(int index)
{
    if (index < 0 || index >= RowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(index, 0);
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
    QTreeView::keyPressEvent(event);
}

void AlarmListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (i.isValid())
            SelectRow(i.row());
        Q_EMIT DoubleClicked();
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

} // namespace belvarin
