/*
 * Checks the MD5 routines against published digests, against lengths around the 64-byte block
 * edge, against the system md5sum command on random data, and that finishing wipes the context.
 * Digest runs MD5_Init, a series of MD5_Update calls and MD5_Final on one context, so each message
 * is checked both whole and fed in pieces. Hex turns the 16 digest bytes into lowercase hex text
 * for comparison.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "MD5.h"
#include "TempFolder.h"

namespace {

std::string Hex(const unsigned char* digest) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 16; ++i) {
        // High nibble first, then low: the byte 0xd4 gives "d" then "4".
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 15]);
    }
    return hex;
}

// Feeds the message in pieces of the given sizes (the rest in one last piece).
std::string Digest(std::string message, const std::vector<size_t>& pieces = {}) {
    MD5_CTX ctx;
    MD5_Init(&ctx);
    size_t at = 0;
    for (size_t piece : pieces) {
        // Clamps each piece to what is left, so piece sizes that add up to more than the message
        // never read past its end; they just become zero-length updates.
        piece = std::min(piece, message.size() - at);
        MD5_Update(&ctx, &message[0] + at, piece);
        at += piece;
    }
    // Whatever the listed pieces left goes in one last update; an empty message passes nullptr
    // with length zero.
    MD5_Update(&ctx, message.empty() ? nullptr : &message[0] + at, message.size() - at);
    unsigned char digest[16];
    MD5_Final(digest, &ctx);
    return Hex(digest);
}

TEST(MD5, RfcTestSuite) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : suite) {
        EXPECT_EQ(Digest(message), digest) << message;
        EXPECT_EQ(Digest(message, {1, 2, 3, 5, 7, 11}), digest) << message;
    }
}

// 55 bytes plus the 0x80 pad byte and the 8-byte length fill exactly 64, while 56 pushes the
// length into a second block; 63 and 64 sit at the next block edge.
TEST(MD5, LengthsAroundTheLengthField) {
    const std::pair<size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [length, digest] : cases) {
        EXPECT_EQ(Digest(std::string(length, 'a')), digest) << length;
    }
}

TEST(MD5, FinalWipesTheContext) {
    MD5_CTX ctx;
    MD5_Init(&ctx);
    char data[100] = "some bytes";
    MD5_Update(&ctx, data, sizeof data);
    unsigned char digest[16];
    MD5_Final(digest, &ctx);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&ctx);
    // Stops at the first byte that is not zero and reports its offset.
    for (size_t i = 0; i < sizeof ctx; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

std::string SystemDigest(const TempFolder& folder, const std::string& message) {
    folder.Write("message.bin", message);
    std::string command = "md5sum '" + folder.Path() + "/message.bin'";
    std::FILE* pipe = popen(command.c_str(), "r");
    char out[64] = {};
    // md5sum prints the 32 hex digits before the file name, so 32 bytes are the digest alone; a
    // failed popen yields an empty string, which the size check below rejects.
    size_t n = pipe ? std::fread(out, 1, 32, pipe) : 0;
    if (pipe) pclose(pipe);
    return std::string(out, n);
}

TEST(MD5, MatchesTheSystemOnRandomInputs) {
    TempFolder folder;
    std::mt19937 random(77);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<size_t> lengths = {0, 1, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4095, 65537};
    // Seed 77 fixes these extra lengths, so any failure repeats on the next run.
    for (int i = 0; i < 40; ++i) lengths.push_back(random() % 3000);
    for (size_t length : lengths) {
        std::string message(length, '\0');
        for (char& c : message) c = static_cast<char>(byte(random));
        const std::string expected = SystemDigest(folder, message);
        ASSERT_EQ(expected.size(), 32u);
        std::vector<size_t> pieces;
        for (size_t left = length; left > 0;) {
            // A draw of 0 adds a zero-length update, which the digest must also survive.
            size_t piece = std::min<size_t>(left, random() % 150);
            pieces.push_back(piece);
            left -= piece;
        }
        EXPECT_EQ(Digest(message), expected) << length;
        EXPECT_EQ(Digest(message, pieces), expected) << length;
    }
}

}  // namespace
