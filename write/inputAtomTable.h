#pragma once
// The host molecule as the atom table of the InChI library's input record:
// atoms of the atomObjectKinds numbered by ascending host index, one
// inchi_Atom each. Host indices never reach the library; neighbour lists hold
// record indices.

#include <inchi_api.h>

class molecule_c;

namespace InChI_n {

// Sets num_atoms and atom of the input record, nothing else. A molecule the
// record cannot take throws badAtom_c or badBondType_c, more atoms than the
// record can count throw std::bad_alloc before any record is written; host
// exceptions pass through. The input record owns the array once it is set.
void buildInputAtoms(molecule_c& molecule, inchi_Input& input, bool addTavrelH);

}  // namespace InChI_n
