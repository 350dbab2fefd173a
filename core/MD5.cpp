/*
 * Computes the MD5 digest as RFC 1321 lays it out: MD5_Init loads the starting state, MD5_Update
 * gathers bytes in a 64-byte buffer and hands each full block to body, and MD5_Final pads the last
 * block with 0x80, zeros and the 64-bit bit length, then writes the four state words lowest byte
 * first. The running byte count in lo and hi is shared by Update and Final, and its low six bits
 * tell how many bytes wait in the buffer. Calls must go Init, any number of Updates, then one
 * Final, which zeroes the context so that a new hash needs Init again.
 */
#include "MD5.h"

#include <cstring>

#include "LittleEndian.h"

namespace {

// Bit by bit, F takes y where x is 1 and z where x is 0; the xor form needs no complement.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) {
    return z ^ (x & (y ^ z));
}
// Bit by bit, G takes x where z is 1 and y where z is 0.
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) {
    return y ^ (z & (x ^ y));
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) {
    return x ^ y ^ z;
}
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) {
    return y ^ (x | ~z);
}

// Every shift passed in lies between 4 and 23, so neither shift here reaches 32, which C++ leaves
// undefined for a 32-bit value.
inline uint32_t RotateLeft(uint32_t v, int s) {
    return (v << s) | (v >> (32 - s));
}

// One MD5 operation: a becomes b plus (a + Round(b, c, d) + x + t) rotated left by s. The calls
// below rotate the roles of a, b, c and d through argument order instead of moving values between
// variables.
template <uint32_t (*Round)(uint32_t, uint32_t, uint32_t)>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t t, int s) {
    a = RotateLeft(a + Round(b, c, d) + x + t, s) + b;
}

// Transforms whole 64-byte blocks.
const unsigned char* body(MD5_CTX* ctx, const void* data, unsigned long size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    uint32_t a = ctx->a, b = ctx->b, c = ctx->c, d = ctx->d;
    // The block's words are kept in the context, so the wipe at the end of MD5_Final clears them
    // too.
    uint32_t* x = ctx->block;
    // The returned pointer lies just past the last whole block; a tail under 64 bytes is left for
    // the caller to buffer.
    for (; size >= 64; size -= 64, p += 64) {
        for (int i = 0; i < 16; ++i) x[i] = ReadLittleEndian32(p + 4 * i);
        // The state from before the block is added back at the end, modulo 2^32.
        const uint32_t sa = a, sb = b, sc = c, sd = d;

        Step<F>(a, b, c, d, x[0], 0xd76aa478, 7);
        Step<F>(d, a, b, c, x[1], 0xe8c7b756, 12);
        Step<F>(c, d, a, b, x[2], 0x242070db, 17);
        Step<F>(b, c, d, a, x[3], 0xc1bdceee, 22);
        Step<F>(a, b, c, d, x[4], 0xf57c0faf, 7);
        Step<F>(d, a, b, c, x[5], 0x4787c62a, 12);
        Step<F>(c, d, a, b, x[6], 0xa8304613, 17);
        Step<F>(b, c, d, a, x[7], 0xfd469501, 22);
        Step<F>(a, b, c, d, x[8], 0x698098d8, 7);
        Step<F>(d, a, b, c, x[9], 0x8b44f7af, 12);
        Step<F>(c, d, a, b, x[10], 0xffff5bb1, 17);
        Step<F>(b, c, d, a, x[11], 0x895cd7be, 22);
        Step<F>(a, b, c, d, x[12], 0x6b901122, 7);
        Step<F>(d, a, b, c, x[13], 0xfd987193, 12);
        Step<F>(c, d, a, b, x[14], 0xa679438e, 17);
        Step<F>(b, c, d, a, x[15], 0x49b40821, 22);

        Step<G>(a, b, c, d, x[1], 0xf61e2562, 5);
        Step<G>(d, a, b, c, x[6], 0xc040b340, 9);
        Step<G>(c, d, a, b, x[11], 0x265e5a51, 14);
        Step<G>(b, c, d, a, x[0], 0xe9b6c7aa, 20);
        Step<G>(a, b, c, d, x[5], 0xd62f105d, 5);
        Step<G>(d, a, b, c, x[10], 0x02441453, 9);
        Step<G>(c, d, a, b, x[15], 0xd8a1e681, 14);
        Step<G>(b, c, d, a, x[4], 0xe7d3fbc8, 20);
        Step<G>(a, b, c, d, x[9], 0x21e1cde6, 5);
        Step<G>(d, a, b, c, x[14], 0xc33707d6, 9);
        Step<G>(c, d, a, b, x[3], 0xf4d50d87, 14);
        Step<G>(b, c, d, a, x[8], 0x455a14ed, 20);
        Step<G>(a, b, c, d, x[13], 0xa9e3e905, 5);
        Step<G>(d, a, b, c, x[2], 0xfcefa3f8, 9);
        Step<G>(c, d, a, b, x[7], 0x676f02d9, 14);
        Step<G>(b, c, d, a, x[12], 0x8d2a4c8a, 20);

        Step<H>(a, b, c, d, x[5], 0xfffa3942, 4);
        Step<H>(d, a, b, c, x[8], 0x8771f681, 11);
        Step<H>(c, d, a, b, x[11], 0x6d9d6122, 16);
        Step<H>(b, c, d, a, x[14], 0xfde5380c, 23);
        Step<H>(a, b, c, d, x[1], 0xa4beea44, 4);
        Step<H>(d, a, b, c, x[4], 0x4bdecfa9, 11);
        Step<H>(c, d, a, b, x[7], 0xf6bb4b60, 16);
        Step<H>(b, c, d, a, x[10], 0xbebfbc70, 23);
        Step<H>(a, b, c, d, x[13], 0x289b7ec6, 4);
        Step<H>(d, a, b, c, x[0], 0xeaa127fa, 11);
        Step<H>(c, d, a, b, x[3], 0xd4ef3085, 16);
        Step<H>(b, c, d, a, x[6], 0x04881d05, 23);
        Step<H>(a, b, c, d, x[9], 0xd9d4d039, 4);
        Step<H>(d, a, b, c, x[12], 0xe6db99e5, 11);
        Step<H>(c, d, a, b, x[15], 0x1fa27cf8, 16);
        Step<H>(b, c, d, a, x[2], 0xc4ac5665, 23);

        Step<I>(a, b, c, d, x[0], 0xf4292244, 6);
        Step<I>(d, a, b, c, x[7], 0x432aff97, 10);
        Step<I>(c, d, a, b, x[14], 0xab9423a7, 15);
        Step<I>(b, c, d, a, x[5], 0xfc93a039, 21);
        Step<I>(a, b, c, d, x[12], 0x655b59c3, 6);
        Step<I>(d, a, b, c, x[3], 0x8f0ccc92, 10);
        Step<I>(c, d, a, b, x[10], 0xffeff47d, 15);
        Step<I>(b, c, d, a, x[1], 0x85845dd1, 21);
        Step<I>(a, b, c, d, x[8], 0x6fa87e4f, 6);
        Step<I>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
        Step<I>(c, d, a, b, x[6], 0xa3014314, 15);
        Step<I>(b, c, d, a, x[13], 0x4e0811a1, 21);
        Step<I>(a, b, c, d, x[4], 0xf7537e82, 6);
        Step<I>(d, a, b, c, x[11], 0xbd3af235, 10);
        Step<I>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
        Step<I>(b, c, d, a, x[9], 0xeb86d391, 21);

        a += sa;
        b += sb;
        c += sc;
        d += sd;
    }
    ctx->a = a;
    ctx->b = b;
    ctx->c = c;
    ctx->d = d;
    return p;
}

// lo counts bytes modulo 2^29, so lo << 3 in MD5_Final is the low 32 bits of the bit count, and hi
// counts whole runs of 2^29 bytes, which is the bit count's high 32 bits.
const uint32_t kCountMask = 0x1fffffff;

}  // namespace

void MD5_Init(MD5_CTX* ctx) {
    ctx->a = 0x67452301;
    ctx->b = 0xefcdab89;
    ctx->c = 0x98badcfe;
    ctx->d = 0x10325476;
    ctx->lo = 0;
    ctx->hi = 0;
}

void MD5_Update(MD5_CTX* ctx, void* data, unsigned long size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const uint32_t oldLo = ctx->lo;
    ctx->lo = static_cast<uint32_t>((oldLo + size) & kCountMask);
    // A smaller lo after masking means the count passed a multiple of 2^29 bytes: one carry into
    // hi.
    if (ctx->lo < oldLo) ctx->hi++;
    ctx->hi += static_cast<uint32_t>(size >> 29);

    // Example: with 60 bytes buffered and 10 given, free is 4; those 4 fill the buffer, it is
    // processed, and the other 6 start a new buffer, while lo becomes 70, whose low six bits give
    // 6.
    unsigned long used = oldLo & 0x3f;
    if (used) {
        const unsigned long free = 64 - used;
        if (size < free) {
            std::memcpy(&ctx->buffer[used], p, size);
            return;
        }
        std::memcpy(&ctx->buffer[used], p, free);
        p += free;
        size -= free;
        body(ctx, ctx->buffer, 64);
    }
    if (size >= 64) {
        // Only whole blocks go to body: with 150 bytes left, 128 are processed and the last 22 are
        // buffered.
        p = body(ctx, p, size & ~0x3fUL);
        size &= 0x3f;
    }
    if (size) std::memcpy(ctx->buffer, p, size);
}

void MD5_Final(unsigned char* result, MD5_CTX* ctx) {
    unsigned long used = ctx->lo & 0x3f;
    ctx->buffer[used++] = 0x80;
    unsigned long free = 64 - used;
    // The length takes the last 8 bytes of a block: with 56 bytes buffered, the 0x80 leaves 7
    // free, so this block is zero-filled and processed and the length goes into a fresh one.
    if (free < 8) {
        std::memset(&ctx->buffer[used], 0, free);
        body(ctx, ctx->buffer, 64);
        used = 0;
        free = 64;
    }
    std::memset(&ctx->buffer[used], 0, free - 8);

    // Turns the byte count into a bit count; lo holds at most 29 bits, so the shift loses nothing.
    ctx->lo <<= 3;
    WriteLittleEndian32(&ctx->buffer[56], ctx->lo);
    WriteLittleEndian32(&ctx->buffer[60], ctx->hi);
    body(ctx, ctx->buffer, 64);

    WriteLittleEndian32(&result[0], ctx->a);
    WriteLittleEndian32(&result[4], ctx->b);
    WriteLittleEndian32(&result[8], ctx->c);
    WriteLittleEndian32(&result[12], ctx->d);
    std::memset(ctx, 0, sizeof(*ctx));
}
