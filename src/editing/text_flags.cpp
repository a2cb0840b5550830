/*
 * Both setters go through one helper that turns a flag, picked by member pointer, into a recorded
 * value change.
 */
#include "editing/text_flags.h"

#include "model/document.h"
#include "model/text_hunk.h"

#include <cstdint>

namespace zov {
namespace {

using Flag = std::uint8_t TextHunk::*;

void SetFlag(TextHunk& text, Flag flag, bool on, const char* name, Document& document,
             StepSink& steps)
{
    // The flag is written as 1 or 0, so setting on a flag that holds 2 still makes a step, from 2
    // to 1.
    ChangeValue(
        steps, document, name, text, text.*flag, static_cast<std::uint8_t>(on ? 1 : 0),
        [flag](Hunk& hunk, std::uint8_t value) { static_cast<TextHunk&>(hunk).*flag = value; });
}

} // namespace

void SetMonospaced(TextHunk& text, bool on, Document& document, StepSink& steps)
{
    SetFlag(text, &TextHunk::monospaced, on, "Monospaced", document, steps);
}

void SetWordWrapped(TextHunk& text, bool on, Document& document, StepSink& steps)
{
    SetFlag(text, &TextHunk::wordWrapped, on, "Word-wrapped", document, steps);
}

} // namespace zov
