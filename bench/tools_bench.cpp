// The outline tree, the problems list, the statistics and Find on the offscreen platform, over
// generated outlines of 25,000 to 200,000 hunks and a subject with 100,000 children: opening the
// tree, bringing it up to date after a change (the model's work, then the turn of the event loop
// that lays out and draws the tree), and making the problems list and the statistics again beside
// their queries alone. Each the best of three runs, so that the growth shows. The subject with
// 100,000 children comes first and last: after the large outlines are gone, the allocator makes its
// first opening several times slower.

#include "alloc_counter.h"
#include "frame_bench.h"
#include "outline_generator.h"

#include "editing/find.h"
#include "editing/problems.h"
#include "editing/statistics.h"
#include "model/document.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "ui/find_dialog.h"
#include "ui/main_window.h"
#include "ui/outline_dock.h"
#include "ui/problems_dock.h"
#include "ui/spelling.h"
#include "ui/statistics_dock.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace zov;
using Clock = std::chrono::steady_clock;

using bench::CountHunks;
using bench::Measure;
using bench::Settle;
using bench::Split;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A replaced outline of many hunks goes on a thread of its own: until it is gone, memory counts
// are no use.
void WaitForDisposal()
{
    for (std::size_t before = bench::LiveBytes();;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::size_t now = bench::LiveBytes();
        if (now == before)
            return;
        before = now;
    }
}

// A generated outline of about `hunks` hunks; every 20th hunk loses its title, so that the check
// finds something to list.
std::size_t Generate(Document& document, std::size_t hunks)
{
    bench::GenerateHunks(document, hunks, 50);
    std::size_t at = 0;
    ForEachHunk(*document.root, [&](Hunk& hunk, std::size_t) {
        if (++at % 20 == 0)
            hunk.title.clear();
    });
    return CountHunks(*document.root);
}

struct Bench : bench::FrameBench
{
    Bench() : FrameBench(1000, 700) {}
    // A command that does nothing: the frame tells the tools that the outline may have changed.
    void Changed() { frame.action(ui::kCompile)->trigger(); }
    ui::OutlineDock& Outline() { return *frame.outlineDock(); }
};

// A hunk far down the middle of the outline.
Hunk& DeepInside(Hunk& top)
{
    Hunk* at = &top;
    for (;;) {
        std::vector<Hunk*> inside;
        for (const Member& member : at->members())
            if (Hunk* child = member.hunk())
                inside.push_back(child);
        if (inside.empty())
            return *at;
        at = inside[inside.size() / 2];
    }
}

void TreeAtSizes(Bench& bench)
{
    std::printf(
        "The outline tree: opening it with F6 (the root expanded), then keeping up after a\n"
        "change: the model's signals, then the turn of the event loop that lays the tree\n"
        "out and draws it\n");
    std::printf("%-10s %8s %-22s %10s %10s %10s\n", "outline", "hunks", "", "work ms", "draw ms",
                "model+view MB");
    const struct
    {
        const char* name;
        std::size_t hunks;
        bool flat;
    } outlines[] = {{"flat", 100'000, true},       {"generated", 25'000, false},
                    {"generated", 50'000, false},  {"generated", 100'000, false},
                    {"generated", 200'000, false}, {"flat", 100'000, true}};
    for (const auto& outline : outlines) {
        std::size_t hunks = outline.hunks + 1;
        if (outline.flat)
            bench.document.ReplaceRoot(bench::Remarks("Root", outline.hunks));
        else
            hunks = Generate(bench.document, outline.hunks);
        auto& root = static_cast<SubjectHunk&>(*bench.document.root);
        const auto row = [&](const char* change, const Split& split, double megabytes = -1) {
            std::printf("%-10s %8zu %-22s %10.2f %10.2f", outline.name, hunks, change, split.work,
                        split.settle);
            if (megabytes >= 0)
                std::printf(" %10.1f", megabytes);
            std::printf("\n");
        };

        // The first F6 makes the dock, later ones show it again on a new outline.
        WaitForDisposal();
        const std::size_t before = bench::LiveBytes();
        Split open;
        {
            const auto start = Clock::now();
            bench.frame.action(ui::kOutline)->trigger();
            const auto worked = Clock::now();
            Settle();
            open.work = std::chrono::duration<double, std::milli>(worked - start).count();
            open.settle = Since(worked);
        }
        row("open", open, static_cast<double>(bench::LiveBytes() - before) / 1e6);

        row("no change", Measure([&](int) { bench.Changed(); }));
        Hunk& deep = DeepInside(root);
        row("rename, deep inside", Measure([&](int round) {
                deep.title = "Renamed " + std::to_string(round);
                bench.Changed();
            }));
        const std::size_t middle = root.ListedCount() / 2;
        row("paste 1,000 hunks", Measure(
                                     [&](int) {
                                         root.InsertListed(middle, bench::Remarks("Pasted", 999));
                                         bench.Changed();
                                     },
                                     [&] {
                                         bench.document.KeepDetached(root.ReleaseListed(middle));
                                         bench.Changed();
                                         Settle();
                                     }));
        std::unique_ptr<Hunk> taken;
        row("delete a root child", Measure(
                                       [&](int) {
                                           taken = root.ReleaseListed(middle);
                                           bench.Changed();
                                       },
                                       [&] {
                                           root.InsertListed(middle, std::move(taken));
                                           bench.Changed();
                                           Settle();
                                       }));
        const std::size_t last = root.ListedCount() - 1;
        row("move first to last", Measure([&](int round) {
                if (round % 2 == 0)
                    root.MoveListed(0, last);
                else
                    root.MoveListed(last, 0);
                bench.Changed();
            }));

        // Hidden while the next outline is made; its rows go first, so that the next opening's
        // memory is its own.
        bench.Outline().close();
        Settle();
        bench.document.ReplaceRoot(nullptr);
        bench.Outline().model()->Sync();
    }
}

class Counter : public ErrorReporter
{
public:
    Answer Report(Hunk&, Rule) override
    {
        ++findings;
        return Answer::Later;
    }
    std::size_t findings = 0;
};

void ProblemsAtSizes(Bench& bench)
{
    std::printf("\nThe problems list made again after a change, beside the check alone; last, with "
                "the misspelt words too (en_US)\n");
    std::printf("%8s %9s %12s %14s %14s %14s %12s %14s\n", "hunks", "findings", "check ms",
                "findings ms", "refresh ms", "ns per hunk", "draw ms", "spelling ms");
    bench.frame.action(ui::kProblems)->trigger();
    Settle();
    ui::Spelling& spelling = bench.frame.spelling();
    const bool dictionary = spelling.Checker() != nullptr; // opened outside the times
    for (std::size_t wanted : {25'000u, 50'000u, 100'000u, 200'000u}) {
        const std::size_t hunks = Generate(bench.document, wanted);
        Hunk& root = *bench.document.root;
        Counter counter;
        const Split check = Measure([&](int) {
            counter.findings = 0;
            ValidateAll(root, counter);
        });
        const Split collect = Measure([&](int) { (void)CollectFindings(bench.document); });
        // A new title each time, so that the list really changes.
        Hunk* first = root.members().front().hunk();
        const Split refresh = Measure([&](int round) {
            first->title = round % 2 ? "" : "Titled";
            bench.frame.problemsDock()->Refresh();
        });
        double spelt = 0;
        if (dictionary) {
            spelling.SetInProblems(true);
            spelt = Measure([&](int round) {
                        first->title = round % 2 ? "" : "Titled";
                        bench.frame.problemsDock()->Refresh();
                    }).work;
            spelling.SetInProblems(false);
        }
        std::printf("%8zu %9zu %12.2f %14.2f %14.2f %14.1f %12.2f %14.2f\n", hunks,
                    counter.findings, check.work, collect.work, refresh.work,
                    1e6 * refresh.work / static_cast<double>(hunks), refresh.settle, spelt);
    }
}

// The statistics dock made again after a change (the root's figures stand beside themselves, so
// the outline is counted once), beside the query alone.
void StatisticsAtSizes(Bench& bench)
{
    std::printf("\nThe statistics made again after a change, beside the query alone\n");
    std::printf("%8s %12s %14s %14s %12s\n", "hunks", "query ms", "refresh ms", "ns per hunk",
                "draw ms");
    bench.frame.action(ui::kStatistics)->trigger();
    Settle();
    ui::StatisticsDock& dock = *bench.frame.statisticsDock();
    for (std::size_t wanted : {25'000u, 50'000u, 100'000u, 200'000u}) {
        const std::size_t hunks = Generate(bench.document, wanted);
        Hunk& root = *bench.document.root;
        const Split query = Measure([&](int) { (void)CollectStatistics(root); });
        const Split refresh = Measure([&](int) {
            dock.OutlineChanged();
            dock.Refresh();
        });
        std::printf("%8zu %12.2f %14.2f %14.1f %12.2f\n", hunks, query.work, refresh.work,
                    1e6 * refresh.work / static_cast<double>(hunks), refresh.settle);
    }
}

// Find's list of hits (a word found one word in fourteen) made by the Find button, beside the
// search alone, in a frame that shows no other tool.
void FindAtSizes()
{
    std::printf("\nFind's hits listed, beside the search alone\n");
    std::printf("%8s %9s %12s %12s %12s\n", "hunks", "hits", "search ms", "list ms", "draw ms");
    bench::FrameBench bench(1000, 700);
    bench.frame.action(ui::kFind)->trigger();
    Settle();
    ui::FindDialog& find = *bench.frame.findDialog();
    find.textField()->setText(QStringLiteral("lamp"));
    for (std::size_t wanted : {25'000u, 100'000u, 200'000u}) {
        const std::size_t hunks = Generate(bench.document, wanted);
        std::size_t hits = 0;
        const Split search = Measure([&](int) {
            hits = FindInOutline(*bench.document.root, {"lamp", false, {}, false}).size();
        });
        // Emptied between the rounds, so that the list is made anew every time.
        const Split list = Measure(
            [&](int) {
                find.textField()->setText(QStringLiteral("lamp"));
                find.findButton()->click();
            },
            [&] {
                find.textField()->setText(QStringLiteral("no such text"));
                find.findButton()->click();
                Settle();
            });
        std::printf("%8zu %9zu %12.2f %12.2f %12.2f\n", hunks, hits, search.work, list.work,
                    list.settle);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    {
        Bench bench;
        TreeAtSizes(bench);
        ProblemsAtSizes(bench);
        StatisticsAtSizes(bench);
    }
    FindAtSizes();
    return 0;
}
