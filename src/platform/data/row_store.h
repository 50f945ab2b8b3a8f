#pragma once

#include "platform/rtl/variant.h"

#include <memory>
#include <optional>
#include <vector>

namespace System {

/// The cells of a data set, row after row. Texts stay in UTF-8, as SQLite gives them: most cells of a large result are
/// never looked at. Cells and texts lie in blocks of 64 KB, since the host has a 32-bit address space, and the first
/// block of each is kept for the next result: a query that runs for every test then allocates nothing for its rows.
class FRAMEWORK_API RowStore {
public:
    void Reset(int columnCount);
    int GetColumnCount() const { return fColumnCount; }
    int GetRowCount() const { return fColumnCount ? static_cast<int>(fCellCount / fColumnCount) : 0; }

    /// Each adds the next cell.
    void AddNull() { Push({}); }
    void AddInteger(int64_t value) { Push({.kind = Kind::Integer, .integer = value}); }
    void AddFloat(double value) { Push({.kind = Kind::Float, .number = value}); }
    void AddText(std::string_view utf8) { Push(TextCell(utf8)); }
    void Add(const Variant& value) { Push(CellOf(value)); }

    Variant Get(int row, int column) const;
    /// The text of a cell that holds one, and the empty text for NULL; nothing for a cell of another kind.
    std::optional<UnicodeString> GetText(int row, int column) const;
    /// The same for an integer, and 0 for NULL.
    std::optional<int64_t> GetInteger(int row, int column) const;
    void Set(int row, int column, const Variant& value) { CellAt(Index(row, column)) = CellOf(value); }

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

    static constexpr size_t kCellsPerBlock = 4096;

    size_t Index(int row, int column) const { return static_cast<size_t>(row) * fColumnCount + column; }
    Cell& CellAt(size_t index) { return fCellBlocks[index / kCellsPerBlock][index % kCellsPerBlock]; }
    const Cell& CellAt(size_t index) const { return fCellBlocks[index / kCellsPerBlock][index % kCellsPerBlock]; }
    void Push(const Cell& cell)
    {
        if (fCellCount == fCellBlocks.size() * kCellsPerBlock)
            AddCellBlock();
        CellAt(fCellCount++) = cell;
    }
    void AddCellBlock();
    Cell CellOf(const Variant& value);
    Cell TextCell(std::string_view utf8);

    std::vector<std::unique_ptr<Cell[]>> fCellBlocks;
    size_t fCellCount = 0;
    std::vector<std::vector<char>> fTextBlocks; // Never grown beyond their capacity, since cells point into them.
    int fColumnCount = 0;
};

} // namespace System
