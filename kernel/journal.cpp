// kernel/journal.cpp: the journal file: its first line says whether a cell runs ("running" or
// "idle"), written over in place; each later line is a statement that outlives itself, in the
// order they ran, appended at the file's offset (the file is not opened to append: there a
// write at a given place would append too).
#include "kernel/journal.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "base/ascii.h"
#include "kernel/cp932.h"

namespace {

constexpr std::string_view RUNNING = "running\n";
constexpr std::string_view IDLE = "idle   \n";  // as long as RUNNING: it is written over it

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t w = ::write(fd, data.data(), data.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data.remove_prefix(static_cast<size_t>(w));
    }
    return true;
}

std::string read_all(const std::string& path) {
    std::string text;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[1 << 16];
    for (;;) {
        ssize_t r = ::read(fd, buffer, sizeof buffer);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        text.append(buffer, static_cast<size_t>(r));
    }
    ::close(fd);
    return text;
}

void mark(Journal& j, std::string_view state) {
    if (j.fd >= 0 && ::pwrite(j.fd, state.data(), state.size(), 0) != static_cast<ssize_t>(state.size())) {
        journal_remove(j);  // a journal that cannot say what it holds is worse than none
    }
}

// Writes the journal anew: the state line, then the statements.
void begin(Journal& j, std::string_view statements) {
    if (j.fd >= 0) ::close(j.fd);
    j.fd = ::open(j.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (j.fd < 0 || !write_all(j.fd, IDLE) || !write_all(j.fd, statements)) journal_remove(j);
}

}  // namespace

bool journal_keeps(std::string_view s) {
    if (s.empty()) return false;
    unsigned char first = static_cast<unsigned char>(s[0]);
    if (s.size() >= 2 && s[1] == ':') return first == 'c' || first == 'C' || first == 'n' || first == 'N';
    return ascii_is_letter(first) && s.find('=') != std::string_view::npos;
}

std::string journal_path(const std::string& connection_file) {
    std::string base = connection_file;
    if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
    return base + ".vexal-journal";
}

std::string journal_open(Journal& j, const std::string& connection_file) {
    j.path = journal_path(connection_file);
    std::string before = read_all(j.path);
    std::string replay;
    if (before.compare(0, RUNNING.size(), RUNNING) == 0) replay = before.substr(RUNNING.size());
    begin(j, replay);
    return replay;
}

void journal_cell_begins(Journal& j) { mark(j, RUNNING); }

void journal_cell_ends(Journal& j) { mark(j, IDLE); }

void journal_add(Journal& j, std::string_view statement) {
    if (j.fd < 0) return;
    std::string line = cp932_to_utf8(statement) + "\n";
    if ((statement[0] == 'c' || statement[0] == 'C') && statement[1] == ':') {
        // The table is empty again: only the settings before it need running again.
        std::string kept, text = read_all(j.path);
        size_t at = text.find('\n');
        for (at = at == std::string::npos ? text.size() : at + 1; at < text.size();) {
            size_t end = text.find('\n', at);
            end = end == std::string::npos ? text.size() : end + 1;
            if (end - at >= 2 && (text[at] == 'n' || text[at] == 'N') && text[at + 1] == ':')
                kept.append(text, at, end - at);
            at = end;
        }
        begin(j, kept);
        mark(j, RUNNING);  // "c:" is a statement of the running cell
        return;
    }
    if (!write_all(j.fd, line)) journal_remove(j);
}

void journal_remove(Journal& j) {
    if (j.fd >= 0) ::close(j.fd);
    j.fd = -1;
    if (!j.path.empty()) ::unlink(j.path.c_str());
    j.path.clear();
}
