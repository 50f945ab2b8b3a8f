#pragma once

#include "platform/rtl/variant.h"

#include <deque>
#include <optional>
#include <vector>

namespace System {

/// The cells of a data set, row after row. Texts stay in UTF-8, as SQLite gives them, in a few large blocks: most cells
/// of a large result are never looked at, and the host has a 32-bit address space.
class FRAMEWORK_API RowStore {
public:
    void Reset(int columnCount);
    int GetColumnCount() const { return fColumnCount; }
    int GetRowCount() const { return fColumnCount ? static_cast<int>(fCells.size()) / fColumnCount : 0; }

    /// Each adds the next cell.
    void AddNull() { fCells.emplace_back(); }
    void AddInteger(int64_t value) { fCells.push_back({.kind = Kind::Integer, .integer = value}); }
    void AddFloat(double value) { fCells.push_back({.kind = Kind::Float, .number = value}); }
    void AddText(std::string_view utf8) { fCells.push_back(TextCell(utf8)); }
    void Add(const Variant& value) { fCells.push_back(CellOf(value)); }

    Variant Get(int row, int column) const;
    /// The text of a cell that holds one, and the empty text for NULL; nothing for a cell of another kind.
    std::optional<UnicodeString> GetText(int row, int column) const;
    void Set(int row, int column, const Variant& value) { fCells[Index(row, column)] = CellOf(value); }

private:
    enum class Kind { Null, Integer, Float, DateTime, Text };

    struct Cell {
        Kind kind = Kind::Null;
        uint32_t length = 0;
        union {
            int64_t integer = 0;
            double number;
            const char* text;
        };
    };

    size_t Index(int row, int column) const { return static_cast<size_t>(row) * fColumnCount + column; }
    Cell CellOf(const Variant& value);
    Cell TextCell(std::string_view utf8);

    std::deque<Cell> fCells;
    std::vector<std::vector<char>> fTextBlocks; // Never grown beyond their capacity, since cells point into them.
    int fColumnCount = 0;
};

} // namespace System
