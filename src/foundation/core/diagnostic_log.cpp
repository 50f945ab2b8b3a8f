#include "foundation/core/diagnostic_log.h"

#include "foundation/dates/date_text.h"
#include "settings/environment/paths.h"

#include <iostream>

namespace UTL {
namespace {

constinit UnicodeString gLogFileName;
bool gLogging = true;

std::ofstream OpenLog()
{
    if (gLogFileName.IsEmpty())
        gLogFileName = BTL::GetLogPath() + L"Log.txt";
    std::ofstream log(gLogFileName.c_str(), std::ios::app);
    log << '\n' << Narrow(BTL::GetLocalTime()).view() << ' ' << std::string(52, '-') << std::endl;
    return log;
}

} // namespace

void set_log_file(const UnicodeString& fileName)
{
    gLogFileName = fileName;
}

void set_logging(bool on)
{
    gLogging = on;
}

std::ofstream* get_log_stream()
{
    if (!gLogging)
        return nullptr;
    static std::ofstream log = OpenLog();
    return &log;
}

CCoutToFile::CCoutToFile(const char* fileName, bool redirect)
    : fFile(fileName ? fileName : ""), fRedirected(fileName && redirect)
{
    if (fRedirected)
        fSavedBuffer = std::cout.rdbuf(fFile.rdbuf());
}

CCoutToFile::~CCoutToFile()
{
    if (fRedirected)
        std::cout.rdbuf(fSavedBuffer);
}

} // namespace UTL
