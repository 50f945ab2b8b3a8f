#pragma once

namespace AW {

/// Registers every function that the host may look up, and queues the proxy classes. The add-in's main unit calls this
/// while the DLL loads, after it has queued its own class. Further calls do nothing.
void RegisterHostInterface();

} // namespace AW
