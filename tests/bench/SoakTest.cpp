// The soak bench, started as a person starts it and stopped by a signal.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "Deadline.h"

namespace {

using Clock = std::chrono::steady_clock;

// A bench playing far more frames than a test waits for, its stdout in a pipe.
class Soak {
  public:
    Soak() {
        const std::string soak = BuiltProgram("bench_soak");
        int ends[2];
        if (pipe(ends) != 0) return;
        m_child = fork();
        if (m_child == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            // As from a terminal, whatever the test's parent ignores.
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            execl(soak.c_str(), soak.c_str(), "100000000", static_cast<char*>(nullptr));
            _exit(101);
        }
        close(ends[1]);
        m_output = ends[0];
    }
    ~Soak() {
        if (m_output >= 0) close(m_output);
        if (!m_ended && m_child > 0) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        // The bench leaves the game's stderr for a person to read.
        const std::string start = "the game's stderr goes to ";
        const size_t at = m_printed.find(start);
        if (at != std::string::npos) {
            const size_t from = at + start.size();
            std::remove(m_printed.substr(from, m_printed.find('\n', from) - from).c_str());
        }
    }

    // Reads what the bench prints until the text holds `part` (with no part,
    // until the bench closes its output); false when the deadline comes first.
    bool ReadUntil(Clock::time_point deadline, const std::string& part = "") {
        while (part.empty() || m_printed.find(part) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd wanted = {m_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[512];
            const ssize_t n = read(m_output, buffer, sizeof buffer);
            if (n <= 0) return part.empty();
            m_printed.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    // The exit status once the bench has ended by the deadline, else -1.
    int EndedWith(Clock::time_point deadline) {
        int status = 0;
        if (!PollUntil([&] { return waitpid(m_child, &status, WNOHANG) != 0; }, deadline)) {
            return -1;
        }
        m_ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t Child() const { return m_child; }
    const std::string& Printed() const { return m_printed; }

  private:
    pid_t m_child = -1;
    int m_output = -1;
    bool m_ended = false;
    std::string m_printed;
};

TEST(Soak, ASignalEndsItAfterTheFrameWithItsLastFiguresAndStatus0) {
    // Both run at once, which keeps the test to the time of one.
    Soak terminated;
    Soak interrupted;
    for (Soak* soak : {&terminated, &interrupted}) {
        ASSERT_GT(soak->Child(), 0);
        // The first line comes once the engine, and with it SDL's handlers, is up.
        ASSERT_TRUE(soak->ReadUntil(Clock::now() + kHangDeadline, "\n")) << soak->Printed();
    }
    // Frames under way, however few a busy machine runs in it.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    kill(terminated.Child(), SIGTERM);
    kill(interrupted.Child(), SIGINT);
    for (Soak* soak : {&terminated, &interrupted}) {
        SCOPED_TRACE(soak == &terminated ? "SIGTERM" : "SIGINT");
        // Its exit includes the leak check of a large process.
        const Clock::time_point deadline = Clock::now() + kHangDeadline;
        EXPECT_TRUE(soak->ReadUntil(deadline)) << soak->Printed();
        EXPECT_EQ(soak->EndedWith(deadline), 0) << soak->Printed();
        const std::string& printed = soak->Printed();
        const size_t last = printed.find("soak: stopped by a signal\nframes ");
        ASSERT_NE(last, std::string::npos) << printed;
        EXPECT_NE(printed.find(" rss ", last), std::string::npos) << printed;
        EXPECT_EQ(printed.back(), '\n') << printed;
    }
}

}  // namespace
