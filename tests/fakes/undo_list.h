#pragma once

// The steps that the operations record, taken back and made again in order, as an undo stack
// does.

#include "editing/undo.h"

#include <memory>
#include <string>
#include <vector>

namespace zov::test {

class UndoList : public StepSink
{
public:
    void Record(std::unique_ptr<Step> step) override
    {
        steps.resize(done);
        steps.push_back(std::move(step));
        done = steps.size();
    }
    void ModifiedWithoutStep() override { ++modifiedWithoutStep; }
    void Saved() override { ++saves; }

    // False when there is nothing to take back or make again.
    bool Undo(Document& document)
    {
        if (done == 0)
            return false;
        steps[--done]->Undo(document);
        return true;
    }
    bool Redo(Document& document)
    {
        if (done == steps.size())
            return false;
        steps[done++]->Redo(document);
        return true;
    }
    // The texts of the steps made, oldest first.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < done; ++i)
            texts.emplace_back(steps[i]->Text());
        return texts;
    }

    std::vector<std::unique_ptr<Step>> steps;
    std::size_t done = 0; // steps[done] is the next to redo
    int modifiedWithoutStep = 0;
    int saves = 0;
};

} // namespace zov::test
