#pragma once

#include <functional>
#include <string>

namespace zov::app {

// A fatal signal (a segmentation fault, an abort, ...) still attempts the crash backup: the
// handler hears "Runtime error " SIGNAL " at " XXXX:XXXX and ends the program.
void InstallRuntimeErrorHook(std::function<void(const std::string&)> handler);

} // namespace zov::app
