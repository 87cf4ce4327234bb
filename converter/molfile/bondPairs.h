#pragma once
// Two bonds between the same pair of atoms make no structure the InChI
// library can take (its reference reader refuses the record: "Multiple bonds
// between two atoms"); the parsers hand every bond to this check as they read
// it, so that the error can name both lines.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "converter/molfile/molStructure.h"

namespace molfile_n {

class bondPairs_c {
public:
    // Throws molfileError_c at line when the bond's atoms are already bonded.
    void add(const molBond_c& bond, size_t line);

private:
    std::unordered_map<uint64_t, size_t> lineOfPair_;
};

}  // namespace molfile_n
