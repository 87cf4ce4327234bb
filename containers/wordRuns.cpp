/*
 * Each routine has an AVX2 version and a plain one, chosen through haveAvx2, which probes the
 * processor once per process. Both versions test or combine words in blocks and finish the
 * leftover words with the plain single-word loop, so the two give the same results.
 */
#include "containers/wordRuns.h"

#include <immintrin.h>

#include <cstring>

namespace wordRuns_n {

namespace {

bool haveAvx2()
{
    // A function-local static, so the processor is probed only once, even when the first calls
    // come at the same time.
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

uint64_t loadPair(const uint32_t* at)
{
    uint64_t pair;
    // memcpy loads two adjacent words as one 64-bit value with no alignment requirement.
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

uint32_t firstNonZeroWordPlain(const uint32_t* words, uint32_t w, uint32_t count)
{
    // Tests eight words per step; a nonzero block stops the loop and the word loop then finds the
    // word. With from 0 and the first nonzero word at 11, block 0-7 passes, block 8-15 stops the
    // loop, and the word loop steps 8, 9, 10 to 11.
    for (; w + 8 <= count; w += 8) {
        if ((loadPair(words + w) | loadPair(words + w + 2) | loadPair(words + w + 4) | loadPair(words + w + 6)) != 0)
            break;
    }
    while (w < count && words[w] == 0)
        ++w;
    return w;
}

__attribute__((target("avx2"))) uint32_t firstNonZeroWordAvx2(const uint32_t* words, uint32_t w, uint32_t count)
{
    for (; w + 16 <= count; w += 16) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + w));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + w + 8));
        const __m256i any = _mm256_or_si256(low, high);
        if (!_mm256_testz_si256(any, any))
            break;
    }
    // The plain search resumes at the start of the 16-word block that stopped the loop, or after
    // the last whole block.
    return firstNonZeroWordPlain(words, w, count);
}

void andWordsPlain(uint32_t* to, const uint32_t* a, const uint32_t* b, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        to[i] = a[i] & b[i];
}

// Each step reads its eight words of both operands before it writes them, so
// the result may be an operand.
__attribute__((target("avx2"))) void andWordsAvx2(uint32_t* to, const uint32_t* a, const uint32_t* b, uint32_t count)
{
    uint32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_and_si256(x, y));
    }
    andWordsPlain(to + i, a + i, b + i, count - i);
}

}  // namespace

uint32_t firstNonZeroWord(const uint32_t* words, uint32_t from, uint32_t count)
{
    return haveAvx2() ? firstNonZeroWordAvx2(words, from, count) : firstNonZeroWordPlain(words, from, count);
}

void andWords(uint32_t* to, const uint32_t* a, const uint32_t* b, uint32_t count)
{
    if (haveAvx2())
        andWordsAvx2(to, a, b, count);
    else
        andWordsPlain(to, a, b, count);
}

}  // namespace wordRuns_n
