#pragma once

/// Thrown by value to end a long loop. It is no `Exception`, because there is nothing to tell the user.
enum EProgressException { kPE_UserCancel };
