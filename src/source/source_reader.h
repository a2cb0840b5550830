#pragma once

#include "source/line_reader.h"

#include <fstream>
#include <string>

namespace zov {

class Document;
class SubjectHunk;

// Reads a whole source file into the document: a new empty root subject first, then every
// hunk of the file; the file's last level-0 hunk becomes the root. Link paths are resolved
// from the root and the info fields derived from the info hunk's key lines at the end.
void ReadDocument(Document& document, LineReader& lines);

// Reads a source file into an existing container of the document (Insert and Paste): the
// file's level-0 hunks become its last listed children. Links resolve from the document root.
void ReadInsert(Document& document, SubjectHunk& target, LineReader& lines);

// Opens a source file for reading; throws SourceError with the reason when it cannot.
std::ifstream OpenSourceFile(const std::string& path);

// Reads a whole document from a file; throws SourceError when it cannot be opened or read.
void ReadDocumentFile(Document& document, const std::string& path);

} // namespace zov
