#pragma once

#include <sys/stat.h>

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
