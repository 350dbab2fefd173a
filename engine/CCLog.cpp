#include "CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

namespace cocos2d {

void CCLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string line = "ztk: ";
    if (length > 0) {
        std::string message(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(&message[0], message.size(), format, args);
        message.resize(static_cast<size_t>(length));
        for (char& c : message) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        line += message;
    }
    va_end(args);
    line += '\n';
    // The whole line goes out in one call.
    std::fputs(line.c_str(), stderr);
}

bool CCLogFirstReport(const std::string& subject) {
    static std::set<std::string> reported;
    return reported.insert(subject).second;
}

}  // namespace cocos2d
