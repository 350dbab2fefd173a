#include "StandardDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CCLog.h"

namespace cocos2d {

namespace {

const char* const kNullDevice = "/dev/null";

bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

bool ccOpenStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (IsOpen(fd)) continue;
        // It gets this descriptor, the lowest one free, as those below are open.
        if (open(kNullDevice, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) {
            CCLog("cannot open %s for the closed descriptor %d: %s; the game does not start",
                  kNullDevice, fd, std::strerror(errno));
            return false;
        }
    }
    return true;
}

}  // namespace cocos2d
