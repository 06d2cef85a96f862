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

// Turns transcript files into test cases, and their sections into bytes in code page 932.
// parse_file splits a file into Case objects whose in, out and err lines stay as written, in UTF-8
// with their markers. section_bytes is the second stage, called on one such list: expand_each
// writes out the repeated lines first, then bracketed hex values become single bytes and the text
// between them goes through to_cp932. An unreadable file, a malformed each line or text that has
// no CP932 form ends the process with status 2.
struct Case {
    std::string name;
    int line = 0;
    std::vector<std::string> in, out, err, args;
    // Set by the "--- err" line itself, so that an empty section can be told from an absent one.
    bool has_err = false;
    int status = 0;
};

inline std::string to_cp932(const std::string& utf8) {
    if (utf8.empty()) return utf8;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) { perror("iconv_open"); std::exit(2); }
    // CP932 needs at most two bytes for a character and UTF-8 at least one, so twice the size has
    // room. iconv lowers ol by what it writes: "あ" is 3 bytes, out starts at 14, ol ends at 12,
    // and the resize below keeps 2.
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

[[noreturn]] inline void bad_line(const std::string& line, const char* why) {
    std::fprintf(stderr, "transcript: %s: %s\n", why, line.c_str());
    std::exit(2);
}

// TEXT of an "each" line for the number n: "⟨#⟩" becomes n, "⟨#W⟩" n right-aligned in W columns.
inline std::string each_text(const std::string& line, const std::string& text, unsigned long n) {
    const std::string open = "⟨#", close = "⟩";
    std::string result;
    size_t pos = 0;
    for (size_t at; (at = text.find(open, pos)) != std::string::npos;) {
        size_t end = text.find(close, at);
        if (end == std::string::npos) bad_line(line, "an unclosed ⟨#");
        std::string width = text.substr(at + open.size(), end - at - open.size());
        char number[32];
        // An empty width makes atoi return 0, hence no padding; "⟨#3⟩" with n = 7 gives two blanks
        // and a 7.
        std::snprintf(number, sizeof number, "%*lu", std::atoi(width.c_str()), n);
        result += text.substr(pos, at - pos);
        result += number;
        pos = end + close.size();
    }
    return result + text.substr(pos);
}

// The lines with every "each" line written out (see golden_runner.cpp).
inline std::vector<std::string> expand_each(const std::vector<std::string>& lines) {
    const std::string open = "⟨each ", close = "⟩";
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        const size_t start = line.find(open);
        if (start == std::string::npos) {
            result.push_back(line);
            continue;
        }
        const std::string prefix = line.substr(0, start);
        // The range and the separator: A..B, then optionally a blank and "SEP".
        size_t pos = start + open.size();
        char* end = nullptr;
        const unsigned long first = std::strtoul(line.c_str() + pos, &end, 10);
        if (std::strncmp(end, "..", 2) != 0) bad_line(line, "expected A..B after ⟨each");
        const unsigned long last = std::strtoul(end + 2, &end, 10);
        pos = static_cast<size_t>(end - line.c_str());
        // Kept apart from the separator's text, because "" is a valid separator that joins the
        // pieces with nothing between them.
        bool joined = false;
        std::string separator;
        if (line.compare(pos, 2, " \"") == 0) {
            const size_t quote = line.find('"', pos + 2);
            if (quote == std::string::npos) bad_line(line, "an unclosed separator");
            separator = line.substr(pos + 2, quote - pos - 2);
            joined = true;
            pos = quote + 1;
        }
        if (line.compare(pos, close.size(), close) != 0 || first > last) bad_line(line, "a malformed ⟨each⟩");
        // TEXT runs to the line's end, or to a "⟨/each⟩" after which the line goes on.
        const std::string stop = "⟨/each⟩";
        std::string text = line.substr(pos + close.size()), suffix;
        if (const size_t at = text.find(stop); at != std::string::npos) {
            suffix = text.substr(at + stop.size());
            text.resize(at);
        }
        std::string all;
        // Without a separator each number makes a line of its own, prefix and suffix repeated:
        // "a⟨each 1..2⟩b⟨#⟩⟨/each⟩c" gives "ab1c" and "ab2c". With ", " as the separator it gives
        // the single line "ab1, b2c".
        for (unsigned long n = first; n <= last; ++n) {
            std::string piece = each_text(line, text, n);
            if (!joined) {
                result.push_back(prefix + piece + suffix);
                continue;
            }
            if (n != first) all += separator;
            all += piece;
        }
        if (joined) result.push_back(prefix + all + suffix);
    }
    return result;
}

// Section lines to bytes: "each" lines written out, escapes decoded, UTF-8 converted, trailing
// empty lines dropped.
inline std::string section_bytes(std::vector<std::string> lines) {
    // Expansion comes before the trimming, so empty lines that an each line produces at the end
    // are dropped too.
    lines = expand_each(lines);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        bool eol = true;
        const std::string noeol = "⟨noeol⟩";
        // The marker counts only at the end of the last line, and is cut off before the loop below
        // could take it for a hex byte. A last line holding nothing else adds no bytes, but keeps
        // empty lines before it from being trimmed.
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
            // The text gathered so far is converted before the byte is added, which keeps the
            // order. The byte itself bypasses to_cp932, so "⟨82⟩" can put down a value that is no
            // character by itself.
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
            // push_back may move the cases and leave section pointing into freed storage, so it is
            // set anew here before another line is stored.
            section = &cases.back().in;
            continue;
        }
        if (cases.empty()) continue;
        Case& c = cases.back();
        if (line == "--- out") { section = &c.out; continue; }
        if (line == "--- err") { section = &c.err; c.has_err = true; continue; }
        // No section is open after a status or args line, so what follows is ignored until the
        // next header.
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
