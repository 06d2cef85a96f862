// make_seed_corpus: the seed corpus of the fuzz target, made from the transcript tests.
// Usage: make_seed_corpus OUT_DIR FILE.t ...
//
// Every case's input section becomes one file of OUT_DIR, converted as the transcript runner
// converts it (UTF-8 to code page 932, "⟨HH⟩" a raw byte, "⟨⟩" nothing, a last line ending in
// "⟨noeol⟩" without a line end). Files are named after their transcript and case number, so a
// rebuild replaces them.
#include <cstdio>
#include <string>
#include <vector>

#include "../tools/transcript.h"

namespace {

// The input sections of the cases of one transcript file, as the runner feeds them.
std::vector<std::string> case_inputs(const char* path) {
    std::vector<std::string> result;
    for (const transcript::Case& c : transcript::parse_file(path)) result.push_back(transcript::section_bytes(c.in));
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) { std::fprintf(stderr, "usage: make_seed_corpus OUT_DIR FILE.t ...\n"); return 2; }
    size_t written = 0;
    for (int a = 2; a < argc; ++a) {
        std::string base = argv[a];
        base = base.substr(base.find_last_of('/') + 1);
        base = base.substr(0, base.find('.'));
        std::string kind = argv[a];
        size_t slash = kind.find_last_of('/');
        kind = slash == std::string::npos ? "" : kind.substr(0, slash);
        kind = kind.substr(kind.find_last_of('/') + 1);
        std::vector<std::string> inputs = case_inputs(argv[a]);
        for (size_t i = 0; i < inputs.size(); ++i) {
            std::string path = std::string(argv[1]) + "/" + kind + "-" + base + "-" + std::to_string(i + 1);
            FILE* f = std::fopen(path.c_str(), "wb");
            if (!f) { std::perror(path.c_str()); return 2; }
            std::fwrite(inputs[i].data(), 1, inputs[i].size(), f);
            std::fclose(f);
            ++written;
        }
    }
    std::printf("make_seed_corpus: %zu inputs in %s\n", written, argv[1]);
    return 0;
}
