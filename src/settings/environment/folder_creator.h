#pragma once

#include "platform/rtl/files.h"

namespace BTL {

/// Creates folders, but does not touch the disk while it is asked for the same one again.
class FolderCreator {
public:
    UnicodeString Provide(const UnicodeString& folder)
    {
        if (folder != fLast) {
            ForceDirectories(folder);
            fLast = folder;
        }
        return folder;
    }

private:
    UnicodeString fLast;
};

} // namespace BTL
