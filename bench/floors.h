#pragma once

#include "platform/rtl/strings.h"

#include <chrono>
#include <string>
#include <vector>

namespace Bench {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - fStart).count(); }

private:
    std::chrono::steady_clock::time_point fStart = std::chrono::steady_clock::now();
};

// A floor is the time, in seconds, that SQLite alone needs for a job. Failures raise.

/// Steps through the queries and fetches every value.
double ReadingFloor(const UnicodeString& file, const std::vector<std::string>& queries);

/// Checks the structure of the file as the import does before it reads it.
double StructureCheck(const UnicodeString& file);

/// Copies the file to `copy` with indexes on the keys of the tests and of their steps. Returns the time that SQLite
/// takes to check the copy's pages and to compare each index with its table, which the import does not.
double CopyWithIndexes(const UnicodeString& file, const UnicodeString& copy);

/// Inserts the rows of these tables of `model` into the same tables of `target`, with prepared statements in one
/// transaction. The rows are in memory before the clock starts.
double WritingFloor(const UnicodeString& model, const UnicodeString& target, const std::vector<std::string>& tables);

} // namespace Bench
