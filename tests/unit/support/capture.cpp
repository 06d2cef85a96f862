// tests/unit/support/capture.cpp: standard output into a temporary file (see capture.h).
#include "capture.h"

#include <cstdio>
#include <unistd.h>

#include "base/output.h"

// Points descriptor 1 at a temporary file while body runs, flushing first so that earlier output
// stays out of the text.
std::string capture_stdout(const std::function<void()>& body) {
    out_flush();
    std::fflush(stdout);
    std::FILE* file = std::tmpfile();
    int saved = dup(1);
    dup2(fileno(file), 1);
    body();
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::string text;
    // Writing through the duplicated descriptor moved the shared file offset, so reading must
    // restart at 0.
    std::rewind(file);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
    std::fclose(file);
    return text;
}
