#pragma once

#include <sched.h>
#include <sys/mount.h>

// The status of a child where MakePrivateDev failed: its test is skipped.
const int kNoPrivateDev = 98;

// Gives this process (a child of the test) a mount namespace of its own with
// an empty /dev, where devices can be made or left missing without touching
// the machine's. False where that takes a privilege the tests lack.
inline bool MakePrivateDev() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", "/dev", "tmpfs", 0, "mode=0755") == 0;
}
