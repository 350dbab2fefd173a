#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The ordinary user the tests become where a permission must hold: they run
// as root, whom no permission stops.
const uid_t kNobody = 65534;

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

// As RunInChild, with the user and group of nobody.
inline ChildOutcome RunAsNobody(const std::function<int()>& work) {
    return RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            return kStillRoot;
        }
        return work();
    });
}

// The lines of a text, without their newlines.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}
