#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "CCLog.h"

namespace {

const char* const kLockFileName = "instance.lock";

std::set<InstanceLock*>& LocksOfThisProcess() {
    static std::set<InstanceLock*> locks;
    return locks;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder)
    : m_folder(folder), m_fd(-1), m_heldByAnotherCopy(false) {
    if (m_folder.empty()) return;
    LocksOfThisProcess().insert(this);
    Take(false);
}

InstanceLock::~InstanceLock() {
    LocksOfThisProcess().erase(this);
    if (m_fd >= 0) close(m_fd);
}

InstanceLock* InstanceLock::OnFolder(const std::string& folder) {
    for (InstanceLock* lock : LocksOfThisProcess()) {
        if (lock->m_folder == folder) return lock;
    }
    return nullptr;
}

bool InstanceLock::Renew() {
    if (m_heldByAnotherCopy) return false;
    if (StillHeld()) return true;
    // Unguarded, a lock file that could not be locked is not tried again
    // while it stays.
    struct stat status;
    if (m_fd < 0 && lstat(LockPath().c_str(), &status) == 0) return true;
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    Take(true);
    return !m_heldByAnotherCopy;
}

std::string InstanceLock::LockPath() const {
    return m_folder + kLockFileName;
}

void InstanceLock::Take(bool renewing) {
    const std::string path = LockPath();
    // Nothing but a regular file of the folder is opened or made under the
    // lock's name: a link could lead anywhere, a FIFO block the open, a device
    // act on it. flock needs no write access, so a read-only file serves too.
    // The checks after the open catch what is swapped in meanwhile.
    struct stat status;
    bool isRegular = lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
    int error = 0;
    if (isRegular) {
        m_fd = open(path.c_str(),
                    O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        error = m_fd < 0 ? errno : 0;
    }
    if (m_fd >= 0) {
        if (fstat(m_fd, &status) != 0) {
            error = errno;
        } else if (!S_ISREG(status.st_mode)) {
            isRegular = false;
        } else if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            return;
        } else {
            error = errno;
        }
        close(m_fd);
        m_fd = -1;
    }
    if (error == EWOULDBLOCK) {
        m_heldByAnotherCopy = true;
        cocos2d::CCLog(renewing
                           ? "another copy of the game is using %s now; this copy saves no more"
                           : "another copy of the game is using %s",
                       m_folder.c_str());
    } else if (cocos2d::CCLogFirstReport(path)) {
        cocos2d::CCLog("cannot lock %s: %s; a second copy of the game would go unnoticed",
                       path.c_str(), isRegular ? std::strerror(error) : "it is not a regular file");
    }
}

bool InstanceLock::StillHeld() const {
    struct stat held, named;
    return m_fd >= 0 && fstat(m_fd, &held) == 0 && lstat(LockPath().c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}
