#include "ProgressFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

const char kTemporarySuffix[] = ".XXXXXX";
const size_t kTemporaryLetters = sizeof kTemporarySuffix - 2;

// The system's own limit on the links followed in one path.
const int kMostLinksFollowed = 40;

ProgressFile::StepHook& Hook() {
    static ProgressFile::StepHook hook;
    return hook;
}

// Runs `call`, which reports failure through errno, unless the hook fails the
// step first; 0 or the reason.
template <typename Call>
int RunStep(ProgressFile::Step step, Call call) {
    if (const int refused = ProgressFile::AtStep(step)) return refused;
    return call() ? 0 : errno;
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

// A name that mkstemp makes for the target: its name, a dot, six letters or digits.
bool IsTemporaryName(const std::string& name, const std::string& targetName) {
    if (name.size() != targetName.size() + 1 + kTemporaryLetters) return false;
    if (name.compare(0, targetName.size(), targetName) != 0 || name[targetName.size()] != '.') {
        return false;
    }
    for (size_t i = targetName.size() + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

void ProgressFile::SetStepHook(StepHook hook) {
    Hook() = std::move(hook);
}

int ProgressFile::AtStep(Step step) {
    return Hook() ? Hook()(step) : 0;
}

ProgressFile::ProgressFile(std::string path) : m_path(std::move(path)), m_lastIdentity() {}

ProgressFile::ReadResult ProgressFile::Read(unsigned char* bytes, size_t capacity) const {
    ReadResult result{0, 0, 0};
    int fd = -1;
    // Not blocking: a pipe in the file's place reads as empty instead of
    // waiting for a writer.
    result.error = RunStep(Step::Open, [&] {
        fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        return fd >= 0;
    });
    if (result.error) return result;
    struct stat status;
    if (::fstat(fd, &status) == 0) result.fileSize = status.st_size;
    result.error =
        RunStep(Step::Read, [&] { return ReadAll(fd, bytes, capacity, result.bytesRead); });
    ::close(fd);
    return result;
}

int ProgressFile::Replace(const std::string& bytes) {
    std::string target;
    int error = FollowLinks(m_path, target);
    if (!error && bytes == m_lastBytes && StillHoldsLastReplacement(target)) return 0;
    m_lastBytes.clear();
    if (error) return error;

    std::string temporary = target + kTemporarySuffix;
    int fd = -1;
    error = RunStep(Step::Create, [&] {
        fd = ::mkstemp(&temporary[0]);
        return fd >= 0;
    });
    if (error) return error;
    error = RunStep(Step::Write, [&] { return WriteAll(fd, bytes.data(), bytes.size()); });
    if (!error) error = RunStep(Step::Sync, [&] { return ::fsync(fd) == 0; });
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) {
        error =
            RunStep(Step::Rename, [&] { return ::rename(temporary.c_str(), target.c_str()) == 0; });
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    error = RunStep(Step::SyncFolder, [&] { return SyncFolder(FolderOf(target)); });
    if (!error) RememberReplacement(target, bytes);
    return error;
}

void ProgressFile::RemoveLeftoverTemporaryFiles() const {
    std::string target;
    if (FollowLinks(m_path, target) != 0) target = m_path;
    const fs::path targetPath(target);
    const std::string targetName = targetPath.filename().string();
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

bool ProgressFile::StillHoldsLastReplacement(const std::string& target) const {
    struct stat status;
    if (m_lastBytes.empty() || ::stat(target.c_str(), &status) != 0) return false;
    const Identity& last = m_lastIdentity;
    return status.st_dev == last.device && status.st_ino == last.inode &&
           status.st_size == last.size && status.st_mtim.tv_sec == last.modified.tv_sec &&
           status.st_mtim.tv_nsec == last.modified.tv_nsec;
}

void ProgressFile::RememberReplacement(const std::string& target, const std::string& bytes) {
    struct stat status;
    if (::stat(target.c_str(), &status) != 0) return;
    m_lastIdentity = {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    m_lastBytes = bytes;
}
