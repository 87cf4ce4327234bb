/*
 * Implements the strict molecule as one vector of slots indexed by object index, each with a kind
 * and at most one owned atom, bond or group. Every host-facing operation of the molecule and its
 * objects passes through hostCall first. hostCall checks the library lock and then runs the
 * optional hook, which may throw before anything is read or changed. The new* builders and index
 * accessors skip hostCall, so tests and the copier can build and inspect freely. Set answers go
 * through the one shared setFiller_c, so its fill count spans all of the molecule's set
 * operations.
 */
#include "strictMolecule.h"

#include <string>

#include "contractBreach.h"
#include "corelib/standInControl.h"

namespace strictHost_n {

void strictMolecule_c::hostCall(const char* operation)
{
    // A nonzero TavrStandInLocksHeldHere means this thread holds the library lock.
    if (TavrStandInLocksHeldHere != 0) reportBreach(std::string(operation) + " called under the library lock");
    // The hook runs after the lock check, so a throwing hook does not hide a breach.
    if (hook_) hook_(operation);
}

// Null when the index is past the end or its slot holds no object of that type, e.g. atomAt on a
// bond's index.
atom_c* strictMolecule_c::atomAt(uint32_t index) { return answer<atom_c*>("atomAt", atom(index)); }
bond_c* strictMolecule_c::bondAt(uint32_t index) { return answer<bond_c*>("bondAt", bond(index)); }
group_c* strictMolecule_c::groupAt(uint32_t index) { return answer<group_c*>("groupAt", group(index)); }

uint32_t strictMolecule_c::addAtom(uint32_t owner, int32_t reserved)
{
    hostCall("addAtom");
    // Both arguments are checked; the atom is made with the default atom kind.
    if (owner != ownerValue || reserved != -1)
        reportBreach("addAtom(" + std::to_string(owner) + ", " + std::to_string(reserved) +
                     ") without the owner value and -1");
    return newAtom();
}

uint32_t strictMolecule_c::addBond(uint32_t atomIndex, uint32_t neighbourIndex, int32_t reserved)
{
    hostCall("addBond");
    if (reserved != -1) reportBreach("addBond without -1");
    // Unlike a copy, this lists the bond at both atom ends.
    return newBond(atomIndex, neighbourIndex);
}

// The argument is not used.
uint32_t strictMolecule_c::ownerHandle(int32_t) { return answer("ownerHandle", ownerValue); }

bitSet_c& strictMolecule_c::objectsOfKind(bitSet_c& set, int32_t kind)
{
    hostCall("objectsOfKind");
    std::vector<uint32_t> members;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].kind == kind && kind != 0) members.push_back(i);
    filler_.fill(set, members, "objectsOfKind");
    return set;
}

bitSet_c& strictMolecule_c::bondsOfAtom(bitSet_c& set, uint32_t atomIndex)
{
    const strictAtom_c* found = atom(atomIndex);
    // An index without an atom answers an empty set, still through the host call.
    return answerSet("bondsOfAtom", set, found ? found->values().bonds : noMembers);
}

uint32_t strictMolecule_c::newAtom(int32_t objectKind)
{
    // The index is the slot count before the push, so indices run 0, 1, 2 in creation order.
    const uint32_t index = nextIndex();
    slot_c slot;
    slot.kind = objectKind;
    slot.atom = std::make_unique<strictAtom_c>(*this, index);
    slots_.push_back(std::move(slot));
    return index;
}

uint32_t strictMolecule_c::newMissing(int32_t objectKind)
{
    slot_c slot;
    slot.kind = objectKind;
    slots_.push_back(std::move(slot));
    // After the push, the new slot's index is the count minus one.
    return nextIndex() - 1;
}

uint32_t strictMolecule_c::newBond(uint32_t first, uint32_t second, bool listAtEnds)
{
    const uint32_t index = nextIndex();
    slot_c slot;
    slot.kind = kindBond;
    slot.bond = std::make_unique<strictBond_c>(*this, first, second);
    // Room for the bond ends first, so that a failed allocation leaves the
    // molecule as it was.
    strictAtom_c* ends[2] = {listAtEnds ? atom(first) : nullptr, listAtEnds ? atom(second) : nullptr};
    for (strictAtom_c* end : ends) {
        if (!end) continue;
        end->values().bonds.reserve(end->values().bonds.size() + 1);
        end->values().neighbours.reserve(end->values().neighbours.size() + 1);
    }
    slots_.reserve(slots_.size() + 1);
    slots_.push_back(std::move(slot));
    // After the reserves above, these push_backs do not reallocate, so the lists change only once
    // every allocation has succeeded.
    if (ends[0]) {
        ends[0]->values().bonds.push_back(index);
        ends[0]->values().neighbours.push_back(second);
    }
    // A bond from an atom to itself is listed once there, with that atom as its own neighbour.
    if (ends[1] && second != first) {
        ends[1]->values().bonds.push_back(index);
        ends[1]->values().neighbours.push_back(first);
    }
    return index;
}

uint32_t strictMolecule_c::newGroup(int32_t typeCode)
{
    slot_c slot;
    slot.kind = kindGroup;
    slot.group = std::make_unique<strictGroup_c>(*this, typeCode);
    slots_.push_back(std::move(slot));
    return nextIndex() - 1;
}

strictAtom_c* strictMolecule_c::atom(uint32_t index)
{
    // Out-of-range indices answer null rather than failing.
    return index < slots_.size() ? slots_[index].atom.get() : nullptr;
}

strictBond_c* strictMolecule_c::bond(uint32_t index)
{
    return index < slots_.size() ? slots_[index].bond.get() : nullptr;
}

strictGroup_c* strictMolecule_c::group(uint32_t index)
{
    return index < slots_.size() ? slots_[index].group.get() : nullptr;
}

// Any end other than 0 reads the second end, so 1, -1 or 7 all give it.
uint32_t strictBond_c::atomIndexAt(int32_t end) { return molecule_.answer("atomIndexAt", ends_[end == 0 ? 0 : 1]); }
// Each setter goes through store, so hostCall runs before the field changes; a throwing hook
// leaves the value as it was.
void strictBond_c::setStereoFlag(int32_t flag) { molecule_.store("setStereoFlag", values_.stereoFlag, flag); }
void strictBond_c::setDoubleStereo(int32_t code) { molecule_.store("setDoubleStereo", values_.doubleStereo, code); }
void strictBond_c::setOrder(int32_t order) { molecule_.store("setOrder", values_.order, order); }
void strictBond_c::setWedge(int32_t code) { molecule_.store("setWedge", values_.wedge, code); }
int32_t strictBond_c::doubleStereo() { return molecule_.answer("doubleStereo", values_.doubleStereo); }
int32_t strictBond_c::order() { return molecule_.answer("order", values_.order); }
int32_t strictBond_c::wedge() { return molecule_.answer("wedge", values_.wedge); }

// This passes hostCall, while typeCodeValue reads the same field without it.
int32_t strictGroup_c::typeCode() { return molecule_.answer("typeCode", typeCode_); }

}  // namespace strictHost_n
