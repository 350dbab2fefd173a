#include "ProgressFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A temporary file is ".<file name>.saving-" and six letters or digits that
// mkstemp chooses: hidden, and marked as the game's own.
const char kTemporaryMarker[] = ".saving-";
const char kTemporaryLetters[] = "XXXXXX";
const size_t kTemporaryLetterCount = sizeof kTemporaryLetters - 1;

// The system's own limit on the links followed in one path.
const int kMostLinksFollowed = 40;

ProgressFile::StepHook& Hook() {
    static ProgressFile::StepHook hook;
    return hook;
}

int ErrnoUnless(bool succeeded) {
    return succeeded ? 0 : errno;
}

// Runs `call`, which returns 0 or the reason it failed, unless the hook fails
// the step first; 0 or the reason.
template <typename Call>
int RunStep(ProgressFile::Step step, Call call) {
    if (const int refused = ProgressFile::AtStep(step)) return refused;
    return call();
}

bool ReadAll(int fd, unsigned char* data, size_t capacity, size_t& total) {
    while (total < capacity) {
        const ssize_t got = ::read(fd, data + total, capacity - total);
        if (got < 0) return false;
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Makes the rename that put a file in the folder survive a power loss.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
}

// The file a save replaces: the path itself or, when that is a symbolic link,
// the end of its chain of links, which need not exist yet. 0 or the reason the
// chain cannot be followed.
int FollowLinks(const std::string& path, std::string& target) {
    fs::path current(path);
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat status;
        const bool found = ::lstat(current.c_str(), &status) == 0;
        if (!found && errno != ENOENT) return errno;
        if (!found || !S_ISLNK(status.st_mode)) {
            target = current.string();
            return 0;
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) return error.value();
        current = current.parent_path() / next;  // an absolute link replaces the whole path
    }
    return ELOOP;
}

// 0 when `path` leads to a regular file or to nothing; else why not to touch it.
int RegularOrMissing(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    return S_ISREG(status.st_mode) ? 0 : ProgressFile::kNotARegularFile;
}

// Opens what `path` leads to for reading when it is a regular file: without
// blocking and without becoming the controlling terminal, so that anything
// else is turned away unharmed.
int OpenIfRegular(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return 0;
    ::close(fd);
    fd = -1;
    return ProgressFile::kNotARegularFile;
}

// As OpenIfRegular, but what is not a regular file is not even opened: a
// device may act on an open.
int OpenRegular(const std::string& path, int& fd) {
    if (const int error = RegularOrMissing(path)) return error;
    return OpenIfRegular(path, fd);
}

// True when the regular file at `path` holds exactly `bytes`. The path is
// known to lead to a regular file or to nothing.
bool Holds(const std::string& path, const std::string& bytes) {
    int fd = -1;
    if (OpenIfRegular(path, fd) != 0) return false;
    std::string found(bytes.size() + 1, '\0');
    size_t got = 0;
    const bool read = ReadAll(fd, reinterpret_cast<unsigned char*>(&found[0]), found.size(), got);
    ::close(fd);
    return read && got == bytes.size() && found.compare(0, got, bytes) == 0;
}

std::string TemporaryPrefix(const std::string& targetName) {
    return "." + targetName + kTemporaryMarker;
}

bool IsTemporaryName(const std::string& name, const std::string& targetName) {
    const std::string prefix = TemporaryPrefix(targetName);
    if (name.size() != prefix.size() + kTemporaryLetterCount) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

}  // namespace

void ProgressFile::SetStepHook(StepHook hook) {
    Hook() = std::move(hook);
}

int ProgressFile::AtStep(Step step) {
    return Hook() ? Hook()(step) : 0;
}

ProgressFile::ProgressFile(std::string path) : m_path(std::move(path)) {}

ProgressFile::ReadResult ProgressFile::Read(unsigned char* bytes, size_t capacity) const {
    ReadResult result{0, 0, 0};
    int fd = -1;
    result.error = RunStep(Step::Open, [&] { return OpenRegular(m_path, fd); });
    if (result.error) return result;
    struct stat status;
    if (::fstat(fd, &status) == 0) result.fileSize = status.st_size;
    result.error = RunStep(
        Step::Read, [&] { return ErrnoUnless(ReadAll(fd, bytes, capacity, result.bytesRead)); });
    ::close(fd);
    return result;
}

int ProgressFile::Replace(const std::string& bytes) {
    std::string target;
    int error = FollowLinks(m_path, target);
    if (!error) error = RegularOrMissing(target);
    if (!error && bytes == m_lastBytes && Holds(target, bytes)) return 0;
    m_lastBytes.clear();
    if (error) return error;

    const fs::path targetPath(target);
    std::string temporary = FolderOf(target) + "/" +
                            TemporaryPrefix(targetPath.filename().string()) + kTemporaryLetters;
    int fd = -1;
    error = RunStep(Step::Create, [&] {
        fd = ::mkstemp(&temporary[0]);
        return ErrnoUnless(fd >= 0);
    });
    if (error) return error;
    error =
        RunStep(Step::Write, [&] { return ErrnoUnless(WriteAll(fd, bytes.data(), bytes.size())); });
    if (!error) error = RunStep(Step::Sync, [&] { return ErrnoUnless(::fsync(fd) == 0); });
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) {
        error = RunStep(Step::Rename, [&] {
            return ErrnoUnless(::rename(temporary.c_str(), target.c_str()) == 0);
        });
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    error = RunStep(Step::SyncFolder, [&] { return ErrnoUnless(SyncFolder(FolderOf(target))); });
    if (!error) m_lastBytes = bytes;
    return error;
}

void ProgressFile::RemoveLeftoverTemporaryFiles() const {
    std::string target;
    if (FollowLinks(m_path, target) != 0) target = m_path;
    const std::string targetName = fs::path(target).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().string(), targetName) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

std::string ProgressFile::Reason(int error) const {
    if (error != kNotARegularFile) return std::strerror(error);
    std::string target;
    struct stat status;
    if (FollowLinks(m_path, target) != 0 || ::stat(target.c_str(), &status) != 0) {
        return "it is not a regular file";
    }
    const std::string what = target == m_path ? "it is " : "it leads to \"" + target + "\", ";
    return what + KindOf(status.st_mode) + ", not a regular file";
}
