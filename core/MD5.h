#pragma once

#include <cstdint>

// MD5 message digest (RFC 1321): init, feed any number of pieces, finish.
struct MD5_CTX {
    uint32_t lo;
    uint32_t hi;
    uint32_t a;
    uint32_t b;
    uint32_t c;
    uint32_t d;
    unsigned char buffer[64];
    uint32_t block[16];
};

void MD5_Init(MD5_CTX* ctx);
void MD5_Update(MD5_CTX* ctx, void* data, unsigned long size);
// Writes the 16-byte digest and wipes the context.
void MD5_Final(unsigned char* result, MD5_CTX* ctx);
