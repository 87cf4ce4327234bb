#pragma once
// Aromatic (type 4) bonds made single and double before the structure reaches
// the host, whose bonds have orders 1 to 3 only. The atoms that take a double
// bond are chosen as the InChI library's own reader of aromatic bonds chooses
// them, so that the library gives the InChI it gives for the aromatic input:
// with v = the orders of the atom's other bonds (hydrogens drawn as atoms
// counted through their bonds) + its number of aromatic bonds + 1, the atom
// takes a double bond when v is a normal valence for its element, charge
// and radical (elementValences.h; an atom's valence field, where set, is its
// one normal valence), or when neither v nor v - 1 is; it takes none when
// only v - 1 is; an atom bonded to a metal always takes one. The
// double bonds are then a perfect matching of those atoms over the aromatic
// bonds.
//
// A doublet radical beside an atom that needs a double bond takes it in that
// atom's place where the library's reading does. The library reads atoms in
// order, so a radical that comes first always does; one that comes later
// does only in a system that has no Kekule form without it (an odd ring: the
// library reads the atom left out as a radical, which pairs with the one
// beside it). Without such a radical the library refuses, and so does this
// step: the atom left out is never chosen here.

#include "converter/molfile/molStructure.h"

namespace molfile_n {

// The bond type of an aromatic bond.
constexpr int aromaticBondType = 4;

// Turns the structure's aromatic bonds into single and double ones; a
// structure without any is left as it is. Throws molfileError_c, in the
// library's words ("Cannot process aromatic bonds"), naming the atom's line,
// for an atom with one or more than three aromatic bonds and for a system
// that has no Kekule form.
void makeKekuleForm(molStructure_c& structure);

}  // namespace molfile_n
