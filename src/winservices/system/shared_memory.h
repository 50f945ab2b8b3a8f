#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/unique_handle.h"

namespace WIN {

enum ESharedMemoryAccess {
    kSharedMemoryWrite = FILE_MAP_WRITE,
    kSharedMemoryRead = FILE_MAP_READ,
    kSharedMemoryAll = FILE_MAP_ALL_ACCESS,
};

/// A named block of memory that the processes of one user share. It does no locking. Failures are reported through
/// ThrowLastError and leave the object closed; with an empty name or a size of 0 it never opens.
class BTL_API CSharedMemory {
public:
    CSharedMemory(const UnicodeString& name, unsigned size);
    ~CSharedMemory();

    /// A new block is filled with zeros.
    void CreateOrOpen();
    /// False when there is no such block.
    bool Open();
    bool Open(ESharedMemoryAccess access);
    bool Open(unsigned long access);
    void Close();

    /// The block; null while closed.
    void* GetView() const { return fView; }
    unsigned GetSize() const { return fSize; }
    /// Whether CreateOrOpen found the block made by somebody else.
    bool GetExisted() const { return fExisted; }

private:
    bool Map(UniqueHandle mapping, unsigned long access);

    UnicodeString fName;
    UniqueHandle fMapping;
    unsigned fSize;
    void* fView = nullptr;
    bool fExisted = false;
};

} // namespace WIN
