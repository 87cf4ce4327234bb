#pragma once
// What TavrWrite refuses before the InChI library sees a molecule, as rules on
// plain counts and codes: the atom table applies them to the host's objects,
// and the converter asks the same rules to tell its user why a write was
// refused. The atom kinds the driver writes are isWritableAtomKind of
// host/hostCodes.h.

#include <cstddef>
#include <cstdint>

#include <inchi_api.h>

#include "driver/inchiLibrary.h"

namespace InChI_n {

// num_atoms of the input record counts every atom of the atomObjectKinds;
// more would wrap it.
constexpr bool atomCountFitsRecord(size_t atoms) { return atoms <= maxInputAtoms; }

// The neighbours one atom record lists.
constexpr bool neighbourCountFitsRecord(size_t neighbours) { return neighbours <= maxInchiNeighbours; }

// The library's bond types the driver maps a host order to: single, double and
// triple; any other order is refused.
constexpr bool isWritableBondOrder(int32_t order) {
    return order >= INCHI_BOND_TYPE_SINGLE && order <= INCHI_BOND_TYPE_TRIPLE;
}

// Bonds and implicit hydrogens of every isotope at one atom together: the
// library makes room for no more than an atom record's neighbours.
constexpr bool attachedCountAccepted(int attached) { return attached <= static_cast<int>(maxInchiNeighbours); }

}  // namespace InChI_n
