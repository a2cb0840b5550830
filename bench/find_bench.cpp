// Find and Replace All in the editing core, on generated outlines of 10,000 and 100,000 hunks:
// a word the generated text holds everywhere ("lamp", one word in fourteen) and a phrase it
// holds seldom, then Replace All of the word, its Undo and its Redo. Best of three rounds each,
// the outline read again for every round of replacing.

#include "outline_generator.h"

#include "editing/find.h"
#include "editing/replace.h"
#include "editing/undo_stack.h"

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main()
{
    std::printf("%9s %8s %10s %9s %10s %10s %9s %9s %9s\n", "hunks", "hits", "find s", "titles s",
                "phrase s", "replaced", "all s", "undo s", "redo s");
    for (std::size_t wanted : {10000, 100000}) {
        double find = 1e9, titles = 1e9, phrase = 1e9, all = 1e9, undo = 1e9, redo = 1e9;
        std::size_t hits = 0, replaced = 0, hunks = 0;
        for (int round = 0; round < 3; ++round) {
            zov::Document document;
            hunks = zov::bench::GenerateHunks(document, wanted, 20);
            zov::UndoStack steps(document);
            auto start = Clock::now();
            hits = zov::FindInOutline(*document.root, {"lamp", false, {}, false}).size();
            find = std::min(find, Since(start));
            start = Clock::now();
            zov::FindInOutline(*document.root, {"lamp", false, {}, true});
            titles = std::min(titles, Since(start));
            start = Clock::now();
            zov::FindInOutline(*document.root, {"cellar you must open", false, {}, false});
            phrase = std::min(phrase, Since(start));
            start = Clock::now();
            replaced =
                zov::ReplaceAll(document, {"lamp", false, {}, false}, "lantern", steps).replaced;
            all = std::min(all, Since(start));
            start = Clock::now();
            steps.Undo();
            undo = std::min(undo, Since(start));
            start = Clock::now();
            steps.Redo();
            redo = std::min(redo, Since(start));
        }
        std::printf("%9zu %8zu %10.4f %9.4f %10.4f %10zu %9.4f %9.4f %9.4f\n", hunks, hits, find,
                    titles, phrase, replaced, all, undo, redo);
    }
    return 0;
}
