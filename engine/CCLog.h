#pragma once

#include <string>

namespace cocos2d {

// The one way the engine and the game write to stderr: one line per call,
// "ztk: " and the message, which names the file or object concerned. The
// newline is added here. Control bytes (newlines among them), the Unicode
// line separators and bytes that are not valid UTF-8 are written escaped, as
// "\x1b", and a backslash as "\\", so one call is always one line of plain
// text that reads back one way.
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True the first time it is asked about `subject` in this process, false ever
// after: a missing or broken file is named once, however often it is used.
bool CCLogFirstReport(const std::string& subject);

}  // namespace cocos2d
