// A drop in the outline tree and its undo on generated outlines of 1,000 and 100,000 hunks, on
// the offscreen platform: the drop as the tree's model takes it (the relocation, its step and the
// tree brought up to date by row signals), then the turn of the event loop that lays the tree out
// and draws it; the same for Undo. Processor time of the process, best of seven rounds, each
// round a drop of the root's last child into its first subject, before that child's first row,
// and back.

#include "frame_bench.h"
#include "outline_generator.h"

#include "model/document.h"
#include "model/subject_hunk.h"
#include "ui/main_window.h"
#include "ui/outline_dock.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

using namespace zov;

double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Best
{
    double drop = 1e300;
    double dropDrawn = 1e300;
    double undo = 1e300;
    double undoDrawn = 1e300;
};

void Run(std::size_t hunks)
{
    bench::FrameBench bench(1000, 800);
    const std::size_t made = bench::GenerateHunks(bench.document, hunks, 50);
    bench.document.modified = false;
    bench.frame.action(ui::kOutline)->trigger();
    bench::Settle();
    ui::OutlineDock& dock = *bench.frame.outlineDock();
    ui::OutlineModel& model = *dock.model();
    auto& root = static_cast<SubjectHunk&>(*bench.document.root);
    Hunk* moving = root.ListedAt(root.ListedCount() - 1);
    SubjectHunk* into = nullptr;
    for (Hunk* child : root.ListedChildren())
        if (child != moving && !into && child->IsContainer())
            into = static_cast<SubjectHunk*>(child);
    // A root with one child: that child's last child goes to the top of the root.
    if (!into)
        if (auto* only = hunk_cast<SubjectHunk>(root.ListedAt(0)); only && only->ListedCount()) {
            moving = only->ListedAt(only->ListedCount() - 1);
            into = &root;
        }
    Hunk* const home = moving ? moving->parent() : nullptr;
    if (!into || !moving || into == moving) {
        std::printf("%zu hunks: no place to drop\n", made);
        return;
    }
    dock.tree()->expand(model.IndexOf(*into));
    bench::Settle();
    Best best;
    for (int round = 0; round < 7; ++round) {
        std::unique_ptr<QMimeData> data(model.mimeData({model.IndexOf(*moving)}));
        const QModelIndex parent = model.IndexOf(*into);
        double start = ProcessorMs();
        if (!model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, parent)) {
            std::printf("%zu hunks: the drop was refused\n", made);
            return;
        }
        double worked = ProcessorMs();
        bench::Settle();
        double drawn = ProcessorMs();
        best.drop = std::min(best.drop, worked - start);
        best.dropDrawn = std::min(best.dropDrawn, drawn - start);

        start = ProcessorMs();
        bench.frame.action(ui::kUndo)->trigger();
        worked = ProcessorMs();
        bench::Settle();
        drawn = ProcessorMs();
        best.undo = std::min(best.undo, worked - start);
        best.undoDrawn = std::min(best.undoDrawn, drawn - start);
        if (moving->parent() != home) {
            std::printf("%zu hunks: Undo did not take the drop back\n", made);
            return;
        }
    }
    std::printf("%7zu hunks: drop %7.2f ms, drawn %7.2f ms; undo %7.2f ms, drawn %7.2f ms\n", made,
                best.drop, best.dropDrawn, best.undo, best.undoDrawn);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("A drop in the outline tree and its undo, processor time, best of 7 rounds\n");
    for (const std::size_t hunks : {1'000u, 100'000u})
        Run(hunks);
    return 0;
}
