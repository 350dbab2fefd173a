#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

// The line the game gives a lock file that is no regular file, and plays on.
inline std::string NotARegularLockFileLine(const std::string& lockPath) {
    return "ztk: cannot lock " + lockPath +
           ": it is not a regular file; a second copy of the game would go unnoticed\n";
}

inline bool IsFifo(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// errno of a try for the lock on the file at `path`, 0 when it got it. The
// file is opened anew, so even a lock this process holds stands in the way.
inline int LockTried(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return errno;
    const int error = flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    close(fd);
    return error;
}
