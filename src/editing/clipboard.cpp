/*
 * Moves hunks through a clipboard file: Copy writes the selected child's subtree as source text,
 * Cut does the same and then deletes, and Paste reads the file and hands its hunks to the
 * insertion code. WriteHunkSource puts a first line before the source that records where the hunk
 * stood, and CopiedFrom reads that line back when pasting. The writer and the parser share
 * kCopiedFrom and must agree on the line's form.
 */
#include "editing/clipboard.h"

#include "editing/absolute_path.h"
#include "editing/delete.h"
#include "editing/insert.h"
#include "model/document.h"
#include "model/subject_hunk.h"
#include "model/window_host.h"
#include "source/safe_file.h"
#include "source/source_error.h"
#include "source/source_writer.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zov {
namespace {

constexpr std::string_view kCopiedFrom = "; copied from";

// The positions from the root down to the hunk, as link paths count them; false when the hunk
// is not in the outline under `root`.
bool PositionsFromRoot(const Hunk& hunk, const Hunk& root, std::vector<std::size_t>& positions)
{
    // Collects positions on the way up and then reverses them: a hunk at position 2 of the root's
    // member at position 0 gathers 2, 0 and ends as 0, 2. The root itself gives an empty list and
    // true.
    positions.clear();
    const Hunk* at = &hunk;
    for (; at->parent(); at = at->parent()) {
        std::size_t position = 0;
        if (!at->PositionInParent(position))
            return false;
        positions.push_back(position);
    }
    std::reverse(positions.begin(), positions.end());
    // A hunk in a detached subtree climbs to another top; the list is then filled but the result
    // is false, so it must not be used.
    return at == &root;
}

void WriteHunkSource(std::ostream& out, const Hunk& hunk, const Hunk* documentRoot)
{
    if (std::vector<std::size_t> positions;
        documentRoot && PositionsFromRoot(hunk, *documentRoot, positions)) {
        out << kCopiedFrom;
        for (std::size_t position : positions)
            out << ' ' << position;
        out << "\r\n";
    }
    SourceWriter writer(out, documentRoot);
    writer.SaveSource(hunk, 0);
    writer.Finish();
}

} // namespace

std::string HunkSourceText(const Hunk& hunk, const Hunk* documentRoot)
{
    std::ostringstream out;
    WriteHunkSource(out, hunk, documentRoot);
    return std::move(out).str();
}

bool WriteHunkFile(const Hunk& hunk, const Hunk* documentRoot, const std::string& path,
                   std::string& reason)
{
    // Only a SourceError becomes a reason; other exceptions pass through to the caller.
    try {
        SafeFileOptions options;
        options.ownFile = true;
        WriteFileSafely(
            path, [&](std::ostream& out) { WriteHunkSource(out, hunk, documentRoot); }, options);
    } catch (const SourceError& failure) {
        reason = failure.reason();
        return false;
    }
    return true;
}

std::optional<std::vector<std::size_t>> CopiedFrom(std::string_view text)
{
    // A text without a line break is taken whole, since substr cuts an over-long count to what is
    // there.
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (!line.starts_with(kCopiedFrom))
        return std::nullopt;
    line.remove_prefix(kCopiedFrom.size());
    std::vector<std::size_t> positions;
    // Each round takes exactly one blank and one number, so "; copied from 0 2" gives 0 and 2. A
    // doubled or trailing blank, or a number too large, rejects the whole line. The bare prefix
    // gives an empty list, which differs from no list: it is what copying the root writes.
    while (!line.empty()) {
        if (line.front() != ' ')
            return std::nullopt;
        line.remove_prefix(1);
        std::size_t position = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), position);
        if (error != std::errc() || end == line.data())
            return std::nullopt;
        positions.push_back(position);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
    return positions;
}

CopyResult Copy(const EditContext& context)
{
    std::size_t index = 0;
    Hunk* copied = SelectedChild(context, index);
    if (!copied)
        return CopyResult::NothingSelected;
    // Has to precede the write, or the file would miss what is still only in open windows.
    StoreSubtreeEdits(*copied);
    std::string reason;
    if (!WriteHunkFile(*copied, context.document.root.get(), kHunkClipboard, reason)) {
        context.platform.MessageBox(Owner::Of(&context.window),
                                    "cannot write '" + AbsolutePath(kHunkClipboard) +
                                        "': " + reason,
                                    "Copy", Buttons::Ok, Icon::Stop);
        return CopyResult::Failed;
    }
    context.frame.ModifiedWithoutStep();
    return CopyResult::Copied;
}

void Cut(const EditContext& context)
{
    // Asked before Copy runs, so that a refusal leaves the previous clipboard content in place
    // too.
    std::size_t index = 0;
    if (const Hunk* child = SelectedChild(context, index);
        child && !MayLeaveOutline(context, *child, "Cut"))
        return;
    // Only a failed copy stops the deletion; with nothing selected, DeleteAsked is still called
    // and deals with that case.
    if (Copy(context) != CopyResult::Failed)
        DeleteAsked(context, "Cut");
}

void Paste(const EditContext& context)
{
    SubjectHunk* container = ShownContainer(context);
    if (!container || !StillInOutline(context))
        return;
    SourceInsertion insertion{container, {}, std::nullopt};
    const Owner owner = Owner::Of(&context.window);
    switch (
        ReadForInsertion(context, owner, kHunkClipboard, LinkRule::Refuse, "Paste", insertion)) {
    case FileRead::Failed:
        return;
    case FileRead::Missing:
        context.frame.ModifiedWithoutStep();
        context.platform.MessageBox(Owner::Of(&context.window),
                                    "The hunk clipboard is currently empty.", "Paste", Buttons::Ok,
                                    Icon::Information);
        return;
    case FileRead::Done:
        // Has to be set before InsertAndRecord, which receives the positions as part of the
        // insertion.
        insertion.ownTop = CopiedFrom(insertion.source.view());
        InsertAndRecord(context, owner, kHunkClipboard, "Paste", insertion);
        return;
    }
}

} // namespace zov
