#pragma once

// The undo stack: the steps of the changes made to the outline, taken back and made again in
// order. It is the one owner of the document's `modified`: the document holds changes that no
// file has when a step that marks it lies between the saved place in the stack and the present
// one, when the saved place is gone, or when a command marked it without a step.

#include "editing/undo.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zov {

class UndoStack : public StepSink
{
public:
    // How many steps the stack keeps unless told otherwise.
    static constexpr std::size_t kLimit = 1000;

    explicit UndoStack(Document& document, std::size_t limit = kLimit);
    ~UndoStack() override;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    // StepSink. Recording drops the steps there were to redo; a step recorded while another is
    // taken back or made again is a fault (ZOV_AS_RECORDED) and is dropped.
    void Record(std::unique_ptr<Step> step) override;
    void ModifiedWithoutStep() override;
    void Saved() override;

    // Takes the last step made back; false when there is none. What the windows that the step
    // loads again hold and have not stored is a step of its own first (StoreEditsBefore), and
    // that step is the one taken back.
    bool Undo();
    // Makes the last step taken back again; false when there is none, also when storing what
    // was typed in the windows it loads again left nothing to redo.
    bool Redo();

    // Beyond the limit the oldest steps go, and with them the hunks out of the outline that only
    // they kept alive: those that no other step refers to, that no window shows, in which no
    // window is open and into which no link leads (see Step::Refers).
    void SetLimit(std::size_t limit);

    // When the document holds another outline than the steps were made in, they all go (their
    // hunks went with that outline), and `modified` stays as the replacement left it until the
    // next save. Every call below does this first; true when the stack started over.
    bool FollowOutline();

    // What the next Undo takes back and the next Redo makes again; null when there is none.
    const Step* ToUndo() const;
    const Step* ToRedo() const;
    // The steps made and not taken back, and all the steps there are.
    std::size_t index() const;
    std::size_t count() const;
    // What `modified` is set to after every change of the stack.
    bool Modified() const;

    // Told after every change of the steps, of the place in them and of `modified`.
    std::function<void()> changed;

private:
    bool Stale() const { return outline_ != document_.outlineNumber(); }
    // `modified` follows, and whoever listens hears of it.
    void Publish();
    // Destroys the steps and then the hunks that only they kept alive.
    void Discard(std::vector<std::unique_ptr<Step>> gone);
    void DropBeyondLimit();

    Document& document_;
    std::size_t limit_;
    std::deque<std::unique_ptr<Step>> steps_;
    std::size_t index_ = 0;                // steps_[index_] is the next to redo
    std::optional<std::size_t> saved_ = 0; // the index the file holds; none when it is gone
    bool modifiedWithoutStep_ = false;     // since the last save
    bool stepping_ = false;                // while a step is taken back or made again
    std::uint64_t outline_;
};

} // namespace zov
