#pragma once

// Several steps as one: a command that acts on several hunks at once (the outline tree's
// selection) is taken back and made again whole. The steps are made by the operations as each
// makes its own, into a StepGroup in place of the undo stack; the group then goes there as one.

#include "editing/undo.h"

#include <memory>
#include <string>
#include <vector>

namespace zov {

class StepGroup : public StepSink
{
public:
    void Record(std::unique_ptr<Step> step) override { steps_.push_back(std::move(step)); }
    void ModifiedWithoutStep() override { modifiedWithoutStep_ = true; }
    void Saved() override {}

    bool empty() const { return steps_.empty(); }

    // Hands what was gathered on to `steps`: one step alone as it is, several as one step
    // under `text`, none as a change without a step when one was told of.
    void RecordInto(StepSink& steps, std::string text);

private:
    std::vector<std::unique_ptr<Step>> steps_;
    bool modifiedWithoutStep_ = false;
};

} // namespace zov
