#pragma once

// The frame on the offscreen platform, for the benchmarks of windows and tools.

#include "fakes/scripted_platform.h"
#include "model/document.h"
#include "ui/main_window.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace zov::bench {

// Until every pending layout and paint is done.
inline void Settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The work, then the turn of the event loop that shows it (laying out and drawing); the best of
// three runs of each.
struct Split
{
    double work = 1e300;
    double settle = 1e300;
};

// Runs `work(round)` three times; `reset`, when given, after each round, untimed.
inline Split Measure(const std::function<void(int)>& work, const std::function<void()>& reset = {})
{
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    Split best;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        work(round);
        const auto worked = Clock::now();
        Settle();
        best.work = std::min(best.work, ms(worked - start));
        best.settle = std::min(best.settle, ms(Clock::now() - worked));
        if (reset)
            reset();
    }
    return best;
}

// A shown frame over a document of its own, with scripted dialogs and settings in memory.
struct FrameBench
{
    Document document;
    test::ScriptedPlatform platform;
    test::MemorySettings settings;
    ui::MainWindow frame;

    FrameBench(int width, int height, std::map<std::string, std::string> values = {})
        : settings(WithValues(std::move(values))), frame(document, platform, settings)
    {
        frame.resize(width, height);
        frame.show();
        Settle();
    }

private:
    static test::MemorySettings WithValues(std::map<std::string, std::string> values)
    {
        test::MemorySettings made;
        made.values = std::move(values);
        return made;
    }
};

} // namespace zov::bench
