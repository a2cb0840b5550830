#include "publish/reader_walk.h"

#include <deque>

namespace zov {
namespace {

struct Frame
{
    ReaderView view;
    ReaderPlace place;
    std::size_t hint = 0;  // a question's hint being met
    std::size_t piece = 0; // the next piece of the hint, or of the view's pieces
    bool begun = false;    // BeginHint was told of the hint
    bool closed = false;   // the visitor does not go into it: Leave comes next
};

} // namespace

void WalkAsReader(const Hunk& top, ReaderVisitor& visitor)
{
    // A deque keeps the views where they are while deeper ones are added, and the frames of
    // one depth are used again and again with the room their vectors have grown.
    std::deque<Frame> frames;
    std::size_t used = 0;
    auto enter = [&](const Hunk& hunk, const ReaderPlace& place) {
        if (used == frames.size())
            frames.emplace_back();
        Frame& frame = frames[used++];
        ReadHunk(hunk, frame.view);
        frame.place = place;
        frame.hint = 0;
        frame.piece = 0;
        frame.begun = false;
        frame.closed = false;
        visitor.Enter(frame.view, frame.place);
        if (!visitor.GoesInto(frame.view, frame.place))
            frame.closed = true;
    };
    auto leave = [&](Frame& frame) {
        visitor.Leave(frame.view, frame.place);
        --used;
    };

    enter(top, {});
    while (used > 0) {
        Frame& frame = frames[used - 1];
        const ReaderView& view = frame.view;
        if (frame.closed) {
            leave(frame);
            continue;
        }
        std::span<const ReaderPiece> pieces;
        if (view.kind == ReaderKind::Question) {
            if (frame.hint >= view.hints.size()) {
                leave(frame);
                continue;
            }
            if (!frame.begun) {
                visitor.BeginHint(view, frame.hint);
                frame.begun = true;
            }
            pieces = view.hints[frame.hint].pieces;
            if (frame.piece >= pieces.size()) {
                ++frame.hint;
                frame.piece = 0;
                frame.begun = false;
                continue;
            }
        } else {
            pieces = view.pieces;
            if (frame.piece >= pieces.size()) {
                leave(frame);
                continue;
            }
        }
        const ReaderPiece& piece = pieces[frame.piece++];
        const ReaderPlace place{&view, frame.place.depth + 1, frame.hint};
        if (piece.hunk)
            enter(*piece.hunk, place);
        else
            visitor.Text(piece.text, place);
    }
}

} // namespace zov
