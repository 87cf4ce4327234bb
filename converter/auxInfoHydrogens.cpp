#include "converter/auxInfoHydrogens.h"

#include <vector>

#include "converter/auxInfoParse.h"
#include "host/hostCodes.h"
#include "refhost/refMolecule.h"

namespace converter_n {

namespace {

int bondOrderSum(refhost::refMolecule_c& molecule, refhost::refAtom_c& atom) {
    int sum = 0;
    for (uint32_t index : atom.bondIndices())
        if (refhost::refBond_c* bond = molecule.bond(index))
            sum += bond->orderValue();
    return sum;
}

}  // namespace

auxInfoFacts_c setFixedHydrogenValences(const auxInfoParse_c& parsed, refhost::refMolecule_c& molecule) {
    auxInfoFacts_c facts;
    if (!parsed.ok())
        return facts;
    facts.chiral = parsed.chiral();
    // The parse is safe to match against the molecule: it is the library's
    // own parse of the very text TavrRead parsed, which differs only in the
    // hydrogen counts it reports, so its records and neighbour lists are those
    // the driver built from, and read/ states the order it made their atoms
    // in. A molecule of another size did not come from this text: nothing is
    // matched then.
    const std::vector<int>& order = parsed.builtOrder();
    const std::vector<uint32_t>& atoms = molecule.indicesOfKind(kindAtom);
    if (atoms.size() != order.size())
        return facts;
    for (size_t k = 0; k < atoms.size(); ++k) {
        const inchi_Atom& record = parsed.input().atom[order[k]];
        refhost::refAtom_c* atom = molecule.atom(atoms[k]);
        if (!atom || record.num_iso_H[0] < 0)
            continue;
        int hydrogens = record.num_iso_H[0] + record.num_iso_H[1] + record.num_iso_H[2] + record.num_iso_H[3];
        atom->setValence(bondOrderSum(molecule, *atom) + hydrogens);
    }
    return facts;
}

}  // namespace converter_n
