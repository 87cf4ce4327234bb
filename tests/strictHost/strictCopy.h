#pragma once
// A strict molecule made from any host's molecule through the host interfaces
// alone, so that the tests' molecules (built by the molfile reader into the
// reference host, or by hand) can be handed to the driver in the strict host.
// Indices, kinds, values and what each atom reports as its bonds and
// neighbours are kept; objects of kinds the driver never asks for are not.

class molecule_c;

namespace strictHost_n {

class strictMolecule_c;

// Copies into an empty strict molecule.
void copyMolecule(molecule_c& source, strictMolecule_c& target);

}  // namespace strictHost_n
