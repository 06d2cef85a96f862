// base/memory.cpp: the memory budget and the end of the program when it is exhausted.
#include "base/memory.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"

namespace {

std::atomic<size_t> bytes_held{0};  // everything counted by memory_reserve, by every thread
size_t budget = 0;      // 0 until first computed

// The budget: three quarters of the least of these, the quarter kept back being for what the
// program allocates outside the budget (containers, the threads' stacks) and for the rest of the
// system: the physical memory; what the address-space limit, when one is set, leaves beside the
// memory the process maps already (code, libraries, stacks, buffers); and what the memory limit
// of the control group the process runs in (a container's, a service's) leaves beside what the
// group already uses, since past that limit the kernel kills the process without a word.
size_t mapped_bytes() {
    size_t pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    long page_size = sysconf(_SC_PAGESIZE);
    return page_size > 0 ? pages * static_cast<size_t>(page_size) : 0;
}

size_t compute_budget() {
    size_t limit = SIZE_MAX;
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page_size > 0)
        limit = static_cast<size_t>(pages) / 4 * 3 * static_cast<size_t>(page_size);
    struct rlimit rl;
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
        size_t as_limit = static_cast<size_t>(rl.rlim_cur);
        size_t mapped = mapped_bytes();
        size_t room = as_limit > mapped ? as_limit - mapped : 0;
        limit = std::min(limit, room / 4 * 3);
    }
    size_t group_room = memory_cgroup_room("");
    if (group_room != SIZE_MAX) limit = std::min(limit, group_room / 4 * 3);
    return std::max<size_t>(limit, 1);  // 0 means "not yet computed"
}

// --- the control groups ----------------------------------------------------------------------

// Every line of a file, without its line end; none when it cannot be read.
std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return lines;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t n;
    while ((n = getline(&line, &capacity, f)) >= 0) {
        lines.emplace_back(line, static_cast<size_t>(n));
        if (!lines.back().empty() && lines.back().back() == '\n') lines.back().pop_back();
    }
    std::free(line);
    std::fclose(f);
    return lines;
}

// A decimal count of bytes; false for anything else ("max", nothing, or beyond 64 bits).
bool parse_bytes(const std::string& text, uint64_t& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return false;
    value = v;
    return true;
}

// The count of bytes a file of one line holds; false when it holds none ("max", say).
bool read_bytes(const std::string& path, uint64_t& value) {
    std::vector<std::string> lines = read_lines(path);
    return !lines.empty() && parse_bytes(lines[0], value);
}

// The value of the line "key N" of a memory.stat file, or 0.
uint64_t stat_value(const std::string& path, const char* key) {
    std::string prefix = std::string(key) + " ";
    uint64_t value = 0;
    for (const std::string& line : read_lines(path))
        if (line.compare(0, prefix.size(), prefix) == 0) {
            if (!parse_bytes(line.substr(prefix.size()), value)) value = 0;
            break;
        }
    return value;
}

// The words of a line split at one separator.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        size_t at = line.find(separator, start);
        words.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return words;
        start = at + 1;
    }
}

// A path of /proc/self/mountinfo, whose blanks, tabs, newlines and backslashes are written as
// octal escapes ("\040").
std::string unescape_mount_path(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        auto octal = [&](size_t k) { return s[k] >= '0' && s[k] <= '7'; };
        if (s[i] == '\\' && i + 3 < s.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

// The files of one kind of control group.
struct GroupFiles {
    const char* limit;      // the group's limit
    const char* usage;      // what the group uses now
    const char* cache_key;  // the line of memory.stat with the file cache the kernel can reclaim
};
const GroupFiles V1_FILES = {"memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file"};
const GroupFiles V2_FILES = {"memory.max", "memory.current", "inactive_file"};

// The least room that the groups from dir up to top (a mount point) leave.
size_t room_up_from(std::string dir, const std::string& top, const GroupFiles& files) {
    size_t room = SIZE_MAX;
    for (;;) {
        uint64_t limit = 0, usage = 0;
        if (read_bytes(dir + "/" + files.limit, limit)) {
            if (!read_bytes(dir + "/" + files.usage, usage)) usage = 0;
            uint64_t reclaimable = std::min(usage, stat_value(dir + "/memory.stat", files.cache_key));
            uint64_t in_use = usage - reclaimable;
            uint64_t left = limit > in_use ? limit - in_use : 0;
            room = std::min(room, static_cast<size_t>(std::min<uint64_t>(left, SIZE_MAX)));  // fits
        }
        if (dir.size() <= top.size()) return room;
        size_t slash = dir.rfind('/');
        if (slash == std::string::npos || slash < top.size()) return room;
        dir.erase(slash);
    }
}

}  // namespace

size_t memory_cgroup_room(const std::string& root) {
    // The groups the process belongs to: "4:memory:/path" (version 1, by controller) and
    // "0::/path" (version 2, one hierarchy).
    std::string v1_path, v2_path;
    bool v1 = false, v2 = false;
    for (const std::string& line : read_lines(root + "/proc/self/cgroup")) {
        size_t first = line.find(':'), second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            v2 = true;
            v2_path = path;
        }
        for (const std::string& c : split(controllers, ','))
            if (c == "memory") {
                v1 = true;
                v1_path = path;
            }
    }
    if (!v1 && !v2) return SIZE_MAX;

    // Where each hierarchy is mounted: "id parent dev root mount-point options ... - type source
    // super-options". A mount shows the group named by its root; the process's group lies below.
    size_t room = SIZE_MAX;
    for (const std::string& line : read_lines(root + "/proc/self/mountinfo")) {
        std::vector<std::string> fields = split(line, ' ');
        auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 4) continue;
        const std::string& type = dash[1];
        bool is_v1 = false;
        if (type == "cgroup") {
            for (const std::string& option : split(dash[3], ','))
                if (option == "memory") is_v1 = true;
            if (!is_v1) continue;
        } else if (type != "cgroup2") {
            continue;
        }
        if (is_v1 ? !v1 : !v2) continue;
        const std::string& path = is_v1 ? v1_path : v2_path;
        std::string mount_root = unescape_mount_path(fields[3]);
        std::string mount_point = root + unescape_mount_path(fields[4]);
        if (mount_root == "/") mount_root.clear();
        if (path.compare(0, mount_root.size(), mount_root) != 0 ||
            (path.size() > mount_root.size() && path[mount_root.size()] != '/'))
            continue;  // this mount does not show the process's group
        std::string below = path.substr(mount_root.size());
        if (below == "/") below.clear();
        room = std::min(room, room_up_from(mount_point + below, mount_point, is_v1 ? V1_FILES : V2_FILES));
    }
    return room;
}

namespace {
thread_local int exhaustion_throws = 0;  // MemoryExhaustionThrows living on this thread
}  // namespace

MemoryExhaustionThrows::MemoryExhaustionThrows() { ++exhaustion_throws; }
MemoryExhaustionThrows::~MemoryExhaustionThrows() { --exhaustion_throws; }

void out_of_memory() {
    if (work_role != WorkRole::alone || exhaustion_throws > 0) throw MemoryExhausted{};
    report_error(MSG_OUT_OF_MEMORY);
    out_flush();
    std::exit(1);
}

size_t memory_budget() {
    if (budget == 0) budget = compute_budget();
    return budget;
}

void memory_set_budget(size_t bytes) { budget = std::max<size_t>(bytes, 1); }

bool memory_reserve(size_t bytes) {
    const size_t limit = memory_budget();
    if (bytes > limit) return false;
    size_t held = bytes_held.load(std::memory_order_relaxed);
    do {
        if (held > limit - bytes) return false;
    } while (!bytes_held.compare_exchange_weak(held, held + bytes, std::memory_order_relaxed));
    return true;
}

// Giving back more than is held is a fault of the caller's bookkeeping: the checked builds stop
// there; a release build clamps the count at 0 and goes on, the budget then a little generous.
void memory_unreserve(size_t bytes) {
    size_t held = bytes_held.load(std::memory_order_relaxed);
    do {
#ifdef VEXAL_CHECKED
        if (bytes > held) {
            std::fprintf(stderr, "vexal: %zu bytes given back to the memory budget, which holds %zu\n", bytes, held);
            std::abort();
        }
#endif
    } while (!bytes_held.compare_exchange_weak(held, held - std::min(bytes, held), std::memory_order_relaxed));
}
