// tests/tools/transcript.h: the transcript format of tests/golden/*.t and tests/regress/*.t,
// shared by the transcript runner and the fuzz seed-corpus builder (see golden_runner.cpp for
// the format).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

namespace transcript {

struct Case {
    std::string name;
    int line = 0;
    std::vector<std::string> in, out, err, args;
    bool has_err = false;
    int status = 0;
};

inline std::string to_cp932(const std::string& utf8) {
    if (utf8.empty()) return utf8;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) { perror("iconv_open"); std::exit(2); }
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

// Section lines to bytes: escapes decoded, UTF-8 converted, trailing empty lines dropped.
inline std::string section_bytes(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        bool eol = true;
        const std::string noeol = "⟨noeol⟩";
        if (i + 1 == lines.size() && line.size() >= noeol.size() &&
            line.compare(line.size() - noeol.size(), noeol.size(), noeol) == 0) {
            line.resize(line.size() - noeol.size());
            eol = false;
        }
        std::string pending;  // UTF-8 text not yet converted
        const std::string open = "⟨", close = "⟩";
        size_t pos = 0;
        while (pos < line.size()) {
            size_t at = line.find(open, pos);
            if (at == std::string::npos) { pending += line.substr(pos); break; }
            size_t end = line.find(close, at);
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

inline std::vector<Case> parse_file(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) { perror(path); std::exit(2); }
    std::vector<Case> cases;
    std::vector<std::string>* section = nullptr;
    char* buf = nullptr;
    size_t cap = 0;
    ssize_t n;
    int lineno = 0;
    while ((n = getline(&buf, &cap, f)) >= 0) {
        ++lineno;
        std::string line(buf, static_cast<size_t>(n));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("=== ", 0) == 0) {
            cases.push_back(Case{});
            cases.back().name = line.substr(4);
            cases.back().line = lineno;
            section = &cases.back().in;
            continue;
        }
        if (cases.empty()) continue;
        Case& c = cases.back();
        if (line == "--- out") { section = &c.out; continue; }
        if (line == "--- err") { section = &c.err; c.has_err = true; continue; }
        if (line.rfind("--- status ", 0) == 0) { c.status = std::atoi(line.c_str() + 11); section = nullptr; continue; }
        if (line.rfind("--- args", 0) == 0) {
            std::string rest = line.substr(8);
            size_t p = 0;
            while ((p = rest.find_first_not_of(' ', p)) != std::string::npos) {
                size_t e = rest.find(' ', p);
                c.args.push_back(rest.substr(p, e == std::string::npos ? e : e - p));
                p = e;
            }
            section = nullptr;
            continue;
        }
        if (section) section->push_back(line);
    }
    free(buf);
    std::fclose(f);
    return cases;
}

}  // namespace transcript
