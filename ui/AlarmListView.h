#pragma once

#include "alarms/table/RowList.h"
#include "alarms/time/TextFormats.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// The row texts in five columns. Rows from the table carry where their parts end, so that a backquote
// in a title or message stays in its field; other rows are split at the backquotes, and fields past
// the fifth are not shown.
class AlarmRowModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // What the list sorts by: the date and hour columns by the moment their texts name (an unreadable
    // one last), the others by their words.
    static constexpr int kSortRole = Qt::UserRole;
    // The formats the date and time texts are written in: the repeat labels read the moment with them
    // (a rule's end is the day of its last occurrence that rings) and write the until date in them.
    void SetFormats(TextFormats formats);
    const TextFormats& Formats() const { return m_formats; }
    // What the date (2) and hour (3) columns sort by, as kSortRole gives it.
    std::int64_t MomentKey(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    void Append(std::vector<std::string> rows, std::vector<RowSeparators> separators = {});
    void Replace(int row, std::string text, const RowSeparators* separators = nullptr);
    // `rows` ascending, without repeats.
    void Remove(const std::vector<int>& rows);
    const std::string& RowText(int row) const { return m_rows[row]; }

    // The text of column `column` of a row text, as shown: split at the backquotes, or at the
    // separators the table gave.
    static QString Cell(const std::string& rowText, int column);
    static QString Cell(const std::string& rowText, const RowSeparators& separators, int column);
    // The bytes of column `column`, nullopt when the row text has no such part.
    static std::optional<std::string_view> Field(const std::string& rowText, int column);
    static std::optional<std::string_view> Field(const std::string& rowText, const RowSeparators& separators,
                                                 int column);

    // A row as a screen reader reads it: "title, date time, repeat".
    QString RowWords(int row) const;

    // The time zone a row's alarm has of its own, after its periodicity line; nullopt for local time.
    static std::optional<std::string_view> Zone(const std::string& rowText, const RowSeparators& separators);

private:
    std::vector<std::string> m_rows;
    std::vector<RowSeparators> m_separators; // kSplitAtBackquotes first for rows without
    TextFormats m_formats;
    // Each row's moment, read from its texts when a sort first asks for it.
    mutable std::vector<std::int64_t> m_moments;

    std::int64_t Moment(int row) const;
    // The date and time cells' tooltip: the alarm's zone and its time there; empty without a zone.
    QString ZoneToolTip(int row) const;
};

// The main window's alarm list: one row per alarm, single selection, double-click to modify, sorted
// by a click on a column's header. Row numbers in and out are the table's, in any order shown.
class AlarmListView : public QTreeView, public RowList
{
    Q_OBJECT
public:
    explicit AlarmListView(QWidget* parent = nullptr);

    void ClearRows() override;
    void AppendRow(const std::string& rowText) override;
    void AppendRows(std::vector<std::string> rowTexts);
    void ReplaceRow(int index, const std::string& rowText) override;
    void AppendSplitRow(const std::string& rowText, const RowSeparators& separators) override;
    void AppendSplitRows(std::vector<std::string> rowTexts, std::vector<RowSeparators> separators) override;
    void ReplaceSplitRow(int index, const std::string& rowText, const RowSeparators& separators) override;
    void RemoveRows(const std::vector<int>& indices) override;
    int RowCount() const override;
    // The selected row, or -1.
    int SelectedIndex() const;
    void SelectRow(int index);

    AlarmRowModel* Rows() const { return m_model; }
    // The shown index of a row of the table.
    QModelIndex ShownIndex(int row, int column = 0) const;

    // The order shown, as ListSortCode (settings/Settings.h) writes it: -1 the table's.
    int SortCode() const;
    void SortBy(int code);
    // Widens the columns where this font needs more room for their titles, such date and time texts
    // or the longer repeat labels than their standard widths give, taking the room from the message
    // column.
    void FitColumnsTo(const std::string& dateText, const std::string& timeText);

Q_SIGNALS:
    // Anywhere in the list, on a row or not.
    void DoubleClicked();
    // Enter or Return in the list: as a double-click.
    void EnterPressed();
    // A menu asked for at `globalPos`, by the pointer or the keyboard: over table row `row`, or -1.
    void MenuRequested(int row, const QPoint& globalPos);
    // A click on a header changed the order.
    void SortChanged(int code);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FitMessageColumn();

    AlarmRowModel* m_model;
    QSortFilterProxyModel* m_sorted;
};

} // namespace belvarin
