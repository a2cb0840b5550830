// Undo and redo on the offscreen platform: one step taken back and made again, on outlines of
// 100 and of 100,000 hunks in the same run, so that any growth with the outline shows. Two
// shapes: a subject whose children are the whole outline (its window lists them all), and a
// generated outline in which the step happens in a subject deep inside (its window and the
// root's open). The steps: Delete of the middle child, and Move of the middle child one place
// down. Each is timed through the frame's Undo and Redo commands with the windows open (the
// command, then the turn of the event loop that lays the lists out and draws them), and in the
// core alone (the steps on a stack of their own, no window).

#include "frame_bench.h"
#include "outline_generator.h"

#include "editing/delete.h"
#include "editing/move.h"
#include "editing/undo_stack.h"
#include "model/document.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "ui/command_ids.h"
#include "ui/main_window.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace zov;
using Clock = std::chrono::steady_clock;

using bench::CountHunks;
using bench::Settle;

// The subject deepest down the middle of the outline that has at least three children.
SubjectHunk& DeepSubject(SubjectHunk& top)
{
    SubjectHunk* found = &top;
    for (Hunk* at = &top;;) {
        std::vector<Hunk*> subjects;
        for (const Member& member : at->members())
            if (Hunk* child = member.hunk(); child && child->kind() == HunkKind::Subject)
                subjects.push_back(child);
        if (subjects.empty())
            return *found;
        at = subjects[subjects.size() / 2];
        if (at->HunkCount() >= 3)
            found = static_cast<SubjectHunk*>(at);
    }
}

// Microseconds per step: the command, then the turn of the event loop that shows it.
struct Times
{
    double undo = 0;
    double redo = 0;
    double undoDraw = 0;
    double redoDraw = 0;
};

double Micros(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// The step taken back and made again `rounds` times; `settle` turns the event loop.
Times Rounds(int rounds, const std::function<void()>& undo, const std::function<void()>& redo,
             const std::function<void()>& settle = {})
{
    const bool drawn = static_cast<bool>(settle);
    Times sum;
    for (int i = 0; i < rounds; ++i) {
        auto start = Clock::now();
        undo();
        auto done = Clock::now();
        if (drawn)
            settle();
        sum.undo += Micros(start, done);
        sum.undoDraw += Micros(done, Clock::now());
        start = Clock::now();
        redo();
        done = Clock::now();
        if (drawn)
            settle();
        sum.redo += Micros(start, done);
        sum.redoDraw += Micros(done, Clock::now());
    }
    if (!drawn)
        sum.undoDraw = sum.redoDraw = -rounds;
    return {sum.undo / rounds, sum.redo / rounds, sum.undoDraw / rounds, sum.redoDraw / rounds};
}

void Row(const char* shape, std::size_t hunks, std::size_t children, const char* step,
         const char* where, Times times)
{
    std::printf("%-10s %8zu %9zu  %-7s %-8s %10.2f %10.2f", shape, hunks, children, step, where,
                times.undo, times.redo);
    if (times.undoDraw >= 0)
        std::printf(" %10.2f %10.2f", times.undoDraw, times.redoDraw);
    std::printf("\n");
}

constexpr int kRounds = 300;

void Measure(const char* shape, std::size_t size, bool flat)
{
    bench::FrameBench bench(1000, 700, {{"Cascade", "Off"}});
    Document& document = bench.document;
    test::ScriptedPlatform& platform = bench.platform;
    ui::MainWindow& frame = bench.frame;
    if (flat)
        document.ReplaceRoot(bench::Remarks("Root", size - 1));
    else
        bench::GenerateHunks(document, size, 20);
    auto& root = static_cast<SubjectHunk&>(*document.root);
    SubjectHunk& container = flat ? root : DeepSubject(root);
    const std::size_t hunks = CountHunks(root);
    const std::size_t children = container.ListedCount();
    const std::size_t middle = children / 2;

    // The core alone: no window, the steps on a stack of their own.
    {
        UndoStack steps(document);
        ApplyAndRecord(Deletion{&container, middle}, document, steps, "Delete");
        Row(shape, hunks, children, "Delete", "core",
            Rounds(
                kRounds, [&] { steps.Undo(); }, [&] { steps.Redo(); }));
        steps.Undo();
        ApplyAndRecord(Moving{&container, middle, middle + 1}, document, steps);
        Row(shape, hunks, children, "Move", "core",
            Rounds(
                kRounds, [&] { steps.Undo(); }, [&] { steps.Redo(); }));
        steps.Undo();
    }

    // Through the frame's commands, with the container's window and the root's open.
    root.OpenWindow(frame);
    container.OpenWindow(frame);
    Settle();
    const auto command = [&](int number) { return [&frame, number] { frame.Dispatch(number); }; };
    ApplyAndRecord(Deletion{&container, middle}, document, frame, "Delete");
    Settle();
    Row(shape, hunks, children, "Delete", "windows",
        Rounds(kRounds, command(ui::kUndo), command(ui::kRedo), Settle));
    frame.Dispatch(ui::kUndo);
    Settle();

    // Beside them, the Delete command itself from the container's window (in the undo column),
    // and its Undo.
    QApplication::setActiveWindow(&frame);
    container.window()->ShowNormalAndFocus();
    Settle();
    Times deleted = Rounds(
        kRounds,
        [&] {
            container.window()->SelectEntry(static_cast<long>(middle));
            platform.buttons = {Button::Yes}; // when links lead into the child
            frame.Dispatch(ui::kDelete);
        },
        command(ui::kUndo), Settle);
    Row(shape, hunks, children, "Delete", "command", deleted);
    ApplyAndRecord(Moving{&container, middle, middle + 1}, document, frame);
    Settle();
    Row(shape, hunks, children, "Move", "windows",
        Rounds(kRounds, command(ui::kUndo), command(ui::kRedo), Settle));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::printf("One step taken back and made again, microseconds per step (mean of %d)\n",
                kRounds);
    std::printf("%-10s %8s %9s  %-7s %-8s %10s %10s\n", "outline", "hunks", "children", "step", "",
                "undo us", "redo us");
    for (bool flat : {false, true})
        for (std::size_t size : {std::size_t{100}, std::size_t{100'000}})
            Measure(flat ? "flat" : "generated", size, flat);
    return 0;
}
