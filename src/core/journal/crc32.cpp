#include "core/journal/crc32.h"

#include <array>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define LORVANE_CARRYLESS_MULTIPLY 1
#endif

namespace {

using CrcTables = std::array<std::array<quint32, 256>, 8>;

// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are folded in per step instead of one (the checksum is the same).
CrcTables MakeCrcTables()
{
    CrcTables tables {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (quint32 i = 0; i < 256; ++i)
        for (size_t k = 1; k < tables.size(); ++k)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}

/// Goes on from the running value `crc` (not inverted) over `data`.
quint32 TableCrc(quint32 crc, const quint8* bytes, qsizetype left)
{
    static const CrcTables t = MakeCrcTables();
    for (; left >= 8; left -= 8, bytes += 8) {
        const quint32 low = crc ^ (quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
                                   | quint32(bytes[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24]
              ^ t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; left > 0; --left, ++bytes)
        crc = t[0][(crc ^ *bytes) & 0xFF] ^ (crc >> 8);
    return crc;
}

#ifdef LORVANE_CARRYLESS_MULTIPLY

bool HasCarrylessMultiply()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool pclmul = (ecx & (1u << 1)) != 0;
    const bool sse41 = (ecx & (1u << 19)) != 0;
    return pclmul && sse41;
}

#define LORVANE_FOLDING __attribute__((target("pclmul,sse4.1"), always_inline)) inline

LORVANE_FOLDING __m128i load(const quint8* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

/// `lane` carried forward over the distance `constants` stand for, added to `next`.
LORVANE_FOLDING __m128i fold(__m128i lane, __m128i constants, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

/// Goes on from the running value `crc` over `length` bytes (at least 64, a
/// multiple of 16): four 128-bit lanes are folded forward 64 bytes at a time
/// by multiplying with x^(512±32) mod P, then into one lane, then reduced to
/// 32 bits (Barrett). The constants are those powers of x for the reflected
/// polynomial 0xEDB88320.
__attribute__((target("pclmul,sse4.1"))) quint32 FoldedCrc(quint32 crc, const quint8* bytes, qsizetype length)
{
    alignas(16) static const quint64 k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const quint64 k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const quint64 k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const quint64 poly[] = {0x01db710641, 0x01f7011641};
    __m128i x1 = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = load(bytes + 16);
    __m128i x3 = load(bytes + 32);
    __m128i x4 = load(bytes + 48);
    bytes += 64;
    length -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    for (; length >= 64; length -= 64, bytes += 64) {
        x1 = fold(x1, k, load(bytes));
        x2 = fold(x2, k, load(bytes + 16));
        x3 = fold(x3, k, load(bytes + 32));
        x4 = fold(x4, k, load(bytes + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    for (; length >= 16; length -= 16, bytes += 16)
        x1 = fold(x1, k, load(bytes));

    // 128 bits to 64.
    const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x2 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x00), x2);

    // Barrett reduction to 32 bits.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x10), mask32);
    x1 = _mm_xor_si128(x1, _mm_clmulepi64_si128(x2, k, 0x00));
    return quint32(_mm_extract_epi32(x1, 1));
}

#endif

} // namespace

quint32 PortableCrc32(QByteArrayView data)
{
    return TableCrc(0xFFFFFFFFu, reinterpret_cast<const quint8*>(data.data()), data.size()) ^ 0xFFFFFFFFu;
}

quint32 Crc32(QByteArrayView data)
{
    const auto* bytes = reinterpret_cast<const quint8*>(data.data());
    qsizetype left = data.size();
    quint32 crc = 0xFFFFFFFFu;
#ifdef LORVANE_CARRYLESS_MULTIPLY
    static const bool fast = HasCarrylessMultiply();
    if (fast && left >= 64) {
        const qsizetype folded = left & ~qsizetype(15);
        crc = FoldedCrc(crc, bytes, folded);
        bytes += folded;
        left -= folded;
    }
#endif
    return TableCrc(crc, bytes, left) ^ 0xFFFFFFFFu;
}
