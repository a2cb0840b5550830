// Read as Reader on the offscreen platform, over a generated outline of 100,000 hunks: F5 from a
// list window whose selected entry is a question, a subject, a HyperPNG picture or a text, timed
// from the command until the dock is drawn, beside widgets of the same size given the same text
// to draw (a label for the title, a text browser for the text, a plain list for the choices)
// without any reading of the outline. Then Titles Only over the whole outline, switched on and
// kept up to date after a change, and a subject with 100,000 children. Processor time, the best
// of seven runs.

#include "frame_bench.h"
#include "outline_generator.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "ui/container_window.h"
#include "ui/hot_picture_view.h"
#include "ui/main_window.h"
#include "ui/reader_dock.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using namespace zov;

double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The least of seven runs of `timed`, which gives the milliseconds it measured.
double Least(const std::function<double()>& timed)
{
    double best = 1e300;
    for (int round = 0; round < 7; ++round)
        best = std::min(best, timed());
    return best;
}

// The best of seven runs of `run` and the drawing that follows it; `between`, untimed, after each.
double Best(const std::function<void()>& run, const std::function<void()>& between = {})
{
    return Least([&] {
        bench::Settle();
        const double start = ProcessorMs();
        run();
        bench::Settle();
        const double took = ProcessorMs() - start;
        if (between)
            between();
        return took;
    });
}

// Tells when the frame, dock included, is drawn after a command: the frame's window is drawn
// whole at an update request, and an event posted then is handled right after it, before any
// timer of the frame's (the count of the findings) runs.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget& window) { window.installEventFilter(this); }
    // Runs the command and the events until the window is drawn; the milliseconds.
    double UntilDrawn(const std::function<void()>& command)
    {
        bench::Settle();
        drawn_ = -1;
        const double start = ProcessorMs();
        command();
        while (drawn_ < 0)
            QApplication::processEvents();
        const double took = drawn_ - start;
        bench::Settle();
        return took;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && drawn_ < 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return false;
    }
    void customEvent(QEvent*) override
    {
        if (drawn_ < 0)
            drawn_ = ProcessorMs();
    }

private:
    double drawn_ = 0;
};

// What the dock draws, drawn by plain widgets of the same size.
class Baseline
{
public:
    explicit Baseline(QSize size)
    {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(&title_);
        layout->addWidget(&text_, 3);
        layout->addWidget(&list_, 3);
        list_.setModel(&rows_);
        list_.setUniformItemSizes(true);
        window_.resize(size);
        window_.show();
    }
    // Gives the widgets what the dock shows now, and draws them.
    double Draw(const ui::ReaderDock& dock)
    {
        const QString title = dock.title()->text();
        const QString html = dock.text()->document()->toHtml();
        QStringList rows;
        QAbstractItemModel& shown = *dock.choices()->model();
        for (int i = 0; i < shown.rowCount(); ++i)
            rows << shown.index(i, 0).data().toString();
        const bool text = dock.text()->isVisible();
        const bool list = dock.choices()->isVisible();
        return Best([&] {
            title_.setText(title);
            text_.setVisible(text);
            text_.setHtml(html);
            list_.setVisible(list);
            rows_.setStringList(rows);
        });
    }

private:
    QWidget window_;
    QLabel title_;
    QTextBrowser text_;
    QListView list_;
    QStringListModel rows_;
};

struct Bench : bench::FrameBench
{
    Bench() : FrameBench(1200, 800) {}

    ui::ReaderDock& Dock() { return *frame.readerDock(); }
    // The hunk selected in its container's window, which becomes the active one.
    void Select(Hunk& hunk)
    {
        auto& container = static_cast<SubjectHunk&>(*hunk.parent());
        std::size_t index = 0;
        container.ListedIndexOf(hunk, index);
        container.OpenWindow(frame);
        container.window()->SelectEntry(static_cast<long>(index));
        bench::Settle();
    }
    void Read() { frame.action(ui::kReadAsReader)->trigger(); }
};

// The first hunk of the kind whose parent is a subject, with at least `members` members.
Hunk* FirstOf(Hunk& top, HunkKind kind, std::size_t members)
{
    Hunk* found = nullptr;
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        if (!found && hunk.kind() == kind && hunk.members().size() >= members && hunk.parent() &&
            hunk.parent()->kind() == HunkKind::Subject)
            found = &hunk;
    });
    return found;
}

void Row(const char* what, std::size_t hunks, double drawn, double all, double dock,
         double baseline)
{
    std::printf("%-28s %8zu %10.2f %10.2f %10.2f %12.2f %8.2f\n", what, hunks, drawn, all, dock,
                baseline, baseline > 0 ? drawn / baseline : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    Bench bench;
    const std::size_t hunks = bench::GenerateHunks(bench.document, 100'000, 50);
    Hunk& root = *bench.document.root;
    // The dock is made once, before anything is timed.
    bench.frame.action(ui::kReadAsReader)->trigger();
    bench::Settle();
    Baseline baseline(bench.Dock().size());
    PaintWatch watch(bench.frame);

    // What the frame does after any command, F5 included: the status bar counts the findings of
    // the error check once the command is done.
    const double command = Best([&] { bench.frame.action(ui::kCompile)->trigger(); });
    std::printf("Any command (Compile, which does nothing) until drawn: %.2f processor ms\n\n",
                command);
    std::printf(
        "Read as Reader, processor ms, the best of 7: F5 until the dock is drawn, F5 until\n"
        "every event is handled (what the frame does after any command included), the\n"
        "dock going there by itself (a choice taken) until drawn, and plain widgets of\n"
        "the same size drawing the same; the ratio is F5 until drawn beside the plain\n"
        "widgets'\n");
    std::printf("%-28s %8s %10s %10s %10s %12s %8s\n", "shown", "hunks", "F5 drawn", "F5 all",
                "dock ms", "baseline ms", "ratio");
    const struct
    {
        const char* what;
        HunkKind kind;
        std::size_t members;
        bool all; // every hint shown
    } cases[] = {
        {"a question, first hint", HunkKind::Hint, 8, false},
        {"a question, every hint", HunkKind::Hint, 8, true},
        {"a subject's choices", HunkKind::Subject, 8, false},
        {"a HyperPNG picture", HunkKind::HyperPng, 3, false},
        {"a text", HunkKind::Text, 20, false},
    };
    for (const auto& shown : cases) {
        Hunk* hunk = FirstOf(root, shown.kind, shown.members);
        if (!hunk) {
            std::printf("%-34s none in the outline\n", shown.what);
            continue;
        }
        bench.Select(*hunk);
        const auto f5 = [&] {
            bench.Read();
            if (shown.all)
                bench.Dock().ShowAll();
        };
        const double drawn = Least([&] { return watch.UntilDrawn(f5); });
        const double all = Best(f5);
        const double dock = Least([&] {
            bench.Dock().GoTo(root);
            bench::Settle();
            const double start = ProcessorMs();
            bench.Dock().GoTo(*hunk);
            if (shown.all)
                bench.Dock().ShowAll();
            bench::Settle();
            return ProcessorMs() - start;
        });
        Row(shown.what, hunks, drawn, all, dock, baseline.Draw(bench.Dock()));
    }

    // Titles Only over the whole outline: switched on, then after a change while on.
    bench.Dock().GoTo(root);
    const double on =
        Best([&] { bench.Dock().SetTitlesOnly(true); }, [&] { bench.Dock().SetTitlesOnly(false); });
    bench.Dock().SetTitlesOnly(true);
    bench::Settle();
    Hunk* question = FirstOf(root, HunkKind::Hint, 1);
    int round = 0;
    const double change = Best([&] {
        question->title = "Renamed " + std::to_string(round++);
        bench.frame.action(ui::kCompile)->trigger(); // a command: the tools follow the outline
    });
    const double plain = [&] {
        QStringList rows;
        QAbstractItemModel& shown = *bench.Dock().titles()->model();
        for (int i = 0; i < shown.rowCount(); ++i)
            rows << shown.index(i, 0).data().toString();
        QListView list;
        QStringListModel model;
        list.setModel(&model);
        list.setUniformItemSizes(true);
        list.resize(bench.Dock().titles()->size());
        list.show();
        return Best([&] { model.setStringList(rows); });
    }();
    std::printf("\nTitles Only over the whole outline (%d titles), beside a plain list of them;\n"
                "the rename is a command, with what the frame does after any\n",
                bench.Dock().titles()->model()->rowCount());
    const double onDrawn = Least([&] {
        const double took = watch.UntilDrawn([&] { bench.Dock().SetTitlesOnly(true); });
        bench.Dock().SetTitlesOnly(false);
        return took;
    });
    Row("switched on", hunks, onDrawn, on, on, plain);
    Row("a rename while on", hunks, change, change, change - command, plain);
    bench.Dock().SetTitlesOnly(false);

    // The widest subject there can be.
    bench.frame.CloseAllHunkWindows();
    bench.document.ReplaceRoot(nullptr);
    auto top = std::make_unique<SubjectHunk>();
    top->title = "Top";
    top->AppendMember(bench::Remarks("Wide", 100'000));
    bench.document.ReplaceRoot(std::move(top));
    bench::Settle();
    Hunk& wide = *bench.document.root->members().front().hunk();
    bench.Select(wide);
    const double wideDrawn = Least([&] { return watch.UntilDrawn([&] { bench.Read(); }); });
    const double wideF5 = Best([&] { bench.Read(); });
    const double wideDock = Best([&] { bench.Dock().GoTo(wide); }, [&] { bench.Dock().Home(); });
    std::printf("\nA subject with 100,000 children\n");
    Row("its choices", 100'002, wideDrawn, wideF5, wideDock, baseline.Draw(bench.Dock()));
    return 0;
}
