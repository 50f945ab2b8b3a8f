#pragma once

#include "platform/rtl/strings.h"

namespace BTL {

/// A debugging aid on the run-time library's memory manager: fills new blocks with 0x55, and lists those that are
/// alive.
class BTL_API CMemoryManager {
public:
    CMemoryManager() = delete;

    /// Installs the hooks for the rest of the process, which keeps this library loaded. A second call does nothing. No
    /// other thread may allocate meanwhile.
    static void Init();

    /// A block that the report traces to its source. `file` may be null, and must outlive the block. Null on failure.
    static void* New(unsigned size, const char* file, int line);
    /// 0 on success.
    static int Delete(void* block);

    static void StressMemoryManager();

    /// Returns the number of live blocks, also when the report cannot be written.
    static int LogLeaks(const UnicodeString& fileName);
    /// Into "MemLeaks.log" beside the program.
    static int LogLeaks();
};

} // namespace BTL
