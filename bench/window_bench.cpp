// The container window with many entries, on the offscreen platform: opening a subject with up
// to 100,000 children beside a bare QListView on a QStringListModel of the same lines, redrawing
// up to 1,000 entries of it, and pasting a subtree of up to 10,000 hunks into an open window.
// Each at a few sizes, the best of three runs, so that the growth shows.

#include "frame_bench.h"
#include "outline_generator.h"

#include "editing/clipboard.h"
#include "model/document.h"
#include "model/hunks.h"
#include "model/text_ops.h"
#include "ui/container_window.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace zov;
using Clock = std::chrono::steady_clock;

// Returns the shortest of three runs in wall-clock time. `reset` runs after the clock has been
// read, so its cost is not counted; it also follows the last run, so the caller gets back the
// reset state.
double Milliseconds(const std::function<void()>& run, const std::function<void()>& reset = {})
{
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        best = std::min(best, took);
        // An empty std::function throws when called, hence the test.
        if (reset)
            reset();
    }
    return best;
}

using bench::Measure;
using bench::Settle;
using bench::Split;

struct Bench : bench::FrameBench
{
    Bench() : FrameBench(900, 650) {}

    // The event loop turns before the return, so a caller that times this call also counts the
    // layout and the drawing. The reference holds only until Close; a window of another type would
    // make the cast throw.
    ui::ContainerWindow& Open(Hunk& hunk)
    {
        hunk.OpenWindow(frame);
        Settle();
        return dynamic_cast<ui::ContainerWindow&>(*hunk.window());
    }
    void Close(Hunk& hunk)
    {
        hunk.DiscardWindow();
        // Turning the event loop by hand does not run deferred deletions, so they are sent here,
        // for all objects. Left pending, they could fall into a later timed run.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
    }
};

void OpenAtSizes(Bench& bench)
{
    std::printf("Opening a subject's window, against a QListView on a QStringListModel\n");
    std::printf("%10s %12s %12s %12s %8s\n", "children", "window ms", "bare ms", "bare+lines",
                "ratio");
    for (std::size_t count : {25'000u, 50'000u, 100'000u}) {
        bench.document.ReplaceRoot(bench::Remarks("Root", count));
        Hunk& root = *bench.document.root;
        // Closing between the runs makes each one build the window anew. The close after the third
        // also leaves no window on this root when the bare views are timed and the root is
        // replaced.
        const double window = Milliseconds([&] { bench.Open(root); }, [&] { bench.Close(root); });

        // Made once, outside the times, so that the plain figure holds the model and the view
        // alone.
        QStringList lines;
        for (const Member& member : root.members())
            lines << ui::ToQt(DisplayLine(*member.hunk()));
        // Times one bare view from its making until it is drawn. The time is taken before the view
        // and the model are destroyed, so their destruction is not in it.
        const auto bare = [&](bool makeLines) {
            const auto start = Clock::now();
            QStringListModel model;
            QListView view;
            // The view may then take one line's size for all of them and need not measure each.
            view.setUniformItemSizes(true);
            view.resize(880, 600);
            if (makeLines) {
                QStringList made;
                made.reserve(static_cast<qsizetype>(count));
                for (const Member& member : root.members())
                    made << ui::ToQt(DisplayLine(*member.hunk()));
                model.setStringList(made);
            } else {
                model.setStringList(lines);
            }
            view.setModel(&model);
            view.show();
            Settle();
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        double plain = 1e300;
        double withLines = 1e300;
        for (int i = 0; i < 3; ++i) {
            plain = std::min(plain, bare(false));
            withLines = std::min(withLines, bare(true));
        }
        // The ratio is to the bare view without the making of lines: 30 ms against 20 ms prints
        // 1.50.
        std::printf("%10zu %12.1f %12.1f %12.1f %8.2f\n", count, window, plain, withLines,
                    window / plain);
    }
}

void RefreshAtSizes(Bench& bench)
{
    std::printf("\nRedrawing entries of an open window (RefreshEntry after a new title)\n");
    std::printf("%10s %10s %12s %14s %12s %16s\n", "children", "redrawn", "calls ms",
                "us per entry", "drawing ms", "bare view draws");
    for (std::size_t count : {25'000u, 100'000u}) {
        bench.document.ReplaceRoot(bench::Remarks("Root", count));
        auto& root = static_cast<SubjectHunk&>(*bench.document.root);
        ui::ContainerWindow& window = bench.Open(root);
        // Entry 7 is never redrawn below: the entries are multiples of a step of at least 25. So
        // it can show whether redrawing others disturbs the selection.
        window.SelectEntry(7);

        // A bare view of as many lines, one of them changed.
        QStringList lines;
        for (std::size_t i = 0; i < count; ++i)
            lines << QStringLiteral("COMM: Remark number %1").arg(i);
        QStringListModel model(lines);
        QListView view;
        view.setUniformItemSizes(true);
        view.resize(880, 600);
        view.setModel(&model);
        view.show();
        Settle();
        const Split bare = Measure([&](int round) {
            // The text is different in each round, so the model has a real change to announce.
            model.setData(model.index(static_cast<int>(count / 2)), QString::number(round));
        });
        // Hidden, so that it does no drawing within the times taken below.
        view.hide();

        for (std::size_t redrawn : {250u, 500u, 1'000u}) {
            const Split split = Measure([&](int round) {
                // Spreads the entries evenly over the list: 1,000 of 25,000 gives a step of 25 and
                // the indexes 0, 25, up to 24,975, so the last stays in range.
                const std::size_t step = count / redrawn;
                for (std::size_t i = 0; i < redrawn; ++i) {
                    Hunk& child = *root.ListedAt(i * step);
                    child.title = "Renamed " + std::to_string(round) + " " + std::to_string(i);
                    RefreshEntry(child, root);
                }
            });
            // Milliseconds become microseconds per entry: 2 ms over 250 entries is 8 us. The work
            // includes making the new titles.
            std::printf("%10zu %10zu %12.3f %14.3f %12.2f %16.2f\n", count, redrawn, split.work,
                        1000.0 * split.work / static_cast<double>(redrawn), split.settle,
                        bare.settle);
        }
        if (window.SelectedEntry() != 7)
            std::printf("the selection moved\n");
        // Done before the next size replaces the root, whose hunks this window lists.
        bench.Close(root);
    }
}

void PasteAtSizes(Bench& bench)
{
    std::printf("\nPasting a subtree into an open window (the clipboard read and parsed)\n");
    std::printf("%10s %12s %14s %12s\n", "hunks", "paste ms", "us per hunk", "drawing ms");
    for (std::size_t count : {2'500u, 5'000u, 10'000u, 20'000u, 40'000u}) {
        auto root = std::make_unique<SubjectHunk>();
        root->title = "Root";
        // The subtree is its top hunk and count - 1 remarks, so count hunks are pasted. The empty
        // subject after it, entry 1, is the target.
        root->AppendMember(bench::Remarks("Copied", count - 1));
        root->AppendMember(std::make_unique<SubjectHunk>());
        bench.document.ReplaceRoot(std::move(root));
        auto& top = static_cast<SubjectHunk&>(*bench.document.root);
        auto& target = static_cast<SubjectHunk&>(*top.ListedAt(1));
        {
            ui::ContainerWindow& window = bench.Open(top);
            window.SelectEntry(0);
            EditContext context{bench.document, bench.platform, bench.frame, window, top};
            if (Copy(context) != CopyResult::Copied)
                std::printf("the copy failed\n");
        }
        ui::ContainerWindow& window = bench.Open(target);
        EditContext context{bench.document, bench.platform, bench.frame, window, target};
        // No reset is given, so the pastes pile up in the target: three rounds leave three
        // subtrees, which is what the check below expects, each with count - 1 children.
        const Split split = Measure([&](int) { Paste(context); });
        if (target.ListedCount() != 3 || target.ListedAt(2)->HunkCount() != count - 1)
            std::printf("the paste went wrong\n");
        std::printf("%10zu %12.2f %14.3f %12.2f\n", count, split.work,
                    1000.0 * split.work / static_cast<double>(count), split.settle);
        // Both windows go before the next round replaces the root that owns their hunks.
        bench.Close(target);
        bench.Close(top);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when it is made. The last
    // argument, 0, keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "zov-window-bench";
    fs::create_directories(folder);
    fs::current_path(folder); // the hunk clipboard goes there
    QApplication application(argc, argv);
    {
        // The inner scope destroys the frame and its windows while the QApplication still exists,
        // and before the folder is removed.
        Bench bench;
        OpenAtSizes(bench);
        RefreshAtSizes(bench);
        PasteAtSizes(bench);
    }
    fs::remove_all(folder);
    return 0;
}
