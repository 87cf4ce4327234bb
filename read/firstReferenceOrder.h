#pragma once
// The order in which the structure builder makes host atoms: a record's atom
// when its record comes up unless an earlier record's neighbour list reached
// it first, then the atoms of the neighbours it lists, each the first time it
// is met. Host atom indices follow this order, not the record order. Kept in
// a header of its own, with nothing to link, so that a host that parses the
// same AuxInfo again can match the library's records to the atoms TavrRead
// made; structureBuilderTest holds the builder to it.

#include <inchi_api.h>

#include <cstddef>
#include <vector>

namespace InChI_n {
namespace Read_n {

// Record indices in creation order; a neighbour outside the records is left
// out, as the builder refuses such a record set whole.
inline std::vector<int> firstReferenceOrder(const inchi_Input& input) {
    std::vector<int> order;
    std::vector<bool> seen(static_cast<size_t>(input.num_atoms > 0 ? input.num_atoms : 0), false);
    auto reach = [&](int record) {
        if (record >= 0 && static_cast<size_t>(record) < seen.size() && !seen[static_cast<size_t>(record)]) {
            seen[static_cast<size_t>(record)] = true;
            order.push_back(record);
        }
    };
    for (int i = 0; i < input.num_atoms; ++i) {
        reach(i);
        const inchi_Atom& atom = input.atom[i];
        for (int j = 0; j < atom.num_bonds; ++j) reach(atom.neighbor[j]);
    }
    return order;
}

}  // namespace Read_n
}  // namespace InChI_n
