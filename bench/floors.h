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

/// Copies the file to `copy`, and runs the script on the copy.
void CopyChanged(const UnicodeString& file, const UnicodeString& copy, const char* script);

/// Checks the file's pages, and compares each index with its table, which the import does not.
double IntegrityCheck(const UnicodeString& file);

/// Inserts the rows of these tables of `model` into the same tables of `target`, with prepared statements in one
/// transaction. The rows are in memory before the clock starts.
double WritingFloor(const UnicodeString& model, const UnicodeString& target, const std::vector<std::string>& tables);

} // namespace Bench
