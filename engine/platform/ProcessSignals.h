#pragma once

namespace cocos2d {

// Sets how the process takes the signals that would otherwise end it without
// a word or without its last save; called first thing, before anything is
// printed or saved:
// - SIGPIPE and SIGXFSZ are ignored, so a write to a closed pipe or beyond the
//   file-size limit fails like any other write and is told as such;
// - SIGHUP (the terminal the game was started from closes) ends the game as
//   closing its window does, from the event loop.
void ccSetProcessSignals();

// True once a SIGHUP has come.
bool ccHangUpRequested();

}  // namespace cocos2d
