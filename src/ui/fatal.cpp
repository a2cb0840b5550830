/*
 * Keeps one handler for the whole program in a function-local static, made on first use; Fatal
 * throws the message when the handler is unset or returns.
 */
#include "ui/fatal.h"

#include <stdexcept>

namespace zov::ui {
namespace {
std::function<void(const std::string&)>& Handler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}
} // namespace

void SetFatalHandler(std::function<void(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

void Fatal(const std::string& message)
{
    if (Handler())
        Handler()(message);
    throw std::runtime_error(message);
}

} // namespace zov::ui
