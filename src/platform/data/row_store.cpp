#include "platform/data/row_store.h"

namespace System {

void RowStore::Reset(int columnCount)
{
    fColumnCount = columnCount;
    fCellCount = 0;
    fCellBlocks.resize(std::min<size_t>(fCellBlocks.size(), 1));
    fTextBlocks.resize(std::min<size_t>(fTextBlocks.size(), 1));
    for (auto& block : fTextBlocks)
        block.clear();
}

Variant RowStore::Get(int row, int column) const
{
    const Cell& cell = CellAt(Index(row, column));
    switch (cell.kind) {
    case Kind::Integer: return cell.integer;
    case Kind::Float: return cell.number;
    case Kind::DateTime: return TDateTime(cell.number);
    case Kind::Text: return Widen({cell.text, cell.length}, kUtf8CodePage);
    default: return Null();
    }
}

std::optional<UnicodeString> RowStore::GetText(int row, int column) const
{
    const Cell& cell = CellAt(Index(row, column));
    switch (cell.kind) {
    case Kind::Text: return Widen({cell.text, cell.length}, kUtf8CodePage);
    case Kind::Null: return UnicodeString();
    default: return std::nullopt;
    }
}

void RowStore::AddCellBlock()
{
    fCellBlocks.push_back(std::make_unique<Cell[]>(kCellsPerBlock));
}

std::optional<int64_t> RowStore::GetInteger(int row, int column) const
{
    const Cell& cell = CellAt(Index(row, column));
    switch (cell.kind) {
    case Kind::Integer: return cell.integer;
    case Kind::Null: return 0;
    default: return std::nullopt;
    }
}

RowStore::Cell RowStore::CellOf(const Variant& value)
{
    switch (value.Type()) {
    case varEmpty:
    case varNull: return {};
    case varString:
    case varUString: return TextCell(UTF8String(VarToStr(value)));
    case varDate: return {.kind = Kind::DateTime, .number = VarToDateTime(value)};
    case varSingle:
    case varDouble:
    case varCurrency: return {.kind = Kind::Float, .number = static_cast<double>(value)};
    case varBoolean: return {.kind = Kind::Integer, .integer = static_cast<bool>(value)};
    default: return {.kind = Kind::Integer, .integer = static_cast<int64_t>(value)};
    }
}

RowStore::Cell RowStore::TextCell(std::string_view utf8)
{
    constexpr size_t kBlockSize = 64 * 1024;
    if (fTextBlocks.empty() || fTextBlocks.back().capacity() - fTextBlocks.back().size() < utf8.size())
        fTextBlocks.emplace_back().reserve(std::max(kBlockSize, utf8.size()));
    std::vector<char>& block = fTextBlocks.back();
    const char* text = block.data() + block.size();
    block.insert(block.end(), utf8.begin(), utf8.end());
    return {.kind = Kind::Text, .length = static_cast<uint32_t>(utf8.size()), .text = text};
}

} // namespace System
