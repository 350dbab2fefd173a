#pragma once

namespace cocos2d {

// The one way the engine and the game write to stderr: one line per call,
// "ztk: " and the message, which names the file or object concerned. The
// newline is added here; newlines inside the message become blanks.
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace cocos2d
