#pragma once

#include "source/source_writer.h"

namespace zov {

class Document;

// What the open windows of the outline hold and have not stored, for each hunk whose members it
// would change: the lines of a text hunk's window, the members that a hint window's text would
// give (its embedded hunks at their places, and what their own windows hold). Nothing is stored.
UnstoredMembers CollectUnstoredMembers(const Document& document);

} // namespace zov
