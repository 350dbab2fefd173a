#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

// The ordinary user the tests become where a permission must hold: they run
// as root, whom no permission stops.
const uid_t kNobody = 65534;

// A program of the build folder, where every executable lands beside the tests.
inline std::string BuiltProgram(const std::string& name) {
    char self[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + name;
}

// What a child process left: the status it exited with (-1 when it did not
// exit by itself) and everything it wrote to stderr.
struct ChildOutcome {
    int exitStatus;
    std::string errors;
};

// Runs `work` in a forked child that exits with what `work` returns, without
// running the parent's destructors.
inline ChildOutcome RunInChild(const std::function<int()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {-1, "no pipe"};
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[1]);
        const int status = work();
        std::fflush(stderr);
        ::_exit(status);
    }
    ::close(pipeEnds[1]);
    std::string errors;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return {-1, errors};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

// The status of a child that could not become the ordinary user.
const int kStillRoot = 99;

// As RunInChild, with the user and group `uid`.
inline ChildOutcome RunAsUser(uid_t uid, const std::function<int()>& work) {
    return RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
            return kStillRoot;
        }
        return work();
    });
}

inline ChildOutcome RunAsNobody(const std::function<int()>& work) {
    return RunAsUser(kNobody, work);
}
