#pragma once

#include "source/safe_file.h"

#include <string>
#include <string_view>

namespace zov {

class Document;

// The path with the extension of its file-name part replaced by ".BAK" (appended when the name
// has none); the file-name part begins after the last "/" or "\".
std::string BackupName(std::string_view path);

// Writes the document to `path` as a SafeFile. Throws SourceError; the file is then as it was.
void WriteDocumentFile(const Document& document, const std::string& path,
                       SafeFileOptions options = {});

// Save: the document is written anew under its fileName, the previous file becomes its backup
// (beside the file written, when fileName is a symbolic link; an older backup goes) and
// modified is cleared. The backup is made only once the new text is on disk. Temporary files of
// the file that an earlier save left when it was killed go first (see RemoveStaleTemporaries). The
// caller has had the open windows store their edits. A failure throws SourceError and changes
// nothing: the file, its backup and modified are as they were.
void SaveDocument(Document& document, SafeFileOptions options = {});

} // namespace zov
