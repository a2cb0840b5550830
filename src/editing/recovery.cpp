#include "editing/recovery.h"

#include "editing/absolute_path.h"
#include "editing/hint_listing.h"
#include "editing/platform.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"
#include "source/source_error.h"
#include "source/source_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <streambuf>
#include <string_view>

namespace zov {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSignature = "; ZOV Source Editor recovery copy";
constexpr std::string_view kFileKey = "; file=";
constexpr std::string_view kOutputKey = "; output=";
constexpr std::string_view kHeaderKey = "; header=";
constexpr const char* kCaption = "ZOV Source Editor";

std::string Escaped(std::string_view value)
{
    std::string escaped;
    for (char c : value) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string Unescaped(std::string_view value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const char next = value[++i];
        plain += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return plain;
}

std::string Heading(const Document& document)
{
    std::string heading(kSignature);
    heading += "\r\n";
    // Absolute, so that a start in another folder finds the file.
    heading +=
        std::string(kFileKey) + Escaped(AbsolutePath(document.fileName, PathForm::Normal)) + "\r\n";
    heading += std::string(kOutputKey) + Escaped(document.outputName) + "\r\n";
    heading += std::string(kHeaderKey) + Escaped(document.headerName) + "\r\n";
    return heading;
}

// The note of the copy's first lines; none when the file is no recovery copy.
std::optional<RecoveryNote> ReadNote(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    const auto next = [&] {
        if (!std::getline(in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    if (!next() || line != kSignature)
        return std::nullopt;
    RecoveryNote note;
    while (next() && line.starts_with("; ")) {
        const std::string_view text = line;
        if (text.starts_with(kFileKey))
            note.fileName = Unescaped(text.substr(kFileKey.size()));
        else if (text.starts_with(kOutputKey))
            note.outputName = Unescaped(text.substr(kOutputKey.size()));
        else if (text.starts_with(kHeaderKey))
            note.headerName = Unescaped(text.substr(kHeaderKey.size()));
    }
    return note;
}

// A stream that keeps nothing of what it is given but a digest of it.
class DigestBuffer : public std::streambuf
{
public:
    std::size_t digest() const { return digest_; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        const std::size_t part =
            std::hash<std::string_view>{}(std::string_view(bytes, static_cast<std::size_t>(count)));
        digest_ = (digest_ ^ part) * 0x100000001b3ULL + static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char byte = traits_type::to_char_type(c);
            xsputn(&byte, 1);
        }
        return traits_type::not_eof(c);
    }

private:
    std::size_t digest_ = 0xcbf29ce484222325ULL;
};

bool LockSlot(int fd, int slot, short type)
{
    struct flock byte
    {
    };
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = slot;
    byte.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &byte) == 0;
}

std::string SlotName(int slot)
{
    return slot == 0 ? "ZOV-RECOVERY.95a" : "ZOV-RECOVERY-" + std::to_string(slot + 1) + ".95a";
}

bool SameMembers(const Members& members, const std::vector<UnstoredMember>& unstored)
{
    if (members.size() != unstored.size())
        return false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Hunk* hunk = members[i].hunk();
        if (hunk != unstored[i].hunk || (hunk ? hunk->startsHint != unstored[i].startsHint
                                              : members[i].text() != unstored[i].text))
            return false;
    }
    return true;
}

// What the hunk's open window would store in place of its members; false when it holds nothing
// that its hunk does not.
bool UnstoredOf(const Hunk& hunk, std::vector<UnstoredMember>& unstored)
{
    const HunkWindow* window = hunk.window();
    if (!window)
        return false;
    if (hunk.facts().payload == Payload::Text) {
        std::vector<std::string> lines;
        if (!window->UnstoredLines(lines))
            return false;
        unstored.reserve(lines.size());
        for (std::string& line : lines)
            unstored.push_back({std::move(line), nullptr, false});
    } else if (const auto* hint = hunk_cast<HintHunk>(&hunk)) {
        std::string text;
        if (!window->UnstoredHintText(text))
            return false;
        unstored = MembersOnStore(*hint, text);
    } else {
        return false;
    }
    return !SameMembers(hunk.members(), unstored);
}

std::string Question(const LeftCopy& left)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(left.written);
    std::tm local{};
    localtime_r(&time, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
    const std::string what = left.note.fileName.empty()
                                 ? std::string("A new outline was not saved")
                                 : "Changes to " + left.note.fileName + " were not saved";
    return what + " when the editor last ended. A recovery copy was kept at " + when +
           ".\n\nDo you want to restore it? No deletes the recovery copy.";
}

} // namespace

UnstoredMembers CollectUnstoredMembers(const Document& document)
{
    UnstoredMembers unstored;
    if (!document.root)
        return unstored;
    // The hunks as the copy will hold them: inside a hint that its window would change, the
    // hunks its text places, listed but not yet stored ones included.
    std::vector<const Hunk*> pending{document.root.get()};
    while (!pending.empty()) {
        const Hunk& hunk = *pending.back();
        pending.pop_back();
        std::vector<UnstoredMember> members;
        if (UnstoredOf(hunk, members)) {
            for (auto member = members.rbegin(); member != members.rend(); ++member)
                if (member->hunk)
                    pending.push_back(member->hunk);
            unstored.emplace(&hunk, std::move(members));
            continue;
        }
        const Members& own = hunk.members();
        for (auto member = own.rbegin(); member != own.rend(); ++member)
            if (const Hunk* child = member->hunk())
                pending.push_back(child);
    }
    return unstored;
}

RecoveryCopy::RecoveryCopy(const std::string& folder, SafeFileOptions options)
    : folder_(folder), options_(options)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const fs::path lockPath = fs::path(folder) / "ZOV-RECOVERY.lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    lock_ = fd;
    // A copy left in a later slot is found even when the first slots are free.
    if (!TakeSlot(SlotFile::There) && !TakeSlot(SlotFile::Any)) {
        ::close(fd);
        lock_ = -1;
    }
}

bool RecoveryCopy::TakeSlot(SlotFile file)
{
    // A lock of the open file, not of the process: two editors in one process hold two slots.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == slot_)
            continue;
        const std::string path = (fs::path(folder_) / SlotName(slot)).string();
        std::error_code error;
        const bool there = fs::exists(fs::symlink_status(path, error));
        if ((file == SlotFile::There && !there) || (file == SlotFile::Missing && there))
            continue;
        if (!LockSlot(lock_, slot, F_WRLCK))
            continue;
        if (slot_ >= 0)
            LockSlot(lock_, slot_, F_UNLCK);
        slot_ = slot;
        path_ = path;
        return true;
    }
    return false;
}

RecoveryCopy::~RecoveryCopy()
{
    if (lock_ >= 0)
        ::close(lock_);
}

void RecoveryCopy::Update(Document& document)
{
    if (!held())
        return;
    const UnstoredMembers unstored = CollectUnstoredMembers(document);
    if (!document.root || (!document.modified && unstored.empty())) {
        Remove();
        return;
    }
    // The text is made twice when it changed rather than held in memory: the outline may be
    // large, and most steps find the text they wrote last.
    const std::string heading = Heading(document);
    const auto write = [&](std::ostream& out) {
        out << heading;
        WriteDocument(document, out, &unstored);
    };
    DigestBuffer digestBuffer;
    std::ostream digestStream(&digestBuffer);
    write(digestStream);
    std::error_code error;
    if (written_ == digestBuffer.digest() && fs::exists(path_, error))
        return;
    // The outline is the user's own: a new copy is for the user alone, and every copy written
    // over it keeps that.
    const int made = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0)
        ::close(made);
    WriteFileSafely(path_, write, options_);
    written_ = digestBuffer.digest();
}

void RecoveryCopy::Remove()
{
    if (!held())
        return;
    std::error_code ignored;
    fs::remove(path_, ignored);
    written_.reset();
}

std::optional<LeftCopy> RecoveryCopy::Left()
{
    if (!held())
        return std::nullopt;
    std::optional<RecoveryNote> note = ReadNote(path_);
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path_, error);
    if (!note || error)
        return std::nullopt;
    if (!note->fileName.empty()) {
        const fs::file_time_type saved = fs::last_write_time(note->fileName, error);
        if (!error && saved >= written) {
            Remove();
            return std::nullopt;
        }
    }
    return LeftCopy{std::move(*note), std::chrono::file_clock::to_sys(written)};
}

void RecoveryCopy::Restore(Document& document)
{
    std::optional<RecoveryNote> note;
    try {
        ReadDocumentFile(document, path_);
        note = ReadNote(path_);
        if (!note)
            throw SourceError("cannot read '" + path_ + "': it is no recovery copy");
    } catch (const SourceError&) {
        document.ReplaceRoot(nullptr);
        LeaveCopy();
        throw;
    } catch (const std::bad_alloc&) {
        document.ReplaceRoot(nullptr);
        const std::string message = "cannot read '" + path_ + "': out of memory";
        LeaveCopy();
        throw SourceError(message);
    }
    document.fileName = std::move(note->fileName);
    document.outputName = std::move(note->outputName);
    document.headerName = std::move(note->headerName);
    document.modified = true;
    written_.reset();
}

void RecoveryCopy::LeaveCopy()
{
    written_.reset();
    if (held() && !TakeSlot(SlotFile::Missing)) {
        ::close(lock_);
        lock_ = -1;
    }
}

bool OfferRecovery(RecoveryCopy& copy, Document& document, Platform& platform, WindowHost& host)
{
    const std::optional<LeftCopy> left = copy.Left();
    if (!left)
        return false;
    if (platform.MessageBox(Owner::Frame(), Question(*left), kCaption, Buttons::YesNo,
                            Icon::Information) != Button::Yes) {
        copy.Remove();
        return false;
    }
    try {
        copy.Restore(document);
    } catch (const SourceError& error) {
        platform.MessageBox(Owner::Frame(), error.what(), kCaption, Buttons::Ok, Icon::Stop);
        return false;
    }
    if (document.root)
        document.root->OpenWindow(host);
    return true;
}

} // namespace zov
