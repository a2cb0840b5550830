#pragma once

#include <functional>
#include <string>

namespace zov::ui {

// Where a failure that escapes a command goes: the application's crash backup. The handler
// ends the program; without one, the failure is thrown on.
void SetFatalHandler(std::function<void(const std::string&)> handler);
void Fatal(const std::string& message);

} // namespace zov::ui
