#pragma once

#include "model/document.h"
#include "source/source_reader.h"

#include <memory>
#include <ostream>
#include <string>

namespace zov::cli {

// The document a command works on. When the process ends right after the command (zovsrc's main
// says so), the outline is left for the system to take back at exit rather than torn down hunk
// by hunk, which for a big outline costs a good part of the whole run; builds with sanitizers
// always destroy it, so that the leak check keeps its meaning.
class CommandDocument
{
public:
    CommandDocument() : document_(std::make_unique<Document>()) {}
    ~CommandDocument();
    CommandDocument(const CommandDocument&) = delete;
    CommandDocument& operator=(const CommandDocument&) = delete;

    Document& operator*() { return *document_; }
    Document* operator->() { return document_.get(); }

private:
    std::unique_ptr<Document> document_;
};

// Set once by main: the process ends right after the command it runs.
void SetProcessEndsAfterCommand(bool ends);

// Reads FILE as the editor's Open does, into a fresh document. On failure (running out of
// memory included) reports it on `err` and returns false. Only the check needs the notes on
// links (ReadOptions): the other commands read without them.
bool LoadDocument(Document& document, const std::string& path, std::ostream& err,
                  ReadOptions options = {.noteLinks = false});

} // namespace zov::cli
