/*
 * Gathers steps and passes them on as a single one. The composite made for several steps owns them
 * and forwards each call to them, so the receiving sink needs to know nothing of groups.
 */
#include "editing/step_group.h"

namespace zov {
namespace {

// Made in order, taken back the other way round.
class GroupStep : public Step
{
public:
    GroupStep(std::string text, std::vector<std::unique_ptr<Step>> steps)
        : text_(std::move(text)), steps_(std::move(steps))
    {
    }
    void Undo(Document& document) override
    {
        // A later step may build on what an earlier one left, so the last one made is undone
        // first.
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step)
            (*step)->Undo(document);
    }
    void Redo(Document& document) override
    {
        for (const std::unique_ptr<Step>& step : steps_)
            step->Redo(document);
    }
    std::string_view Text() const override { return text_; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        for (const std::unique_ptr<Step>& step : steps_)
            step->Reloads(hunks);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        for (const std::unique_ptr<Step>& step : steps_)
            step->Refers(hunks);
    }
    bool MarksModified() const override
    {
        // One step that marks the document modified is enough for the whole group.
        for (const std::unique_ptr<Step>& step : steps_)
            if (step->MarksModified())
                return true;
        return false;
    }

private:
    std::string text_;
    std::vector<std::unique_ptr<Step>> steps_;
};

} // namespace

void StepGroup::RecordInto(StepSink& steps, std::string text)
{
    // With steps at hand, a change told of without a step is not passed on separately.
    if (steps_.size() == 1)
        steps.Record(std::move(steps_.front()));
    else if (!steps_.empty())
        steps.Record(std::make_unique<GroupStep>(std::move(text), std::move(steps_)));
    else if (modifiedWithoutStep_)
        steps.ModifiedWithoutStep();
    // The moves above can leave a null pointer in the list; clearing it and the flag lets the
    // group be filled again from scratch.
    steps_.clear();
    modifiedWithoutStep_ = false;
}

} // namespace zov
