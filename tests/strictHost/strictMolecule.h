#pragma once
// The strict host: a second implementation of the host's molecule model,
// written from the interfaces of host/ and their contract alone. Atoms (kinds
// 21, 45, 51), bonds (22) and groups (24) share one 32-bit index space; an
// index may also hold an atom or bond kind without an object, or nothing.
//
// It is strict where the contract lets a host be: every set fill goes through
// setFiller_c (fresh storage, 0xFF bytes past the answer, a breach when the
// set still holds storage), addAtom must carry the owner value and -1, and
// every operation made while the calling thread holds the library lock is a
// breach. Its own storage comes from operator new, so the core library's
// live-block count shows the sets alone.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/molecule_c.h"
#include "strictSetFill.h"

namespace strictHost_n {

class strictMolecule_c;

class strictAtom_c final : public atom_c {
public:
    strictAtom_c(strictMolecule_c& molecule, uint32_t index) : molecule_(molecule), index_(index) {}

    int32_t kind() override;
    uint32_t index() override;
    bitSet_c& relatedSet(bitSet_c& set, int32_t kind) override;
    int32_t atomicNumber() override;
    void setCharge(int32_t charge) override;
    int32_t charge() override;
    void setIsotopeMass(int32_t mass) override;
    int32_t isotopeMass() override;
    void setMultiplicity(int32_t multiplicity) override;
    int32_t multiplicity() override;
    void setCount(int32_t code, int32_t n) override;
    int32_t count(int32_t code) override;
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

    // What the atom holds, set and read without a host call.
    struct values_c {
        int32_t kind = 0;
        int32_t charge = 0;
        int32_t isotopeMass = 0;
        int32_t multiplicity = 0;
        int32_t valence = atom_c::valenceNotSet;
        std::string symbol;
        std::map<int32_t, int32_t> counts;  // a code never set reads 0
        double x = 0, y = 0, z = 0;
        std::vector<uint32_t> bonds;       // in the order they were made
        std::vector<uint32_t> neighbours;  // what neighbours() reports
    };
    values_c& values() { return values_; }
    const values_c& values() const { return values_; }

private:
    strictMolecule_c& molecule_;
    uint32_t index_;
    values_c values_;
};

class strictBond_c final : public bond_c {
public:
    strictBond_c(strictMolecule_c& molecule, uint32_t first, uint32_t second)
        : molecule_(molecule), ends_{first, second}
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

    struct values_c {
        int32_t order = 1;
        int32_t wedge = 0;
        int32_t doubleStereo = 0;
        int32_t stereoFlag = 0;
    };
    values_c& values() { return values_; }
    const values_c& values() const { return values_; }
    uint32_t end(int i) const { return ends_[i]; }

private:
    strictMolecule_c& molecule_;
    uint32_t ends_[2];
    values_c values_;
};

class strictGroup_c final : public group_c {
public:
    strictGroup_c(strictMolecule_c& molecule, int32_t typeCode) : molecule_(molecule), typeCode_(typeCode) {}
    int32_t typeCode() override;
    int32_t typeCodeValue() const { return typeCode_; }

private:
    strictMolecule_c& molecule_;
    int32_t typeCode_;
};

class strictMolecule_c final : public molecule_c {
public:
    strictMolecule_c() = default;
    strictMolecule_c(const strictMolecule_c&) = delete;
    strictMolecule_c& operator=(const strictMolecule_c&) = delete;

    atom_c* atomAt(uint32_t index) override;
    bond_c* bondAt(uint32_t index) override;
    group_c* groupAt(uint32_t index) override;
    uint32_t addAtom(uint32_t owner, int32_t reserved) override;
    uint32_t addBond(uint32_t atomIndex, uint32_t neighbourIndex, int32_t reserved) override;
    uint32_t ownerHandle(int32_t reserved) override;
    bitSet_c& objectsOfKind(bitSet_c& set, int32_t kind) override;
    bitSet_c& bondsOfAtom(bitSet_c& set, uint32_t atomIndex) override;

    // Building and inspection without a host call. Each new object takes the
    // next index; kind 0 is an index that holds nothing.
    uint32_t newAtom(int32_t objectKind = kindAtom);
    uint32_t newMissing(int32_t objectKind);  // an index of the kind without an object
    // A bond between two indices; atoms among them get it in their bond and
    // neighbour lists unless those are set apart (as a copy does).
    uint32_t newBond(uint32_t first, uint32_t second, bool listAtEnds = true);
    uint32_t newGroup(int32_t typeCode);
    strictAtom_c* atom(uint32_t index);
    strictBond_c* bond(uint32_t index);
    strictGroup_c* group(uint32_t index);
    int32_t kindAt(uint32_t index) const { return index < slots_.size() ? slots_[index].kind : 0; }
    uint32_t objectCount() const { return static_cast<uint32_t>(slots_.size()); }

    // Runs first in every host operation of the molecule and its objects,
    // with the operation's name; it may throw, as a host may.
    void setCallHook(std::function<void(const char*)> hook) { hook_ = std::move(hook); }

    // Every host operation starts here.
    void hostCall(const char* operation);
    // The three shapes of the objects' host operations: a value read, a value
    // written, a set filled. Each makes the host call first.
    template <class value_t>
    value_t answer(const char* operation, value_t value)
    {
        hostCall(operation);
        return value;
    }
    template <class field_t, class value_t>
    void store(const char* operation, field_t& field, value_t value)
    {
        hostCall(operation);
        field = value;
    }
    bitSet_c& answerSet(const char* operation, bitSet_c& set, const std::vector<uint32_t>& members)
    {
        hostCall(operation);
        filler_.fill(set, members, operation);
        return set;
    }

    static constexpr uint32_t ownerValue = 0x51C7u;
    // What a set of a kind the operation does not list answers.
    static inline const std::vector<uint32_t> noMembers{};

private:
    struct slot_c {
        int32_t kind = 0;
        std::unique_ptr<strictAtom_c> atom;
        std::unique_ptr<strictBond_c> bond;
        std::unique_ptr<strictGroup_c> group;
    };
    uint32_t nextIndex() const { return static_cast<uint32_t>(slots_.size()); }

    std::vector<slot_c> slots_;
    setFiller_c filler_;
    std::function<void(const char*)> hook_;
};

}  // namespace strictHost_n
