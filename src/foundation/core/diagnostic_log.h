#pragma once

#include "platform/rtl/strings.h"

#include <fstream>

namespace UTL {

/// Counts only before the log is first used. The default is "Log.txt" in the log folder.
BTL_API void set_log_file(const UnicodeString& fileName);
BTL_API void set_logging(bool on);
/// The process's log, or null while logging is off. The first call opens the file for appending and writes a header;
/// if the file cannot be opened, writes to the stream fail silently.
BTL_API std::ofstream* get_log_stream();

/// Creates a file and, on request, sends the standard output there until the scope is left.
class BTL_API CCoutToFile {
public:
    CCoutToFile(const char* fileName, bool redirect);
    CCoutToFile(const CCoutToFile&) = delete;
    CCoutToFile& operator=(const CCoutToFile&) = delete;
    ~CCoutToFile();

private:
    std::streambuf* fSavedBuffer = nullptr;
    std::ofstream fFile;
    bool fRedirected;
};

} // namespace UTL
