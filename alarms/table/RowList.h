#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace belvarin {

// Where the four backquotes between the five parts of a row text stand. A title or message may hold
// backquotes of its own, so only the table, which knows the fields, can tell.
using RowSeparators = std::array<std::uint32_t, 4>;

// The separators of the row text that these fields make.
RowSeparators RowSeparatorsOf(const std::string& title, const std::string& message, const std::string& date,
                              const std::string& time);

// What the table needs of the main window's visible list: one row text per alarm, in table order.
class RowList
{
public:
    virtual ~RowList() = default;
    virtual void ClearRows() = 0;
    virtual void AppendRow(const std::string& rowText) = 0;
    virtual void ReplaceRow(int index, const std::string& rowText) = 0;
    // Removes the rows at these indices, given in ascending order without repeats.
    virtual void RemoveRows(const std::vector<int>& indices) = 0;

    // The same with the separators of each row, which the table always gives; a list that shows the
    // parts in columns takes them, the others keep only the texts. Many rows come at once, in order,
    // which a list can append faster than row by row.
    virtual void AppendSplitRow(const std::string& rowText, const RowSeparators&) { AppendRow(rowText); }
    virtual void AppendSplitRows(std::vector<std::string> rowTexts, std::vector<RowSeparators>)
    {
        for (const std::string& row : rowTexts)
            AppendRow(row);
    }
    virtual void ReplaceSplitRow(int index, const std::string& rowText, const RowSeparators&)
    {
        ReplaceRow(index, rowText);
    }

    virtual int RowCount() const = 0;
};

} // namespace belvarin
