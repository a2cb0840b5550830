#include "runtime_error_hook.h"

#include "app/zovedit/crash_backup.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>

namespace zov::app {
namespace {

// Room for the backup writer and, on the GUI thread, for the message boxes' event loop.
constexpr std::size_t kSignalStack = std::size_t{4} << 20;

std::function<void(const std::string&, bool)>& Handler()
{
    static std::function<void(const std::string&, bool)> handler;
    return handler;
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::atomic<bool> gInside{false};
std::atomic<bool> gNoBoxes{false};
pthread_t gGuiThread;
std::atomic<pthread_t> gHandling{}; // the thread whose failure is being handled

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    if (gInside.exchange(true)) {
        // A failure of the handler itself ends at once; one on another thread waits for the
        // handler, which ends the process.
        if (pthread_equal(pthread_self(), gHandling.load()) != 0)
            std::_Exit(1);
        for (;;)
            pause();
    }
    gHandling.store(pthread_self());
    const auto address = reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr);
    const bool mayShowBoxes = pthread_equal(pthread_self(), gGuiThread) != 0 && !gNoBoxes;
    if (Handler())
        Handler()(RuntimeErrorMessage(signal, address), mayShowBoxes);
    std::_Exit(0);
}

// The signal stack, with an inaccessible page below it: running off its end faults at once
// instead of writing over whatever lies there.
void InstallSignalStack()
{
    static bool installed = false;
    if (installed)
        return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* base = mmap(nullptr, kSignalStack + page, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (base == MAP_FAILED)
        return;
    mprotect(base, page, PROT_NONE);
    stack_t alternate{};
    alternate.ss_sp = static_cast<char*>(base) + page;
    alternate.ss_size = kSignalStack;
    installed = sigaltstack(&alternate, nullptr) == 0;
}

} // namespace

void InstallRuntimeErrorHook(std::function<void(const std::string&, bool)> handler)
{
    Handler() = std::move(handler);
    gGuiThread = pthread_self();
    InstallSignalStack();
    struct sigaction action
    {
    };
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

void RemoveRuntimeErrorHook()
{
    for (int signal : kFatalSignals)
        std::signal(signal, SIG_DFL);
    Handler() = nullptr;
}

void NoBoxesAfterFatalSignal()
{
    gNoBoxes = true;
}

} // namespace zov::app
