// The output of completed statements is what a program ending on a signal writes: everything up
// to the last statement's end, nothing of the statement running, and a place that out_reserve
// handed out stays good while the completed part is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/output.h"

namespace {

// What reaches standard output (a file) while body runs, without a flush at its end.
template <typename F>
std::string written_by(F body) {
    std::FILE* file = std::tmpfile();
    int saved = dup(1);
    dup2(fileno(file), 1);
    body();
    dup2(saved, 1);
    close(saved);
    std::string got;
    std::rewind(file);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) got.append(buf, n);
    std::fclose(file);
    return got;
}

class CompletedOutput : public ::testing::Test {
protected:
    void SetUp() override { out_flush(); }
};

TEST_F(CompletedOutput, OnlyWhatCompletedStatementsPrinted) {
    std::string got = written_by([] {
        out_str("first\n");
        out_statement_done();
        out_str("second\n");
        out_statement_done();
        out_str(" echo of the running statement\n");
        out_write_complete();
    });
    EXPECT_EQ(got, "first\nsecond\n");
    // What the running statement printed stays buffered and comes after, in order.
    got = written_by([] { out_flush(); });
    EXPECT_EQ(got, " echo of the running statement\n");
}

TEST_F(CompletedOutput, AReservedPlaceStaysGoodWhileTheCompletedPartIsWritten) {
    std::string got = written_by([] {
        out_str("done\n");
        out_statement_done();
        char* p = out_reserve(8);
        out_write_complete();
        std::memcpy(p, "after\n", 6);
        out_commit(6);
        out_flush();
    });
    EXPECT_EQ(got, "done\nafter\n");
}

TEST_F(CompletedOutput, AFullBufferGoesOutWholeAndTheMarkFollows) {
    std::string big(100000, 'x');
    std::string got = written_by([&] {
        out_str("a\n");
        out_statement_done();
        out_write(big.data(), big.size());  // longer than the buffer: written as it comes
        out_str("tail");
        out_write_complete();                // nothing more is complete
    });
    EXPECT_EQ(got, "a\n" + big);
    EXPECT_EQ(written_by([] { out_flush(); }), "tail");
}

}  // namespace
