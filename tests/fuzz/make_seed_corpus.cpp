// make_seed_corpus: the seed corpus of the fuzz target, made from the transcript tests.
// Usage: make_seed_corpus OUT_DIR FILE.t ...
//
// Every case's input section becomes one file of OUT_DIR, converted as the transcript runner
// converts it (UTF-8 to code page 932, "⟨HH⟩" a raw byte, "⟨⟩" nothing, a last line ending in
// "⟨noeol⟩" without a line end). Files are named after their transcript and case number, so a
// rebuild replaces them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

std::string to_cp932(const std::string& utf8) {
    if (utf8.empty()) return utf8;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) { std::perror("iconv_open"); std::exit(2); }
    std::string src = utf8, out(utf8.size() * 2 + 8, '\0');
    char* ip = src.data();
    char* op = out.data();
    size_t il = src.size(), ol = out.size();
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) {
        std::fprintf(stderr, "cannot convert to CP932: %s\n", utf8.c_str());
        std::exit(2);
    }
    iconv_close(cd);
    out.resize(out.size() - ol);
    return out;
}

std::string section_bytes(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    const std::string noeol = "⟨noeol⟩", open = "⟨", close = "⟩";
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        bool eol = true;
        if (i + 1 == lines.size() && line.size() >= noeol.size() &&
            line.compare(line.size() - noeol.size(), noeol.size(), noeol) == 0) {
            line.resize(line.size() - noeol.size());
            eol = false;
        }
        std::string pending;
        size_t pos = 0;
        while (pos < line.size()) {
            size_t at = line.find(open, pos);
            size_t end = at == std::string::npos ? at : line.find(close, at);
            if (end == std::string::npos) { pending += line.substr(pos); break; }
            pending += line.substr(pos, at - pos);
            std::string inner = line.substr(at + open.size(), end - at - open.size());
            result += to_cp932(pending);
            pending.clear();
            if (!inner.empty()) result += static_cast<char>(std::strtoul(inner.c_str(), nullptr, 16));
            pos = end + close.size();
        }
        result += to_cp932(pending);
        if (eol) result += '\n';
    }
    return result;
}

// The input sections of the cases of one transcript file.
std::vector<std::string> case_inputs(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) { std::perror(path); std::exit(2); }
    std::vector<std::vector<std::string>> inputs;
    bool in_input = false;
    char* buf = nullptr;
    size_t cap = 0;
    ssize_t n;
    while ((n = getline(&buf, &cap, f)) >= 0) {
        std::string line(buf, static_cast<size_t>(n));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("=== ", 0) == 0) {
            inputs.emplace_back();
            in_input = true;
        } else if (line.rfind("--- ", 0) == 0) {
            in_input = false;
        } else if (in_input) {
            inputs.back().push_back(line);
        }
    }
    std::free(buf);
    std::fclose(f);
    std::vector<std::string> result;
    for (const auto& lines : inputs) result.push_back(section_bytes(lines));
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
