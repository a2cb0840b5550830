#include "publish/reader_reveal.h"

#include <vector>

namespace zov {
namespace {

// Passes on what is in view. The walk meets the steps in the order the reader takes them, so
// whether a hint is in view follows from the steps counted before it.
class InView : public ReaderVisitor
{
public:
    InView(std::size_t revealed, RevealVisitor& visitor) : revealed_(revealed), visitor_(visitor) {}

    std::size_t steps() const { return steps_; }

    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        entered_.push_back(&view);
        if (Shown())
            visitor_.Enter(view, place);
    }
    bool GoesInto(const ReaderView& view, const ReaderPlace& place) override
    {
        return place.depth == 0 || view.kind == ReaderKind::Question;
    }
    void BeginHint(const ReaderView& view, std::size_t index) override
    {
        // The first hint of a question held in a hint comes with that hint.
        const bool step = index > 0 || entered_.size() == 1;
        if (step && steps_++ >= revealed_ && Shown())
            hiddenFrom_ = entered_.size() - 1; // the rest of this question waits
        if (!Shown())
            return;
        if (step)
            visitor_.BeginStep(steps_ - 1);
        visitor_.BeginHint(view, index);
    }
    void Text(const ReaderText& text, const ReaderPlace& place) override
    {
        if (Shown())
            visitor_.Text(text, place);
    }
    void Leave(const ReaderView& view, const ReaderPlace& place) override
    {
        entered_.pop_back();
        if (hiddenFrom_ == entered_.size())
            hiddenFrom_ = kNone; // the question whose hints wait is shown itself
        if (Shown())
            visitor_.Leave(view, place);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool Shown() const { return hiddenFrom_ == kNone; }

    std::size_t revealed_;
    RevealVisitor& visitor_;
    std::size_t steps_ = 0;
    std::vector<const ReaderView*> entered_; // from the question down to the hunk met now
    std::size_t hiddenFrom_ = kNone; // the depth of the question whose next hint is not in view
};

} // namespace

std::size_t WalkRevealed(const Hunk& question, std::size_t revealed, RevealVisitor& visitor)
{
    InView inView(revealed, visitor);
    WalkAsReader(question, inView);
    return inView.steps();
}

} // namespace zov
