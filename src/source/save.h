#pragma once

#include <string>
#include <string_view>

namespace zov {

class Document;

// The path with the extension of its file-name part replaced by ".BAK" (appended when the name
// has none); the file-name part begins after the last "/" or "\".
std::string BackupName(std::string_view path);

// Writes the document to `path` through a new file beside it that then takes the path's place,
// so a failure never leaves a half-written file under the name. Throws SourceError.
void WriteDocumentFile(const Document& document, const std::string& path);

// Save: the previous file under the document's fileName becomes its backup (an older backup
// goes), the document is written anew and modified is cleared. The caller has had the open
// windows store their edits. A failure throws SourceError; the previous file is then still
// there as the backup.
void SaveDocument(Document& document);

} // namespace zov
