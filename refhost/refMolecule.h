#pragma once
// The reference host's molecule model: one 32-bit index space for atoms (kinds
// 21, 45 and 51), bonds (22) and groups (24, with a type code). Objects are
// never removed, so indices grow in creation order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/hostCodes.h"
#include "host/molecule_c.h"
#include "refhost/chunkedStore.h"
#include "refhost/hostCall.h"
#include "refhost/indexList.h"
#include "refhost/smallSet.h"

namespace refhost {

// An atom keeps the counts of the host interface's codes (implicit H, 1H, 2H,
// 3H, radical electrons and the "AddTavrelH" count) and no others.
constexpr int keptCountCodes = 6;
// The slot of a kept code, or -1.
inline int countSlot(int32_t code)
{
    switch (code) {
    case countImplicitH: return 0;
    case countImplicit1H: return 1;
    case countImplicit2H: return 2;
    case countImplicit3H: return 3;
    case countRadicalElectrons: return 4;
    case countTavrelH: return 5;
    default: return -1;
    }
}

class refMolecule_c;

// An atom keeps what a write reads of it in its first two cache lines (the
// store gives atoms their own lines): the first with the kind, charge,
// isotope, valence, coordinates and a short symbol, the second with the
// counts and the bond and neighbour sets. The rest, which the driver's calls
// seldom need, follows.
class alignas(64) refAtom_c final : public atom_c {
public:
    refAtom_c(refMolecule_c& molecule, uint32_t index) : index_(index), molecule_(molecule) {}
    refAtom_c(refMolecule_c& molecule, uint32_t index, const char* symbol) : refAtom_c(molecule, index)
    {
        assignSymbol(symbol);
    }

    int32_t kind() override;
    uint32_t index() override;
    bitSet_c& relatedSet(bitSet_c& set, int32_t kind) override;
    int32_t atomicNumber() override;  // from the symbol; 0 for an unknown one
    void setCharge(int32_t charge) override;
    int32_t charge() override;
    void setIsotopeMass(int32_t mass) override;
    int32_t isotopeMass() override;
    void setMultiplicity(int32_t multiplicity) override;
    int32_t multiplicity() override;
    void setCount(int32_t code, int32_t n) override;
    int32_t count(int32_t code) override;  // 0 for a code never set, and for one the host does not keep
    void setSymbol(const char* symbol) override;
    const char* symbol() override;
    int32_t valence() override;
    void setX(float v) override;
    double x2D() override;
    void setY(float v) override;
    double y2D() override;
    void setZ(float v) override;
    double x3D() override;
    double y3D() override;
    double z3D() override;
    bitSet_c& neighbours(bitSet_c& set, int32_t kind) override;

    // Direct access for builders and tests; these report no host call.
    void setKind(int32_t kind) { kind_ = kind; }
    void setValence(int32_t valence) { valence_ = valence; }
    // Coordinates at full double precision (setX/Y/Z take single precision).
    void place(double x, double y, double z) { x_ = x; y_ = y; z_ = z; }
    double x() const { return x_; }
    double y() const { return y_; }
    double z() const { return z_; }
    std::string symbolText() const { return symbolCStr(); }
    int32_t chargeValue() const { return charge_; }
    int32_t isotopeValue() const { return isotope_; }
    int32_t multiplicityValue() const { return multiplicity_; }
    int32_t countValue(int32_t code) const;
    int32_t valenceValue() const { return valence_; }
    int32_t kindValue() const { return kind_; }
    // Bond indices at this atom, in creation order.
    const indexList_c& bondIndices() const { return bonds_; }
    // An index that neighbours() reports besides the real neighbours, to play a
    // host that breaks its promise (no shared bond, or not an atom at all).
    void addPhantomNeighbour(uint32_t index);

    // The report of a watched call (hostOperation makes it).
    [[gnu::cold, gnu::noinline]] void reportWatched(const char* op, int64_t arg0, int64_t arg1, double value) const;

private:
    friend class refMolecule_c;
    template <class Work>
    auto operation(const char* op, int64_t arg0, int64_t arg1, double value, Work work) -> decltype(work())
    {
        return hostOperation(*this, op, work, arg0, arg1, value);
    }
    // The neighbours from the bond list, phantoms included: the way of sets
    // that do not fit the record's words, and of the few atoms with phantoms.
    bitSet_c& fillNeighboursFromBonds(bitSet_c& set) const;
    // Bookkeeping of a new bond at this atom; room for it was reserved before.
    void addBondEnd(uint32_t bond, uint32_t otherAtom)
    {
        bonds_.push_back(bond);
        bondSet_.add(bond);
        neighbourSet_.add(otherAtom);
    }
    void fillBonds(bitSet_c& set) const
    {
        if (!bondSet_.fillInto(set))
            fillAscendingSet(set, bonds_.data(), static_cast<uint32_t>(bonds_.size()));
    }

    const char* symbolCStr() const { return longSymbol_ ? symbolLong_.get() : symbolShort_; }
    // A null text reads as "". A failed allocation leaves the symbol as it was.
    void assignSymbol(const char* text);

    static constexpr size_t shortSymbolRoom = 8;

    uint32_t index_;
    int32_t kind_ = atomKindElement;
    int32_t charge_ = 0;
    int32_t isotope_ = 0;
    int32_t valence_ = atom_c::valenceNotSet;
    bool hasPhantoms_ = false;
    bool longSymbol_ = false;
    double x_ = 0, y_ = 0, z_ = 0;
    char symbolShort_[shortSymbolRoom] = {};  // the symbol, NUL-terminated, unless longSymbol_
    int32_t counts_[keptCountCodes] = {};
    smallSet_c bondSet_;
    smallSet_c neighbourSet_;
    refMolecule_c& molecule_;
    int32_t multiplicity_ = 0;
    std::unique_ptr<char[]> symbolLong_;
    indexList_c bonds_;
};

class refBond_c final : public bond_c {
public:
    refBond_c(refMolecule_c& molecule, uint32_t index, uint32_t first, uint32_t second)
        : molecule_(molecule), index_(index), first_(first), second_(second)
    {
    }

    uint32_t atomIndexAt(int32_t end) override;  // 0: first end, otherwise the second
    void setStereoFlag(int32_t flag) override;
    void setDoubleStereo(int32_t code) override;
    void setOrder(int32_t order) override;
    void setWedge(int32_t code) override;
    int32_t doubleStereo() override;
    int32_t order() override;
    int32_t wedge() override;

    uint32_t index() const { return index_; }
    uint32_t first() const { return first_; }
    uint32_t second() const { return second_; }
    uint32_t other(uint32_t atomIndex) const { return atomIndex == first_ ? second_ : first_; }
    int32_t orderValue() const { return order_; }
    int32_t wedgeValue() const { return wedge_; }
    int32_t doubleStereoValue() const { return doubleStereo_; }
    int32_t stereoFlagValue() const { return stereoFlag_; }

    // The report of a watched call (hostOperation makes it).
    [[gnu::cold, gnu::noinline]] void reportWatched(const char* op, int64_t arg0) const;

private:
    friend class refMolecule_c;
    template <class Work>
    auto operation(const char* op, int64_t arg0, Work work) -> decltype(work())
    {
        return hostOperation(*this, op, work, arg0);
    }

    refMolecule_c& molecule_;
    uint32_t index_;
    uint32_t first_, second_;
    int32_t order_ = 1;
    int32_t wedge_ = 0;
    int32_t doubleStereo_ = 0;
    int32_t stereoFlag_ = 0;
};

class refGroup_c final : public group_c {
public:
    refGroup_c(refMolecule_c& molecule, uint32_t index, int32_t typeCode);
    int32_t typeCode() override;
    int32_t typeCodeValue() const { return typeCode_; }

private:
    refMolecule_c& molecule_;
    uint32_t index_;
    int32_t typeCode_;
};

class refMolecule_c final : public molecule_c {
public:
    refMolecule_c();
    ~refMolecule_c();
    refMolecule_c(const refMolecule_c&) = delete;
    refMolecule_c& operator=(const refMolecule_c&) = delete;

    // molecule_c
    atom_c* atomAt(uint32_t index) override;
    bond_c* bondAt(uint32_t index) override;
    group_c* groupAt(uint32_t index) override;
    uint32_t addAtom(uint32_t owner, int32_t reserved) override;
    uint32_t addBond(uint32_t atomIndex, uint32_t neighbourIndex, int32_t reserved) override;
    uint32_t ownerHandle(int32_t reserved) override;
    bitSet_c& objectsOfKind(bitSet_c& set, int32_t kind) override;
    bitSet_c& bondsOfAtom(bitSet_c& set, uint32_t atomIndex) override;

    // Building and inspection, for the converter and tests; no host call is reported.
    uint32_t newAtom(const char* symbol, int32_t objectKind = kindAtom);
    // An index of the given kind for which atomAt answers null.
    uint32_t newMissingAtom(int32_t objectKind = kindAtom);
    uint32_t newBond(uint32_t first, uint32_t second, int32_t order);
    uint32_t newGroup(int32_t typeCode);
    refAtom_c* atom(uint32_t index);  // null when the index holds no atom object
    refBond_c* bond(uint32_t index);
    refGroup_c* group(uint32_t index);
    // Indices of every object of a kind, ascending (missing atoms included).
    const std::vector<uint32_t>& indicesOfKind(int32_t kind) const;
    uint32_t objectCount() const;
    // Bond indices in creation order.
    const std::vector<uint32_t>& bondIndices() const { return indicesOfKind(kindBond); }

    // From now on addAtom / addBond make objects for which atomAt / bondAt answer null.
    void setAddYieldsMissing(bool atoms, bool bonds);

    void setHook(hostHook_t hook) { hook_.set(std::move(hook)); }
    // Phantom neighbours (refAtom_c::addPhantomNeighbour): few atoms of few
    // test molecules have them, so they are kept here rather than in every atom.
    void addPhantom(uint32_t atom, uint32_t index) { phantoms_.emplace_back(atom, index); }
    void appendPhantoms(uint32_t atom, std::vector<uint32_t>& to) const;
    // An operation of the interface reported for an object of the molecule
    // (groups use it for theirs), and the report of a watched call.
    template <class Work>
    auto operation(const char* op, uint32_t object, int64_t arg0, int64_t arg1, Work work) -> decltype(work())
    {
        return hostOperation(*this, op, work, object, arg0, arg1, 0.0);
    }
    [[gnu::cold, gnu::noinline]] void reportWatched(const char* op, uint32_t object, int64_t arg0, int64_t arg1,
                                                    double value) const;

private:
    struct slot_c {
        int32_t kind;
        void* object;  // in atoms_, bonds_ or groups_ as the kind says; null for a missing object
    };
    // Making an object first makes room for its slot (returning the index
    // list of its kind, one of the five below), then builds the object, then
    // takes the slot, which cannot fail: a failure at any step leaves the
    // molecule as it was.
    std::vector<uint32_t>& roomForSlot(int32_t kind);
    uint32_t takeSlot(std::vector<uint32_t>& list, int32_t kind, void* object);

    std::vector<slot_c> slots_;
    chunkedStore_c<refAtom_c> atoms_;
    chunkedStore_c<refBond_c> bonds_;
    chunkedStore_c<refGroup_c> groups_;
    std::vector<uint32_t> kindAtoms_, kind45_, kind51_, kindBonds_, kindGroups_, kindNone_;
    std::vector<std::pair<uint32_t, uint32_t>> phantoms_;  // atom index, reported index
    bool addAtomMissing_ = false;
    bool addBondMissing_ = false;
    hookSlot_c hook_;
};

// Inline: most host calls the driver makes look an object up by its index.
inline refAtom_c* refMolecule_c::atom(uint32_t index)
{
    if (index >= slots_.size())
        return nullptr;
    const slot_c& slot = slots_[index];
    return isAtomObjectKind(slot.kind) ? static_cast<refAtom_c*>(slot.object) : nullptr;
}

inline refBond_c* refMolecule_c::bond(uint32_t index)
{
    if (index >= slots_.size())
        return nullptr;
    const slot_c& slot = slots_[index];
    return slot.kind == kindBond ? static_cast<refBond_c*>(slot.object) : nullptr;
}

inline refGroup_c* refMolecule_c::group(uint32_t index)
{
    if (index >= slots_.size())
        return nullptr;
    const slot_c& slot = slots_[index];
    return slot.kind == kindGroup ? static_cast<refGroup_c*>(slot.object) : nullptr;
}

}  // namespace refhost
