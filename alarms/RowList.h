#pragma once

#include <string>
#include <vector>

namespace belvarin {

// What the table needs of the main window's visible list: one row text per alarm, in table order.
class RowList
{
public:
    virtual ~RowList() = default;
    virtual void ClearRows() = 0;
    virtual void AppendRow(const std::string& rowText) = 0;
    // Appends many rows at once, in order; a list can do that faster than row by row.
    virtual void AppendRows(std::vector<std::string> rowTexts)
    {
        for (const std::string& row : rowTexts)
            AppendRow(row);
    }
    virtual void ReplaceRow(int index, const std::string& rowText) = 0;
    virtual int RowCount() const = 0;
    // The selected row, or -1.
    virtual int SelectedIndex() const = 0;
};

} // namespace belvarin
