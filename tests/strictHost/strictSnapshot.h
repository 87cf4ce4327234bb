#pragma once
// A strict molecule as text, read without host calls: every index in order
// with what it holds and every value kept, coordinates in hexadecimal floating
// point, so that equal texts mean equal molecules. A bond's stereo flag is
// left out: the host interfaces can set it but not read it, so a copy made
// through them cannot carry it.

#include <string>
#include <vector>

namespace strictHost_n {

class strictMolecule_c;

std::string snapshot(const strictMolecule_c& molecule);

// One line per index naming what it holds (an atom, a bond between two
// indices, a group, or nothing), without values: the shape a read builds,
// step by step.
std::vector<std::string> objectShapes(const strictMolecule_c& molecule);

}  // namespace strictHost_n
