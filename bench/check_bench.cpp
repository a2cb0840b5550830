// The error check over generated outlines of a quarter, half and a whole million hunks: time
// and memory as the outline grows. Every hunk passes, so the check walks the whole tree; the
// --all walk of zovsrc goes through the same tree once more.

#include "alloc_counter.h"

#include "editing/error_check.h"
#include "model/document.h"
#include "model/hunks.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using zov::Hunk;
using zov::HunkKind;
using Clock = std::chrono::steady_clock;

// Takes the findings of both RunErrorCheck and ValidateAll over all three runs, so the sum may
// hold one finding several times; main only asks whether it is zero.
class Counter : public zov::ErrorReporter
{
public:
    Answer Report(Hunk&, zov::Rule) override
    {
        ++findings;
        return Answer::Later;
    }
    std::size_t findings = 0;
};

// Subjects of subjects, five levels deep, holding comments, hints with embedded hunks, texts,
// pictures with hot spots, links and media, until `count` hunks stand in the tree.
class Builder
{
public:
    explicit Builder(std::size_t count) : wanted_(count) {}

    // The root counts as the first hunk. A full first-level subject brings 327 hunks, so 250,000
    // takes 765 of them, the last one cut short.
    void Fill(zov::Document& document)
    {
        document.ReplaceRoot(std::make_unique<zov::SubjectHunk>());
        auto& root = static_cast<zov::SubjectHunk&>(*document.root);
        root.title = "Generated Quest";
        made_ = 1;
        while (made_ < wanted_)
            Subject(root, 1);
    }
    std::size_t made() const { return made_; }

private:
    // Subject makes its hunks through here, which keeps `made_` in step with the tree; the loops
    // that stop at `wanted_` depend on that.
    Hunk& Add(Hunk& container, HunkKind kind, const char* title)
    {
        auto hunk = zov::MakeHunk(kind);
        hunk->title = title;
        Hunk& added = container.AppendMember(std::move(hunk));
        ++made_;
        return added;
    }

    void Text(Hunk& hunk, std::size_t lines)
    {
        for (std::size_t i = 0; i < lines; ++i)
            hunk.AppendText("A plain line of text, as hints have them.");
    }

    // Up to eight children. Above level five the first two are subjects, and the rest take their
    // kind from i % 6, so 6 gives a comment and 7 a hint. A full subject at level five is 12 hunks
    // with itself, one at level four 1 + 2 * 12 + 8 = 33.
    void Subject(Hunk& container, std::size_t depth)
    {
        Hunk& subject = Add(container, HunkKind::Subject, "Subject");
        // The count is checked before each child, not inside one. A hint or a picture adds two
        // hunks, so the tree can end one hunk above `wanted_`.
        for (int i = 0; i < 8 && made_ < wanted_; ++i) {
            if (depth < 5 && i < 2) {
                Subject(subject, depth + 1);
                continue;
            }
            switch (i % 6) {
            case 0:
                Text(Add(subject, HunkKind::Comment, "Comment"), 4);
                break;
            case 1: {
                Hunk& hint = Add(subject, HunkKind::Hint, "How do I get in?");
                Text(hint, 3);
                Add(hint, HunkKind::Gifa, "Picture");
                // Appended after the picture, so that the picture stands between lines of the hint
                // and not at its end.
                Text(hint, 2);
                break;
            }
            case 2:
                Text(Add(subject, HunkKind::Text, "Walkthrough"), 20);
                break;
            case 3: {
                Hunk& picture = Add(subject, HunkKind::HyperPng, "Map");
                Add(picture, HunkKind::Overlay, "Flag").hotSpot = {1, 2, 3, 4};
                break;
            }
            case 4:
                Add(subject, HunkKind::Link, "See also");
                break;
            default:
                Add(subject, HunkKind::Sound, "Creak");
                break;
            }
        }
    }

    std::size_t wanted_;
    std::size_t made_ = 0;
};

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main()
{
    std::printf("%10s %12s %10s %10s %12s %12s %12s\n", "hunks", "outline MB", "check s", "--all s",
                "ns per hunk", "check KB", "bytes/hunk");
    for (std::size_t count : {250000, 500000, 1000000}) {
        // Declared inside the loop, so one outline is freed before the next size is built and does
        // not count in its live bytes.
        zov::Document document;
        zov::bench::ResetPeak();
        Builder builder(count);
        builder.Fill(document);
        // Everything live in the program at this point, the few blocks outside the outline
        // included.
        const double outline = static_cast<double>(zov::bench::LiveBytes());
        Counter counter;
        double check = 1e9, all = 1e9;
        // Moves the base up to the finished outline, so that PeakBytes below tells only what the
        // checks took on top of it, the highest of all the runs.
        zov::bench::ResetPeak();
        for (int run = 0; run < 3; ++run) {
            auto start = Clock::now();
            zov::RunErrorCheck(document, counter, nullptr);
            check = std::min(check, Since(start));
            start = Clock::now();
            zov::ValidateAll(*document.root, counter);
            all = std::min(all, Since(start));
        }
        // Per-hunk figures divide by the hunks really made, which may be one more than `count`. A
        // check of 0.01 s over 250,000 hunks prints as 40 ns.
        const double hunks = static_cast<double>(builder.made());
        std::printf("%10zu %12.1f %10.4f %10.4f %12.1f %12.1f %12.1f%s\n", builder.made(),
                    outline / 1e6, check, all, check / hunks * 1e9,
                    static_cast<double>(zov::bench::PeakBytes()) / 1e3, outline / hunks,
                    counter.findings ? "  (findings!)" : "");
    }
    return 0;
}
