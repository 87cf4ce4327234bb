#pragma once
// An initial-matching policy for boost::matching that leaves the matching
// it is given as it stands, so that augmenting it keeps every atom it
// matched: double bonds already chosen stay where they are unless an
// augmenting path moves them.

namespace molfile_n {

template <typename graph_t_, typename mate_t>
struct keptMatching_c {
    static void find_matching(const graph_t_&, mate_t) {}
};

}  // namespace molfile_n
