#pragma once

#include "source/line_reader.h"

#include <string>
#include <vector>

namespace zov {

class Document;
class SubjectHunk;

// What a read keeps beside the outline.
struct ReadOptions
{
    // The notes on links whose file gave them no path, or whose path was written for other hunks
    // than its numbers reach (Document::linkNotes), for the findings of the check. A read whose
    // outline is only written or shown again needs none of them.
    bool noteLinks = true;
};

// Reads a whole source file into the document: a new empty root subject first, then every
// hunk of the file; the file's last level-0 hunk becomes the root. Link paths are resolved
// from the root and the info fields derived from the info hunk's key lines at the end.
void ReadDocument(Document& document, LineReader& lines, ReadOptions options = {});

// Reads a source file into an existing container of the document (Insert and Paste): the
// file's level-0 hunks become its last listed children. Links resolve from the document root,
// except, when `ownTop` is given, those whose path begins with these positions: they lead to the
// same place inside the last level-0 hunk read. `ownTop` is where that hunk stood in the outline
// the text was written from (empty: it was that outline's root), so that links inside the text
// keep pointing inside it.
void ReadInsert(Document& document, SubjectHunk& target, LineReader& lines,
                const std::vector<std::size_t>* ownTop = nullptr);

// Reads a whole document from a file; throws SourceError when it cannot be opened or read. A
// file that cannot be opened changes nothing; one that fails part way leaves no outline.
void ReadDocumentFile(Document& document, const std::string& path, ReadOptions options = {});

} // namespace zov
