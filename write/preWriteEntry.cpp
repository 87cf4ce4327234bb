// TavrPreWrite: declares, ahead of a write, the fixed property of this format
// and, for two or more atoms, whether the coordinates are 3D. It keeps nothing
// for the write that follows, makes no library call and takes no lock.
#include "containers/bitSet_c.h"
#include "containers/setMembers.h"
#include "driver/entries.h"
#include "host/attributes_c.h"
#include "host/molecule_c.h"
#include "host/tavrelException_c.h"
#include "write/threeDRule.h"

namespace {

constexpr int32_t resultDone = 1;
constexpr int32_t resultAttributeFailed = 5;
constexpr int32_t resultHostFailed = 16;

// A failed declaration does not stop the sequence; it only marks the result,
// and a later success does not clear the mark.
class declarations_c {
public:
    explicit declarations_c(attributes_c& attributes) : attributes_(attributes), result_(resultDone) {}

    void openGroup(int32_t group) { note(attributes_.openGroup(group)); }
    void setProperty(int32_t key, int32_t value) { note(attributes_.setProperty(key, value)); }
    void setValue(int32_t key, bool truth) { note(attributes_.setValue(key, truth ? 1 : 0)); }
    int32_t result() const { return result_; }

private:
    void note(uint32_t status) {
        if (!statusOk(status)) result_ = resultAttributeFailed;
    }

    attributes_c& attributes_;
    int32_t result_;
};

// Stops at the first 3D atom. Indices without an atom object are skipped. The
// host is asked for z once per comparison of the rule.
bool anyAtomThreeD(molecule_c& molecule, const bitSet_c& atoms) {
    return anyMember(atoms, [&](uint32_t index) {
        atom_c* atom = molecule.atomAt(index);
        return atom && InChI_n::zMakesThreeD([atom] { return atom->z3D(); });
    });
}

int32_t declare(attributes_c& attributes, molecule_c& molecule) {
    declarations_c declarations(attributes);
    declarations.openGroup(attributeGroupFormat);
    declarations.setProperty(attributeKeyFormat, 1);

    bitSet_c atoms;
    molecule.objectsOfKind(atoms, kindAtom);
    const bool threeD = anyAtomThreeD(molecule, atoms);
    if (atoms.bitCount() >= 2) {
        declarations.openGroup(attributeGroupCoordinates);
        declarations.setValue(attributeKeyCoordinates, true);
        declarations.setValue(attributeKeyThreeD, threeD);
    }
    return declarations.result();
}

}  // namespace

TAVR_EXPORT int TavrPreWrite(attributes_c* attributes, molecule_c* molecule, void* /*reserved*/) {
    // Without either object there is nothing to declare into or about.
    if (!attributes || !molecule) return resultHostFailed;
    try {
        return declare(*attributes, *molecule);
    } catch (const tavrelException_c& failure) {
        return failure.code;
    } catch (...) {
        return resultHostFailed;
    }
}
