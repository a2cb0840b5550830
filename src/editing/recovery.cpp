#include "editing/recovery.h"

#include "editing/absolute_path.h"
#include "editing/platform.h"
#include "editing/unstored_members.h"
#include "model/document.h"
#include "model/window_host.h"
#include "source/source_error.h"
#include "source/source_reader.h"
#include "source/source_writer.h"
#include "source/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>
#include <streambuf>
#include <string_view>
#include <utility>

namespace zov {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCaption = "ZOV Source Editor";

std::string Heading(const Document& document)
{
    // Absolute, so that a start in another folder finds the file.
    return RecoveryHeading({AbsolutePath(document.fileName, PathForm::Normal), document.outputName,
                            document.headerName});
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

std::string NoFreeSlot(const std::string& folder)
{
    return "no recovery slot in " + folder + " is free";
}

std::string SlotName(int slot, std::string_view ending)
{
    return (slot == 0 ? std::string("ZOV-RECOVERY") : "ZOV-RECOVERY-" + std::to_string(slot + 1)) +
           std::string(ending);
}

// Why a name in a slot is no file of the editor's own; empty when it is one, or is missing.
// `error` is the system's reason when the name cannot even be looked at.
std::string NotOwnFile(const std::string& path, bool& there, int* error = nullptr)
{
    struct stat status
    {
    };
    there = false;
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        if (error)
            *error = errno;
        return std::strerror(errno);
    }
    there = true;
    if (S_ISLNK(status.st_mode))
        return "it is a symbolic link";
    if (S_ISDIR(status.st_mode))
        return "it is a directory";
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    if (status.st_uid != ::geteuid())
        return "it belongs to another user";
    return {};
}

std::chrono::system_clock::time_point WriteTime(const struct stat& status)
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) +
            std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

std::string TimeText(std::chrono::system_clock::time_point at)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&time, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    return when;
}

// Whether the file holds exactly `text`; a file that cannot be read holds something else.
bool FileHolds(const std::string& path, std::string_view text)
{
    try {
        const std::optional<FileBytes> bytes = ReadWholeFileIfThere(path);
        return bytes && bytes->view() == text;
    } catch (const SourceError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::string Question(const LeftCopy& left)
{
    const std::string what = left.note.fileName.empty()
                                 ? std::string("A new outline was not saved")
                                 : "Changes to " + left.note.fileName + " were not saved";
    std::string when = "A recovery copy was kept at " + TimeText(left.written);
    if (left.fileWritten)
        when += "; the file was last written at " + TimeText(*left.fileWritten);
    return what + " when the editor last ended. " + when +
           ".\n\nDo you want to restore it? No deletes the recovery copy.";
}

} // namespace

RecoveryCopy::RecoveryCopy(const std::string& folder, SafeFileOptions options, Tell tell)
    : folder_(folder), options_(options), tell_(std::move(tell))
{
    // The copies are the user's own work: for the user alone.
    options_.ownFile = true;
    options_.newFileMode = 0600;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // A copy left in a later slot is found even when the first slots are free.
    if (!TakeSlot(SlotFile::There) && !TakeSlot(SlotFile::Any) && problem_.empty())
        problem_ = NoFreeSlot(folder_);
}

void RecoveryCopy::Skip(const std::string& path, const std::string& reason)
{
    if (told_.insert(path).second && tell_)
        tell_("cannot use '" + path + "' for a recovery copy: " + reason);
}

bool RecoveryCopy::TakeSlot(SlotFile file)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == slot_)
            continue;
        const std::string copyPath = (fs::path(folder_) / SlotName(slot, ".95a")).string();
        const std::string lockPath = (fs::path(folder_) / SlotName(slot, ".lock")).string();
        bool there = false;
        int error = 0;
        if (const std::string why = NotOwnFile(copyPath, there, &error); !why.empty()) {
            if (error != 0) {
                // The folder itself cannot be used (missing, not a folder, not to be searched).
                problem_ = "cannot write '" + copyPath + "': " + why;
                return false;
            }
            Skip(copyPath, why);
            continue;
        }
        if ((file == SlotFile::There && !there) || (file == SlotFile::Missing && there))
            continue;
        bool lockThere = false;
        if (const std::string why = NotOwnFile(lockPath, lockThere); !why.empty()) {
            Skip(lockPath, why);
            continue;
        }
        // A lock of the open file, not of the process: two editors in one process hold two
        // slots. Never through a link, never waiting on what took the name meanwhile.
        const int fd =
            ::open(lockPath.c_str(),
                   O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP) {
                Skip(lockPath, "it is a symbolic link");
                continue;
            }
            // No lock file can be made here: nor can any other slot's.
            problem_ = "cannot write '" + lockPath + "': " + std::strerror(errno);
            return false;
        }
        struct stat status
        {
        };
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            Skip(lockPath, "not a regular file");
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd); // another editor's
            continue;
        }
        if (lock_ >= 0)
            ::close(lock_);
        lock_ = fd;
        slot_ = slot;
        path_ = copyPath;
        return true;
    }
    return false;
}

RecoveryCopy::~RecoveryCopy()
{
    if (lock_ >= 0)
        ::close(lock_);
}

void RecoveryCopy::Update(const Document& document)
{
    if (!held()) {
        std::error_code ignored;
        fs::create_directories(folder_, ignored); // it may be there to make by now
    }
    if (!held() && !TakeSlot(SlotFile::Missing)) {
        if (problem_.empty())
            problem_ = NoFreeSlot(folder_);
        return;
    }
    const UnstoredMembers unstored = CollectUnstoredMembers(document);
    if (!document.root || (!document.modified && unstored.empty())) {
        Remove();
        problem_.clear();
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
    bool there = false;
    if (written_ == digestBuffer.digest() && NotOwnFile(path_, there).empty() && there)
        return;
    // Only a copy this editor wrote may go once a newer one stands elsewhere.
    bool wroteHere = written_.has_value();
    written_.reset();
    for (;;) {
        const bool fresh = NotOwnFile(path_, there).empty() && !there;
        RemoveStaleTemporaries(path_); // of a step that was killed: the slot is this editor's
        try {
            WriteFileSafely(path_, write, options_);
        } catch (const SourceError& error) {
            // A name that is taken and cannot be replaced gives way to a slot that holds no
            // copy; where a new name cannot be written, none can.
            if (fresh || error.step() != SourceError::Step::Create) {
                problem_ = error.what();
                return;
            }
            const std::string left = path_;
            if (!TakeSlot(SlotFile::Missing)) {
                problem_ = error.what();
                return;
            }
            Skip(left, error.reason());
            if (wroteHere && older_.empty())
                older_ = left;
            wroteHere = false;
            continue;
        }
        written_ = digestBuffer.digest();
        problem_.clear();
        if (!older_.empty())
            RemoveOwn(std::exchange(older_, std::string()));
        return;
    }
}

// Only a regular file of this user's goes: a link or anything else planted under the name stays.
void RecoveryCopy::RemoveOwn(const std::string& path)
{
    bool there = false;
    if (NotOwnFile(path, there).empty() && there)
        ::unlink(path.c_str());
}

void RecoveryCopy::Remove()
{
    if (!held())
        return;
    RemoveOwn(path_);
    if (!older_.empty())
        RemoveOwn(std::exchange(older_, std::string()));
    written_.reset();
}

std::optional<LeftCopy> RecoveryCopy::Left()
{
    if (!held())
        return std::nullopt;
    std::optional<FileBytes> bytes;
    struct stat status
    {
    };
    try {
        bytes = ReadWholeFileIfThere(path_, LinkRule::Refuse);
        if (bytes && ::lstat(path_.c_str(), &status) != 0)
            bytes.reset();
    } catch (const SourceError& error) {
        if (tell_)
            tell_(error.what());
        LeaveCopy();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        if (tell_)
            tell_(CannotReadText(path_, "out of memory"));
        LeaveCopy();
        return std::nullopt;
    }
    if (!bytes)
        return std::nullopt;
    std::size_t outline = 0;
    std::optional<RecoveryNote> note = ReadRecoveryHeading(bytes->view(), &outline);
    if (!note)
        return std::nullopt;
    LeftCopy left{std::move(*note), WriteTime(status), std::nullopt};
    struct stat file
    {
    };
    if (!left.note.fileName.empty() && ::stat(left.note.fileName.c_str(), &file) == 0) {
        left.fileWritten = WriteTime(file);
        // Only the very text of the file says that the copy holds nothing more: times lie
        // (a touch, a sync tool).
        const std::string_view text = bytes->view().substr(outline);
        if (S_ISREG(file.st_mode) && static_cast<std::size_t>(file.st_size) == text.size() &&
            FileHolds(left.note.fileName, text)) {
            Remove();
            return std::nullopt;
        }
    }
    return left;
}

void RecoveryCopy::Restore(Document& document)
{
    std::optional<RecoveryNote> note;
    try {
        const FileBytes bytes = ReadWholeFile(path_, LinkRule::Refuse);
        std::size_t outline = 0;
        note = ReadRecoveryHeading(bytes.view(), &outline);
        if (!note)
            throw SourceError(CannotReadText(path_, "it is no recovery copy"));
        if (!HoldsOutline(bytes.view().substr(outline)))
            throw SourceError(CannotReadText(path_, "it holds no outline"));
        LineReader lines(bytes.view());
        ReadDocument(document, lines);
    } catch (const SourceError&) {
        document.ReplaceRoot(nullptr);
        LeaveCopy();
        throw;
    } catch (const std::bad_alloc&) {
        document.ReplaceRoot(nullptr);
        const std::string message = CannotReadText(path_, "out of memory");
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
        slot_ = -1;
        if (problem_.empty())
            problem_ = NoFreeSlot(folder_);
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
