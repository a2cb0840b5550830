#pragma once

// The check boxes of a text hunk's window.

#include "editing/undo.h"

namespace zov {

class Document;
class TextHunk;

// Monospaced and Word-wrapped: each sets its flag at once, marks the document modified and
// records a step ("Monospaced", "Word-wrapped").
void SetMonospaced(TextHunk& text, bool on, Document& document, StepSink& steps);
void SetWordWrapped(TextHunk& text, bool on, Document& document, StepSink& steps);

} // namespace zov
