/*
 * Sets signal dispositions and records a SIGHUP in a flag that the event loop polls through
 * ccHangUpRequested.
 */
#include "ProcessSignals.h"

#include <signal.h>

namespace cocos2d {

namespace {

volatile sig_atomic_t g_hangUp = 0;

void noteHangUp(int) {
    g_hangUp = 1;
}

}  // namespace

void ccSetProcessSignals() {
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    struct sigaction action = {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts rather than failing them with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

bool ccHangUpRequested() {
    return g_hangUp != 0;
}

}  // namespace cocos2d
