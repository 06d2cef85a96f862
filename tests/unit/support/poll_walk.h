// tests/unit/support/poll_walk.h: choosing the polls at which a walk abandons a computation.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/interrupt.h"

// The poll numbers (from 1) to fire at, for a computation that polled total times at the given
// sites, increasing: every one when there are at most 96; else the first 16, the first and the
// last poll of every site and the poll after its first, and 64 spread evenly over the rest, so
// that every site is abandoned at its start and at its end however long the computation is.
std::vector<uint64_t> polls_to_walk(uint64_t total, std::span<const PollSite> sites);
// The site's file from the source folder on ("poly/mul_dense.cpp"), a colon and its line.
std::string poll_site_name(const PollSite& site);
