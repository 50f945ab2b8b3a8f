#pragma once

#include "platform/rtl/strings.h"

#include <functional>

/// A copy of the program tests/programs/probe.cpp.
class Probe {
public:
    /// Creates the folders above `path`.
    explicit Probe(const UnicodeString& path);

    const UnicodeString& Path() const { return fPath; }
    bool HasReported() const;

    struct Report {
        UnicodeString directory;
        UnicodeString commandLine;
    };
    /// Waits for the report of a run with arguments, and removes it. Empty when none comes.
    Report TakeReport() const;

private:
    UnicodeString fPath;
    UnicodeString fReport;
};

/// For what depends on the program's path, or is cached for the process: runs the current test again in a copy of this
/// program, "Prog\Bin\<exeName>" in a temporary folder. Only that run calls `body`, with the path of "Prog\".
void RunInInstallation(const std::function<void(const UnicodeString& root)>& body,
                       const UnicodeString& exeName = L"app.exe");

/// Makes a file, and the folders above it.
void WriteFileBytes(const UnicodeString& path, std::string_view bytes);
