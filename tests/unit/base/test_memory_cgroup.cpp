// The room a memory control group leaves the program, read from trees of files laid out as the
// kernel shows them: version 1 and version 2, the innermost limit that applies, what is in use
// taken off, and the mounts that a container or a bind shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/memory.h"

namespace {

namespace fs = std::filesystem;

// Builds a small file tree for each table entry in a temporary directory and compares what
// memory_cgroup_room finds there with the room expected. A Case lists the files below the root:
// the process's groups, its mounts, and the limit and usage files. The one test walks CASES,
// empties the directory, writes the case's files through the fixture and passes the root to the
// function, so the machine's own groups play no part.
constexpr uint64_t MiB = uint64_t{1} << 20;

// The mount lines of this kind of machine.
const std::string V1_MOUNT = "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
// In a mount line the fourth field is the part of the hierarchy that is mounted and the fifth is
// the mount point. Version 2 is known by the type cgroup2 after the dash, while a version 1 line
// names its controller in the last field.
const std::string V2_MOUNT = "30 23 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
// Neither line carries the memory controller, so with these alone no limit is found even if a
// limit file exists.
const std::string OTHER_MOUNTS =
    "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
    "33 32 0:30 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n";

// A case may also hold files that must not count. For group /docker/abcdef under the mount root
// /docker/abc, cutting the root off as plain text would leave "def", and the 64 MiB limit placed
// there would show the mistake.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path below the root, content
    uint64_t room;                                           // expected; UINT64_MAX: none
};

std::string bytes(uint64_t n) { return std::to_string(n) + "\n"; }

// Room is the limit less usage, with reclaimable file cache given back, and the smallest such
// figure among the process's group and those above it. With a limit of 1024 MiB, 600 in use and
// 500 of total_inactive_file, 100 count and 924 remain; the plain inactive_file of 7 must not be
// taken in version 1. In version 2 inactive_file is the one: 512 - (112 - 12) = 412. Use above the
// limit gives 0, not a wrapped difference.
const std::vector<Case> CASES = {
    {"version 1: the limit less what the group uses",
     {{"proc/self/cgroup", "5:cpu:/\n4:memory:/job\n0::/\n"},
      {"proc/self/mountinfo", OTHER_MOUNTS + V1_MOUNT},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", bytes(1024 * MiB)},
      {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", bytes(100 * MiB)}},
     924 * MiB},
    {"version 1: the file cache the kernel can reclaim is not in use",
     {{"proc/self/cgroup", "4:memory:/job\n"},
      {"proc/self/mountinfo", V1_MOUNT},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", bytes(1024 * MiB)},
      {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", bytes(600 * MiB)},
      {"sys/fs/cgroup/memory/job/memory.stat", "cache 550\ninactive_file 7\ntotal_inactive_file " +
                                                   std::to_string(500 * MiB) + "\n"}},
     924 * MiB},
    {"version 1: a tighter group above the process's own applies",
     {{"proc/self/cgroup", "4:memory:/outer/inner\n"},
      {"proc/self/mountinfo", V1_MOUNT},
      {"sys/fs/cgroup/memory/outer/inner/memory.limit_in_bytes", "9223372036854771712\n"},
      {"sys/fs/cgroup/memory/outer/inner/memory.usage_in_bytes", bytes(10 * MiB)},
      {"sys/fs/cgroup/memory/outer/memory.limit_in_bytes", bytes(512 * MiB)},
      {"sys/fs/cgroup/memory/outer/memory.usage_in_bytes", bytes(312 * MiB)}},
     200 * MiB},
    {"version 1: the innermost group is the tighter one",
     {{"proc/self/cgroup", "4:memory:/outer/inner\n"},
      {"proc/self/mountinfo", V1_MOUNT},
      {"sys/fs/cgroup/memory/outer/inner/memory.limit_in_bytes", bytes(64 * MiB)},
      {"sys/fs/cgroup/memory/outer/inner/memory.usage_in_bytes", bytes(4 * MiB)},
      {"sys/fs/cgroup/memory/outer/memory.limit_in_bytes", bytes(512 * MiB)},
      {"sys/fs/cgroup/memory/outer/memory.usage_in_bytes", bytes(312 * MiB)}},
     60 * MiB},
    {"version 1 without a limit: the kernel's 'unlimited' leaves nearly all",
     {{"proc/self/cgroup", "4:memory:/\n"},
      {"proc/self/mountinfo", V1_MOUNT},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", bytes(2048 * MiB)}},
     9223372036854771712u - 2048 * MiB},
    {"version 1: a group using more than its limit leaves nothing",
     {{"proc/self/cgroup", "4:memory:/job\n"},
      {"proc/self/mountinfo", V1_MOUNT},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", bytes(100 * MiB)},
      {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", bytes(101 * MiB)}},
     0},
    {"version 2: 'max' sets no limit, the group above does",
     {{"proc/self/cgroup", "0::/user.slice/job.scope\n"},
      {"proc/self/mountinfo", OTHER_MOUNTS + V2_MOUNT},
      {"sys/fs/cgroup/user.slice/job.scope/memory.max", "max\n"},
      {"sys/fs/cgroup/user.slice/job.scope/memory.current", bytes(20 * MiB)},
      {"sys/fs/cgroup/user.slice/memory.max", bytes(512 * MiB)},
      {"sys/fs/cgroup/user.slice/memory.current", bytes(112 * MiB)},
      {"sys/fs/cgroup/user.slice/memory.stat", "anon 1\ninactive_file " + std::to_string(12 * MiB) + "\n"}},
     412 * MiB},
    {"version 2 in a container: the mount's root is the process's group",
     {{"proc/self/cgroup", "0::/docker/abc\n"},
      {"proc/self/mountinfo", "30 23 0:26 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n"},
      {"sys/fs/cgroup/memory.max", bytes(256 * MiB)},
      {"sys/fs/cgroup/memory.current", bytes(6 * MiB)}},
     250 * MiB},
    {"both versions: version 2 without the memory controller adds nothing",
     {{"proc/self/cgroup", "4:memory:/job\n0::/job\n"},
      {"proc/self/mountinfo", V1_MOUNT + "42 32 0:39 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", bytes(300 * MiB)},
      {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", bytes(100 * MiB)},
      {"sys/fs/cgroup/unified/job/cgroup.procs", "1\n"}},
     200 * MiB},
    {"a mount point with a blank, written as an escape",
     {{"proc/self/cgroup", "0::/job\n"},
      {"proc/self/mountinfo", "30 23 0:26 / /mnt/cgroup\\040two rw - cgroup2 cgroup2 rw\n"},
      {"mnt/cgroup two/job/memory.max", bytes(64 * MiB)},
      {"mnt/cgroup two/job/memory.current", bytes(0)}},
     64 * MiB},
    {"a mount that shows another group is not the process's",
     {{"proc/self/cgroup", "0::/elsewhere\n"},
      {"proc/self/mountinfo", "30 23 0:26 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
      {"sys/fs/cgroup/memory.max", bytes(64 * MiB)}},
     UINT64_MAX},
    {"a group whose name only begins like the mount's root",
     {{"proc/self/cgroup", "0::/docker/abcdef\n"},
      {"proc/self/mountinfo", "30 23 0:26 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
      {"sys/fs/cgroup/def/memory.max", bytes(64 * MiB)},
      {"sys/fs/cgroup/memory.max", bytes(64 * MiB)}},
     UINT64_MAX},
    {"no memory controller mounted",
     {{"proc/self/cgroup", "4:memory:/job\n"},
      {"proc/self/mountinfo", OTHER_MOUNTS},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", bytes(64 * MiB)}},
     UINT64_MAX},
    {"no control groups at all",
     {{"proc/self/mountinfo", V1_MOUNT}},
     UINT64_MAX},
};

class CgroupTree : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // An array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/vexal_cgroup_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    // path must not begin with a slash, since root / path would then drop root and name the real
    // file.
    void write(const std::string& path, const std::string& content) {
        fs::path p = root / path;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before it is read.
        std::ofstream(p) << content;
    }
};

TEST_F(CgroupTree, RoomLeftByTheGroupsTheProcessRunsIn) {
    for (const Case& c : CASES) {
        // Files of the case before must go: the last case has no proc/self/cgroup and would
        // otherwise find an old one.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& [path, content] : c.files) write(path, content);
        // The function reports no limit as SIZE_MAX, which differs from the table's UINT64_MAX
        // where size_t is 32 bits wide.
        uint64_t want = c.room == UINT64_MAX ? SIZE_MAX : c.room;
        EXPECT_EQ(memory_cgroup_room(root.string()), want) << c.name;
    }
}

}  // namespace
