// tests/unit/support/poll_walk.cpp: the polls a walk fires at (see poll_walk.h).
#include "poll_walk.h"

#include <algorithm>
#include <cstring>

std::vector<uint64_t> polls_to_walk(uint64_t total, std::span<const PollSite> sites) {
    constexpr uint64_t ALL_UP_TO = 96, FIRST = 16, SPREAD = 64;
    std::vector<uint64_t> n;
    if (total <= ALL_UP_TO) {
        for (uint64_t i = 1; i <= total; ++i) n.push_back(i);
        return n;
    }
    for (uint64_t i = 1; i <= FIRST; ++i) n.push_back(i);
    for (const PollSite& s : sites) {
        n.push_back(s.first);
        n.push_back(std::min(s.first + 1, total));
        n.push_back(s.last);
    }
    for (uint64_t k = 1; k <= SPREAD; ++k) n.push_back(FIRST + k * (total - FIRST) / SPREAD);
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
}

std::string poll_site_name(const PollSite& site) {
    // The compiler names the file as the build gave it: an absolute path, or one from the source
    // folder. The name keeps the last two parts, the folder and the file.
    const char* name = site.file + std::strlen(site.file);
    for (int slashes = 0; name > site.file; --name)
        if (name[-1] == '/' && ++slashes == 2) break;
    return std::string(name) + ":" + std::to_string(site.line);
}
