/*
 * Holds an exclusive, non-blocking flock on instance.lock in the given folder for the object's
 * life, and closing the descriptor in the destructor releases it. Only a lock already held
 * elsewhere sets HeldByAnotherCopy. An empty folder leaves the flag false, and so does any other
 * failure, which also logs a line.
 */
#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CCLog.h"

namespace {

const char* const kLockFileName = "instance.lock";

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : m_fd(-1), m_heldByAnotherCopy(false) {
    if (folder.empty()) return;
    // The name is appended with no separator, so folder must end in one.
    const std::string path = folder + kLockFileName;
    // flock needs no write access, so a read-only lock file serves too.
    m_fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (error == EWOULDBLOCK) {
        m_heldByAnotherCopy = true;
        cocos2d::CCLog("another copy of the game is using %s", folder.c_str());
    } else {
        cocos2d::CCLog("cannot lock %s: %s; a second copy of the game would go unnoticed",
                       path.c_str(), std::strerror(error));
    }
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0) close(m_fd);
}
