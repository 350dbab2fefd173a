#include "CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

namespace cocos2d {

namespace {

// The length of the valid UTF-8 sequence that starts at `text[at]`, or 0 when
// none does there (a stray or overlong byte, a surrogate, beyond U+10FFFF).
size_t Utf8SequenceAt(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// Characters a terminal takes for a line break although they are no newline.
bool IsLineSeparator(const std::string& sequence) {
    return sequence == "\xC2\x85" || sequence == "\xE2\x80\xA8" || sequence == "\xE2\x80\xA9";
}

void AppendEscaped(std::string& line, unsigned char byte) {
    static const char kHex[] = "0123456789abcdef";
    line += "\\x";
    line += kHex[byte >> 4];
    line += kHex[byte & 0xF];
}

// A message that names a file may quote any bytes of its name; none of them
// may break the line, move the cursor or recolour the terminal. A backslash is
// doubled, so an escaped byte never reads as four characters of a name.
void AppendPrintable(std::string& line, const std::string& message) {
    for (size_t at = 0; at < message.size();) {
        const auto byte = static_cast<unsigned char>(message[at]);
        if (byte == '\\') {
            line += "\\\\";
            ++at;
            continue;
        }
        if (byte >= 0x20 && byte < 0x7F) {
            line += message[at++];
            continue;
        }
        const size_t length = byte < 0x80 ? 0 : Utf8SequenceAt(message, at);
        const std::string sequence = message.substr(at, length);
        if (length > 0 && !IsLineSeparator(sequence)) {
            line += sequence;
        } else {
            for (size_t i = 0; i < (length > 0 ? length : 1); ++i) {
                AppendEscaped(line, static_cast<unsigned char>(message[at + i]));
            }
        }
        at += length > 0 ? length : 1;
    }
}

}  // namespace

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
        AppendPrintable(line, message);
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
