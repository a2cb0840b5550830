#pragma once

#include <functional>
#include <string>

namespace zov::app {

// A fatal signal (a segmentation fault, an abort, ...) still attempts the crash backup: the
// handler hears "Runtime error " SIGNAL " at " XXXX:XXXX and whether it may show message boxes,
// then the program ends. Boxes are safe only on the GUI thread (the thread that installs the
// hook) and only when no other failure is being handled; on any other thread the handler must
// not touch the windows. On the GUI thread the handler runs on a stack of its own, with a guard
// page, so that a stack overflow there reaches it too (other threads have no such stack).
void InstallRuntimeErrorHook(std::function<void(const std::string&, bool mayShowBoxes)> handler);

// The fatal signals get their default handling back; the handler is never called again.
void RemoveRuntimeErrorHook();

// A failure is being handled (the crash backup's boxes may be up): a fatal signal from now on
// shows no box.
void NoBoxesAfterFatalSignal();

} // namespace zov::app
