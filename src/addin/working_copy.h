#pragma once

#include "platform/rtl/strings.h"

namespace CVAPP {

/// Copies a file over the target, which is writable afterwards even if the source is not. Raises EInOutError.
void CopyWritable(const UnicodeString& source, const UnicodeString& target);

/// Gives a file the target's name, in the place of a file that has it. Raises EInOutError.
void MoveOver(const UnicodeString& source, const UnicodeString& target);

/// Copies a tester file into the folder, over an older copy, and returns the copy's path. The import reads and corrects
/// only that. Raises EInOutError when the copy cannot be made whole.
UnicodeString MakeWorkingCopy(const UnicodeString& path, const UnicodeString& folder);

} // namespace CVAPP
