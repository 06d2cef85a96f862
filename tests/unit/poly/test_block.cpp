// The engine's memory blocks: every byte is counted while it is held, a freed large block is
// kept and handed out again (its pages already there) until the end of the statement, and the
// arrays of a polynomial keep their terms as they grow and as their spare room goes back.
#include <gtest/gtest.h>

#include "poly/engine.h"

namespace {

constexpr size_t MB = size_t{1} << 20;

TEST(Block, EveryByteIsCountedAndComesBack) {
    poly_memory_trim();
    const size_t before = poly_bytes_reserved();
    void* small = block_alloc(1000);
    EXPECT_EQ(poly_bytes_reserved(), before + 1000);
    small = block_realloc(small, 1000, 5000);
    EXPECT_EQ(poly_bytes_reserved(), before + 5000);
    small = block_realloc(small, 5000, 3 * MB);  // from malloc to a mapped block: 2 MiB pages
    EXPECT_EQ(poly_bytes_reserved(), before + 4 * MB);
    small = block_realloc(small, 3 * MB, 9 * MB);  // grown in place of the mapping
    EXPECT_EQ(poly_bytes_reserved(), before + 10 * MB);
    block_free(small, 9 * MB);
    EXPECT_EQ(poly_bytes_reserved(), before + 10 * MB);  // kept for reuse
    poly_memory_trim();
    EXPECT_EQ(poly_bytes_reserved(), before);
}

TEST(Block, AFreedLargeBlockIsHandedOutAgain) {
    poly_memory_trim();
    const size_t before = poly_bytes_reserved();
    char* a = static_cast<char*>(block_alloc(6 * MB));
    a[0] = 1;
    block_free(a, 6 * MB);
    char* b = static_cast<char*>(block_alloc(5 * MB));  // fits: the same pages, the tail given back
    EXPECT_EQ(b, a);
    EXPECT_EQ(poly_bytes_reserved(), before + 6 * MB);
    block_free(b, 5 * MB);
    char* c = static_cast<char*>(block_alloc(11 * MB));  // grows the kept block
    c[11 * MB - 1] = 2;
    EXPECT_EQ(poly_bytes_reserved(), before + 12 * MB);
    block_free(c, 11 * MB);
    poly_memory_trim();
    EXPECT_EQ(poly_bytes_reserved(), before);
}

TEST(Block, GrowingArraysKeepTheirTerms) {
    // Through malloc's range and into mapped blocks, in two widths.
    for (int words : {1, 3}) {
        Poly p;
        poly_reset(p, words, 0);
        uint64_t m[3] = {0, 0, 0};
        const size_t n = 400000;  // 3.2 to 11 MB of exponent words
        for (size_t i = 0; i < n; ++i) {
            m[words - 1] = n - i;
            poly_append_grow(p, static_cast<int32_t>(i + 1), m);
        }
        ASSERT_EQ(p.length, n);
        bool intact = true;
        for (size_t i = 0; i < n; ++i)
            intact = intact && p.coefs[i] == static_cast<int32_t>(i + 1) && poly_monomial(p, i)[words - 1] == n - i;
        EXPECT_TRUE(intact) << words << " words";
    }
}

TEST(Block, APagedArrayGivesBackPagesBelowAPointAndKeepsTheRest) {
    poly_memory_trim();
    const size_t before = poly_bytes_reserved();
    for (size_t n : {size_t{1000}, size_t{1} << 20}) {  // a block (nothing given back), and pages
        PagedArray<uint32_t> a;
        a.resize(n);
        for (size_t i = 0; i < n; ++i) a[i] = static_cast<uint32_t>(3 * i + 1);
        a.drop_before(n / 2 + 7);  // not on a page boundary: the page it falls in stays
        bool intact = true;
        for (size_t i = n / 2 + 7; i < n; ++i) intact = intact && a[i] == 3 * i + 1;
        EXPECT_TRUE(intact) << n;
        EXPECT_GE(poly_bytes_reserved(), before + n * sizeof(uint32_t)) << n;  // counted until freed
        a.release();
        EXPECT_EQ(poly_bytes_reserved(), before) << n;
    }
}

TEST(Block, FittingTheRoomKeepsTheTermsAndGivesTheRestBack) {
    struct Case {
        int    words;
        size_t room, terms;  // room for, and terms held
        size_t alloc;        // the room after: the terms alone, or the room when too little is spare
    };
    const Case cases[] = {
        {2, 600000, 400000, 400000},  // a mapped block stays mapped, shorter
        {1, 600000, 20000, 174763},   // a mapped block stays mapped: 2 MiB of 12-byte terms
        {3, 40000, 10000, 10000},     // within malloc's range
        {1, 100000, 99000, 100000},   // too little to give back: left as it is
        {2, 600000, 0, 0},            // nothing held: the block goes
    };
    for (const Case& c : cases) {
        poly_memory_trim();
        const size_t before = poly_bytes_reserved();
        {
            Poly p;
            poly_reset(p, c.words, c.room);
            uint64_t m[3] = {0, 0, 0};
            for (size_t i = 0; i < c.terms; ++i) {
                m[0] = i * 7;  // with more words than one, the first and the last differ
                m[c.words - 1] = c.terms - i;
                poly_append(p, static_cast<int32_t>(3 * i + 1), m);
            }
            poly_fit_terms(p);
            EXPECT_EQ(p.alloc, c.alloc) << c.room << " for " << c.terms;
            ASSERT_EQ(p.length, c.terms);
            bool intact = true;
            for (size_t i = 0; i < c.terms; ++i)
                intact = intact && p.coefs[i] == static_cast<int32_t>(3 * i + 1) && (c.words == 1 || poly_monomial(p, i)[0] == i * 7) &&
                         poly_monomial(p, i)[c.words - 1] == c.terms - i;
            EXPECT_TRUE(intact) << c.room << " for " << c.terms;
            poly_fit_length(p, c.terms + 10);  // grows again from where it stands
            EXPECT_GE(p.alloc, c.terms + 10);
        }
        poly_memory_trim();
        EXPECT_EQ(poly_bytes_reserved(), before) << c.room << " for " << c.terms;
    }
}

}  // namespace
