#include "runtime_error_hook.h"

#include "app/zovedit/crash_backup.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zov::app {
namespace {

std::function<void(const std::string&)>& Handler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::atomic<bool> gInside{false};

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // A second failure while the backup is being written ends at once.
    if (gInside.exchange(true))
        std::_Exit(1);
    const auto address = reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr);
    if (Handler())
        Handler()(RuntimeErrorMessage(signal, address));
    std::_Exit(0);
}

} // namespace

void InstallRuntimeErrorHook(std::function<void(const std::string&)> handler)
{
    Handler() = std::move(handler);
    // Its own stack, so that even a stack overflow reaches the handler.
    static std::vector<char> stack(1 << 16);
    stack_t alternate{};
    alternate.ss_sp = stack.data();
    alternate.ss_size = stack.size();
    sigaltstack(&alternate, nullptr);
    struct sigaction action
    {
    };
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
}

} // namespace zov::app
