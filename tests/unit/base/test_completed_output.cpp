// The output of completed statements is what a program ending on a signal writes: everything up
// to the last statement's end, nothing of the statement running, and a place that out_reserve
// handed out stays good while the completed part is written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "base/output.h"
#include "support/capture.h"

namespace {

// How many bytes standard output (a file, under capture_stdout) has received so far.
size_t bytes_written() {
    struct stat st {};
    fstat(1, &st);
    return static_cast<size_t>(st.st_size);
}

TEST(CompletedOutput, OnlyWhatCompletedStatementsPrinted) {
    size_t at_end = 0;
    std::string got = capture_stdout([&] {
        out_str("first\n");
        out_statement_done();
        out_str("second\n");
        out_statement_done();
        out_str(" echo of the running statement\n");
        out_write_complete();
        at_end = bytes_written();
    });
    EXPECT_EQ(got.substr(0, at_end), "first\nsecond\n");
    // What the running statement printed stays buffered and comes after, in order.
    EXPECT_EQ(got, "first\nsecond\n echo of the running statement\n");
}

TEST(CompletedOutput, AReservedPlaceStaysGoodWhileTheCompletedPartIsWritten) {
    std::string got = capture_stdout([] {
        out_str("done\n");
        out_statement_done();
        char* p = out_reserve(8);
        out_write_complete();
        std::memcpy(p, "after\n", 6);
        out_commit(6);
    });
    EXPECT_EQ(got, "done\nafter\n");
}

TEST(CompletedOutput, AFullBufferGoesOutWholeAndTheMarkFollows) {
    std::string big(100000, 'x');
    size_t at_end = 0;
    std::string got = capture_stdout([&] {
        out_str("a\n");
        out_statement_done();
        out_write(big.data(), big.size());  // longer than the buffer: written as it comes
        out_str("tail");
        out_write_complete();                // nothing more is complete
        at_end = bytes_written();
    });
    EXPECT_EQ(at_end, 2 + big.size());
    EXPECT_EQ(got, "a\n" + big + "tail");
}

}  // namespace

// out_position counts every byte given to standard output, however it leaves the buffer: the
// front end that sorts the output by statement relies on it matching what was written.
TEST(OutputPosition, CountsEveryByteWrittenWhicheverWayItLeaves) {
    std::string big(100000, 'y');
    struct Step {
        const char* what;
        void (*write)(const std::string& big);
    };
    const Step steps[] = {
        {"a short text, flushed", [](const std::string&) { out_str("short\n"); out_flush(); }},
        {"a text longer than the buffer", [](const std::string& b) { out_write(b.data(), b.size()); }},
        {"the completed part, then the rest of the buffer",
         [](const std::string&) { out_str("done\n"); out_statement_done(); out_write_complete(); out_flush(); }},
        {"only completed output, then a flush",
         [](const std::string&) { out_str("all done\n"); out_statement_done(); out_write_complete();
                                  out_flush(); out_str("next\n"); out_flush(); }},
        {"a file's echoed bytes", [](const std::string&) { out_echo("echo", 4, false); out_char('\n'); out_flush(); }},
        {"reserved and committed", [](const std::string&) { std::memcpy(out_reserve(3), "abc", 3); out_commit(3); out_flush(); }},
    };
    for (const Step& step : steps) {
        uint64_t before = 0, after = 0;
        size_t written = 0;
        std::string got = capture_stdout([&] {
            before = out_position();
            step.write(big);
            after = out_position();
            written = bytes_written();
        });
        EXPECT_EQ(after - before, written) << step.what;
        EXPECT_EQ(after - before, got.size()) << step.what;
    }
}

// A front end that takes standard output itself gets every byte, in order, whichever way it
// leaves the buffer, and descriptor 1 gets none.
TEST(OutputReceiver, TakesEveryByteInPlaceOfStandardOutput) {
    static std::string received;
    received.clear();
    const std::string big(100000, 'z');
    uint64_t before = 0, after = 0;
    std::string on_fd1 = capture_stdout([&] {
        out_receiver = [](const char* s, size_t n) { received.append(s, n); };
        before = out_position();
        out_str("short\n");
        out_flush();
        out_write(big.data(), big.size());
        out_str("done\n");
        out_statement_done();
        out_write_complete();
        out_str("running");
        out_echo(" echo", 5, false);
        out_flush();
        after = out_position();
        out_receiver = nullptr;
    });
    EXPECT_EQ(on_fd1, "");
    EXPECT_EQ(received, "short\n" + big + "done\nrunning echo");
    EXPECT_EQ(after - before, received.size());
}
