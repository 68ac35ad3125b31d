#include "core/journal/sha1.h"

#include <QCryptographicHash>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define LORVANE_SHA_INSTRUCTIONS 1
#endif

#include <array>
#include <cstring>

#ifdef LORVANE_SHA_INSTRUCTIONS
namespace {

bool HasShaInstructions()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    const bool sha = (ebx & (1u << 29)) != 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool ssse3 = (ecx & (1u << 9)) != 0;
    const bool sse41 = (ecx & (1u << 19)) != 0;
    return sha && ssse3 && sse41;
}

/// Hashes whole 64-byte blocks into `state` (A, B, C, D, E). Each group of
/// four rounds takes the next four message words; the words of group g + 4
/// are worked out over groups g + 1 to g + 3 in the four message registers.
__attribute__((target("sha,sse4.1,ssse3"))) void HashBlocks(std::array<quint32, 5>& state, const uchar* data,
                                                              qsizetype blocks)
{
    const __m128i byteOrder = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data())), 0x1B);
    __m128i e0 = _mm_set_epi32(int(state[4]), 0, 0, 0);
    __m128i e1 = _mm_setzero_si128();
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abcdBefore = abcd;
        const __m128i eBefore = e0;
        __m128i message[4];
#pragma GCC unroll 20
        for (int group = 0; group < 20; ++group) {
            __m128i& words = message[group % 4];
            if (group < 4)
                words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)),
                                         byteOrder);
            // The E of this group comes from the A of four rounds before.
            __m128i& e = group % 2 == 0 ? e0 : e1;
            __m128i& eNext = group % 2 == 0 ? e1 : e0;
            e = group == 0 ? _mm_add_epi32(e, words) : _mm_sha1nexte_epu32(e, words);
            eNext = abcd;
            if (group >= 3)
                message[(group + 1) % 4] = _mm_sha1msg2_epu32(message[(group + 1) % 4], words);
            switch (group / 5) {
            case 0: abcd = _mm_sha1rnds4_epu32(abcd, e, 0); break;
            case 1: abcd = _mm_sha1rnds4_epu32(abcd, e, 1); break;
            case 2: abcd = _mm_sha1rnds4_epu32(abcd, e, 2); break;
            default: abcd = _mm_sha1rnds4_epu32(abcd, e, 3); break;
            }
            if (group >= 1)
                message[(group + 3) % 4] = _mm_sha1msg1_epu32(message[(group + 3) % 4], words);
            if (group >= 2)
                message[(group + 2) % 4] = _mm_xor_si128(message[(group + 2) % 4], words);
        }
        // After the last group, e0 holds the A of four rounds before the end.
        e0 = _mm_sha1nexte_epu32(e0, eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = quint32(_mm_extract_epi32(e0, 3));
}

/// SHA-1 over data given in pieces, whole blocks straight from the pieces.
class Sha1Stream {
public:
    void add(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;  // its data may be null, which memcpy must not be given
        const auto* data = reinterpret_cast<const uchar*>(bytes.data());
        qsizetype left = bytes.size();
        m_length += quint64(left);
        if (m_buffered > 0) {
            const qsizetype taken = std::min<qsizetype>(left, 64 - m_buffered);
            std::memcpy(m_buffer + m_buffered, data, size_t(taken));
            m_buffered += taken;
            data += taken;
            left -= taken;
            if (m_buffered < 64)
                return;
            HashBlocks(m_state, m_buffer, 1);
            m_buffered = 0;
        }
        HashBlocks(m_state, data, left / 64);
        std::memcpy(m_buffer, data + left / 64 * 64, size_t(left % 64));
        m_buffered = left % 64;
    }

    QByteArray result()
    {
        // The end mark, zeros up to 8 bytes before a block's end, then the
        // length in bits, big-endian.
        const quint64 bits = m_length * 8;
        uchar tail[128] = {0x80};
        const qsizetype tailSize = m_buffered < 56 ? 64 - m_buffered : 128 - m_buffered;
        for (int i = 0; i < 8; ++i)
            tail[tailSize - 1 - i] = uchar(bits >> (8 * i));
        add(QByteArrayView(reinterpret_cast<const char*>(tail), tailSize));
        QByteArray digest(20, Qt::Uninitialized);
        for (int word = 0; word < 5; ++word)
            for (int i = 0; i < 4; ++i)
                digest[4 * word + i] = char(m_state[size_t(word)] >> (24 - 8 * i));
        return digest;
    }

private:
    std::array<quint32, 5> m_state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    uchar m_buffer[64] = {};
    qsizetype m_buffered = 0;
    quint64 m_length = 0;
};

} // namespace
#endif

QByteArray PortableSha1Of(QByteArrayView first, QByteArrayView second)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(first);
    hash.addData(second);
    return hash.result();
}

QByteArray Sha1Of(QByteArrayView first, QByteArrayView second)
{
#ifdef LORVANE_SHA_INSTRUCTIONS
    static const bool fast = HasShaInstructions();
    if (fast) {
        Sha1Stream stream;
        stream.add(first);
        stream.add(second);
        return stream.result();
    }
#endif
    return PortableSha1Of(first, second);
}
