// The reference host's molecule as the driver sees it: the calls it reports,
// the sets it fills and the values its atoms and bonds give back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "containers/bitSet_c.h"
#include "corelib/standInControl.h"
#include "host/hostCodes.h"
#include "host/mutex_c.h"
#include "host/tavrelException_c.h"
#include "host/tavrelcore.h"
#include "refhost/elements.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using refhost::hostCall_c;
using refhost::noObject;
using refhost::refMolecule_c;

// The host may fill only a set as constructed; one set serves a test's
// queries by being emptied before each.
bitSet_c& emptied(bitSet_c& set)
{
    set.reset();
    return set;
}

std::vector<uint32_t> members(const bitSet_c& set)
{
    std::vector<uint32_t> out;
    uint32_t i = 0;
    for (bool more = set.nextSetBit(0, i); more; more = set.nextSetBit(i + 1, i))
        out.push_back(i);
    return out;
}

struct seenCall_c {
    std::string op;
    uint32_t object;
    int64_t arg0;
    int64_t arg1;
    bool operator==(const seenCall_c& o) const
    {
        return op == o.op && object == o.object && arg0 == o.arg0 && arg1 == o.arg1;
    }
};

std::ostream& operator<<(std::ostream& os, const seenCall_c& c)
{
    return os << c.op << "(" << c.object << ", " << c.arg0 << ", " << c.arg1 << ")";
}

// Ethanol-like: C0 - C1 - O2, a missing kind-45 atom 3, a kind-51 N 4, a
// chiral-flag group 5, and the bonds 6 (0-1, double) and 7 (1-2).
class refMoleculeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c0 = mol.newAtom("C");
        c1 = mol.newAtom("C");
        o2 = mol.newAtom("O");
        missing3 = mol.newMissingAtom(kindOtherAtom45);
        n4 = mol.newAtom("N", kindOtherAtom51);
        group5 = mol.newGroup(groupChiralFlag);
        bond6 = mol.newBond(c0, c1, 2);
        bond7 = mol.newBond(c1, o2, 1);
    }
    void record()
    {
        mol.setHook([this](const hostCall_c& c) { calls.push_back({c.op, c.object, c.arg0, c.arg1}); });
    }

    refMolecule_c mol;
    uint32_t c0 = 0, c1 = 0, o2 = 0, missing3 = 0, n4 = 0, group5 = 0, bond6 = 0, bond7 = 0;
    std::vector<seenCall_c> calls;
};

TEST_F(refMoleculeTest, hookSeesEveryInterfaceCallInOrderAndBuildersStaySilent)
{
    record();
    atom_c* atom = mol.atomAt(c1);
    ASSERT_NE(atom, nullptr);
    atom->setCount(countImplicitH, 3);
    atom->symbol();
    bond_c* bond = mol.bondAt(bond6);
    ASSERT_NE(bond, nullptr);
    bond->atomIndexAt(1);
    mol.groupAt(group5)->typeCode();
    bitSet_c set;
    mol.objectsOfKind(emptied(set), kindBond);

    mol.newAtom("S");
    mol.atom(c0)->place(1, 2, 3);
    mol.bond(bond7)->orderValue();

    EXPECT_THAT(calls, ElementsAre(seenCall_c{"atomAt", noObject, c1, 0},
                                   seenCall_c{"setCount", c1, countImplicitH, 3},
                                   seenCall_c{"symbol", c1, 0, 0},
                                   seenCall_c{"bondAt", noObject, bond6, 0},
                                   seenCall_c{"atomIndexAt", bond6, 1, 0},
                                   seenCall_c{"groupAt", noObject, group5, 0},
                                   seenCall_c{"typeCode", group5, 0, 0},
                                   seenCall_c{"objectsOfKind", noObject, kindBond, 0}));
}

// The hook runs before the operation's work, so a host failure changes nothing.
TEST_F(refMoleculeTest, throwingHookPropagatesBeforeTheWork)
{
    atom_c* atom = mol.atomAt(c0);
    mol.setHook([](const hostCall_c& c) {
        if (std::string(c.op) == "setCharge" || std::string(c.op) == "addAtom")
            throw tavrelException_c{42};
    });
    try {
        atom->setCharge(-1);
        FAIL() << "no exception";
    } catch (const tavrelException_c& e) {
        EXPECT_EQ(e.code, 42);
    }
    EXPECT_EQ(mol.atom(c0)->chargeValue(), 0);
    const uint32_t before = mol.objectCount();
    EXPECT_THROW(mol.addAtom(mol.ownerHandle(-1), -1), tavrelException_c);
    EXPECT_EQ(mol.objectCount(), before);
}

TEST_F(refMoleculeTest, setsOfEachKind)
{
    bitSet_c set;
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindAtom)), ElementsAre(c0, c1, o2));
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindOtherAtom45)), ElementsAre(missing3));
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindOtherAtom51)), ElementsAre(n4));
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindBond)), ElementsAre(bond6, bond7));
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindGroup)), ElementsAre(group5));
    EXPECT_TRUE(mol.objectsOfKind(emptied(set), 23).isEmpty());
    EXPECT_EQ(&mol.objectsOfKind(emptied(set), kindAtom), &set);

    atom_c* middle = mol.atomAt(c1);
    EXPECT_THAT(members(middle->relatedSet(emptied(set), kindBond)), ElementsAre(bond6, bond7));
    EXPECT_TRUE(middle->relatedSet(emptied(set), kindAtom).isEmpty());
    EXPECT_THAT(members(middle->neighbours(emptied(set), kindAtom)), ElementsAre(c0, o2));
    EXPECT_THAT(members(mol.bondsOfAtom(emptied(set), o2)), ElementsAre(bond7));
    EXPECT_TRUE(mol.bondsOfAtom(emptied(set), missing3).isEmpty());
    EXPECT_TRUE(mol.atomAt(n4)->neighbours(emptied(set), kindAtom).isEmpty());

    mol.atom(n4)->addPhantomNeighbour(group5);
    mol.atom(n4)->addPhantomNeighbour(500);
    EXPECT_THAT(members(mol.atomAt(n4)->neighbours(emptied(set), kindAtom)), ElementsAre(group5, 500u));
}

TEST_F(refMoleculeTest, lookupsAnswerNullWhereThereIsNoSuchObject)
{
    EXPECT_EQ(mol.atomAt(missing3), nullptr);
    EXPECT_NE(mol.atomAt(n4), nullptr);
    EXPECT_EQ(mol.atomAt(bond6), nullptr);
    EXPECT_EQ(mol.bondAt(c0), nullptr);
    EXPECT_EQ(mol.groupAt(c0), nullptr);
    EXPECT_EQ(mol.atomAt(10000), nullptr);
    EXPECT_EQ(mol.bondAt(10000), nullptr);
    EXPECT_EQ(mol.groupAt(group5)->typeCode(), 12);
}

TEST_F(refMoleculeTest, addedAtomsAndBondsStartBlankAndLinkTheirEnds)
{
    const uint32_t a = mol.addAtom(mol.ownerHandle(-1), -1);
    atom_c* added = mol.atomAt(a);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->symbol(), "");
    EXPECT_EQ(added->valence(), atom_c::valenceNotSet);
    EXPECT_EQ(added->atomicNumber(), 0);
    added->setSymbol("Cl");
    EXPECT_EQ(added->atomicNumber(), 17);

    const uint32_t b = mol.addBond(o2, a, -1);
    bond_c* bond = mol.bondAt(b);
    ASSERT_NE(bond, nullptr);
    EXPECT_EQ(bond->atomIndexAt(0), o2);
    EXPECT_EQ(bond->atomIndexAt(1), a);
    EXPECT_EQ(bond->order(), 1);
    bitSet_c set;
    EXPECT_THAT(members(mol.atomAt(o2)->neighbours(emptied(set), kindAtom)), ElementsAre(c1, a));
    EXPECT_THAT(mol.indicesOfKind(kindAtom), ElementsAre(c0, c1, o2, a));

    mol.setAddYieldsMissing(true, true);
    const uint32_t ghostAtom = mol.addAtom(mol.ownerHandle(-1), -1);
    const uint32_t ghostBond = mol.addBond(c0, o2, -1);
    EXPECT_EQ(mol.atomAt(ghostAtom), nullptr);
    EXPECT_EQ(mol.bondAt(ghostBond), nullptr);
    EXPECT_THAT(members(mol.objectsOfKind(emptied(set), kindAtom)), ElementsAre(c0, c1, o2, a, ghostAtom));
}

TEST_F(refMoleculeTest, atomValues)
{
    struct {
        const char* symbol;
        int z;
    } const elements[] = {{"H", 1}, {"D", 1}, {"T", 1}, {"C", 6}, {"Br", 35}, {"Og", 118},
                          {"", 0},  {"Xx", 0}, {"CL", 0}, {"R#", 0}, {"Ts", 117}};
    for (const auto& e : elements)
        EXPECT_EQ(mol.atomAt(mol.newAtom(e.symbol))->atomicNumber(), e.z) << e.symbol;

    atom_c* atom = mol.atomAt(c0);
    atom->setX(0.1f);
    atom->setY(-2.5f);
    atom->setZ(1e-9f);
    EXPECT_EQ(atom->x2D(), static_cast<double>(0.1f));
    EXPECT_EQ(atom->x3D(), atom->x2D());
    EXPECT_EQ(atom->y2D(), -2.5);
    EXPECT_EQ(atom->y3D(), -2.5);
    EXPECT_EQ(atom->z3D(), static_cast<double>(1e-9f));

    // The host keeps the counts of the interface's six codes, each in a place
    // of its own, and no others.
    const int32_t kept[] = {countImplicitH, countImplicit1H, countImplicit2H, countImplicit3H, countRadicalElectrons,
                            countTavrelH};
    for (int32_t code : kept)
        EXPECT_EQ(atom->count(code), 0) << code;
    for (int32_t code : kept)
        atom->setCount(code, 100 + code);
    for (int32_t code : {-1, 0, 3, 31, 32})
        atom->setCount(code, 9);
    for (int32_t code : kept)
        EXPECT_EQ(atom->count(code), 100 + code) << code;
    for (int32_t code : {-1, 0, 3, 31, 32})
        EXPECT_EQ(atom->count(code), 0) << code;
}

// The driver keeps every atom_c* and bond_c* it was handed while it goes on
// adding objects, so nothing may move as the molecule grows past its first
// blocks; a hub atom's bonds outgrow the room inside the atom and must all
// stay listed, in creation order.
TEST(refMoleculeGrowth, objectsKeepTheirAddressesAndAHubKeepsEveryBond)
{
    constexpr int atoms = 5000;
    constexpr int hubBonds = 40;
    refMolecule_c mol;
    const uint32_t owner = mol.ownerHandle(-1);
    const uint32_t hub = mol.addAtom(owner, -1);
    atom_c* const hubAtom = mol.atomAt(hub);
    std::vector<atom_c*> madeAtoms;
    std::vector<bond_c*> madeBonds;
    std::vector<uint32_t> atomIndices, bondIndices, hubBondIndices, hubNeighbours;
    for (int i = 0; i < atoms; ++i) {
        const uint32_t a = mol.addAtom(owner, -1);
        atom_c* atom = mol.atomAt(a);
        ASSERT_NE(atom, nullptr);
        atom->setCharge(i);
        atom->setSymbol(i % 2 == 0 ? "N" : "Cl");
        const bool toHub = i < hubBonds;
        const uint32_t b = mol.addBond(toHub ? hub : atomIndices.back(), a, -1);
        bond_c* bond = mol.bondAt(b);
        ASSERT_NE(bond, nullptr);
        bond->setOrder(1 + i % 3);
        if (toHub) {
            hubBondIndices.push_back(b);
            hubNeighbours.push_back(a);
        }
        madeAtoms.push_back(atom);
        madeBonds.push_back(bond);
        atomIndices.push_back(a);
        bondIndices.push_back(b);
    }

    int moved = 0, changed = 0;
    for (int i = 0; i < atoms; ++i) {
        moved += mol.atomAt(atomIndices[i]) != madeAtoms[i];
        moved += mol.bondAt(bondIndices[i]) != madeBonds[i];
        changed += madeAtoms[i]->charge() != i || madeAtoms[i]->index() != atomIndices[i];
        changed += madeAtoms[i]->atomicNumber() != (i % 2 == 0 ? 7 : 17);
        changed += madeBonds[i]->order() != 1 + i % 3 || madeBonds[i]->atomIndexAt(1) != atomIndices[i];
    }
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(mol.atomAt(hub), hubAtom);

    bitSet_c set;
    EXPECT_THAT(members(hubAtom->relatedSet(emptied(set), kindBond)), ElementsAreArray(hubBondIndices));
    EXPECT_THAT(members(mol.bondsOfAtom(emptied(set), hub)), ElementsAreArray(hubBondIndices));
    EXPECT_THAT(members(hubAtom->neighbours(emptied(set), kindAtom)), ElementsAreArray(hubNeighbours));
    EXPECT_THAT(std::vector<uint32_t>(mol.atom(hub)->bondIndices().begin(), mol.atom(hub)->bondIndices().end()),
                ElementsAreArray(hubBondIndices));
    // An atom in the chain far from the hub has its two bonds, before and after it.
    const int k = atoms - 2;
    EXPECT_THAT(members(madeAtoms[k]->relatedSet(emptied(set), kindBond)), ElementsAre(bondIndices[k], bondIndices[k + 1]));
}

// An atom's sets are answered from words kept inside the atom while every
// member fits the record's inline words, and from its index lists after: the
// answers must not change when a set crosses that edge.
TEST(refMoleculeSets, answersStayExactAcrossTheInlineWords)
{
    refMolecule_c mol;
    const uint32_t hub = mol.newAtom("C");
    const uint32_t far = mol.newAtom("N");
    std::vector<uint32_t> hubBonds, hubNeighbours;
    bitSet_c scratch;
    for (int i = 0; i < 100; ++i) {
        const uint32_t other = mol.newAtom("O");
        const uint32_t otherBond = mol.newBond(hub, other, 1);
        hubBonds.push_back(otherBond);
        hubNeighbours.push_back(other);
        if (i == 60) {
            hubBonds.push_back(mol.newBond(far, hub, 1));
            hubNeighbours.push_back(far);
        }
        SCOPED_TRACE(i);
        EXPECT_THAT(members(mol.atomAt(hub)->relatedSet(emptied(scratch), kindBond)), ElementsAreArray(hubBonds));
        EXPECT_THAT(members(mol.bondsOfAtom(emptied(scratch), other)), ElementsAre(otherBond));
        std::vector<uint32_t> sorted = hubNeighbours;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_THAT(members(mol.atomAt(hub)->neighbours(emptied(scratch), kindAtom)), ElementsAreArray(sorted));
        EXPECT_THAT(members(mol.atomAt(other)->neighbours(emptied(scratch), kindAtom)), ElementsAre(hub));
        EXPECT_THAT(members(mol.atomAt(far)->relatedSet(emptied(scratch), kindBond)),
                    i < 60 ? std::vector<uint32_t>{} : std::vector<uint32_t>{hubBonds[61]});
    }
    EXPECT_GT(hubBonds.back(), 128u) << "the hub's sets must cross the inline words";
}

// The host keeps its own copy of every symbol it is handed: inside the atom up
// to seven characters, in a block of its own beyond, also when the text handed
// in is the one it holds.
TEST(refhostSymbols, theAtomKeepsACopyOfEveryLength)
{
    refMolecule_c mol;
    atom_c* atom = mol.atomAt(mol.newAtom("C"));
    for (const std::string text : {"", "C", "Cl", "1234567", "12345678", "a pseudo atom with a long name"}) {
        std::string source = text;
        atom->setSymbol(source.c_str());
        source.assign(source.size(), 'x');
        EXPECT_EQ(std::string(atom->symbol()), text) << "a copy, not the caller's text";
        atom->setSymbol(atom->symbol());
        EXPECT_EQ(std::string(atom->symbol()), text) << "assigned from itself";
        atom->setSymbol("Br");
        EXPECT_STREQ(atom->symbol(), "Br");
        atom->setSymbol(text.c_str());
        EXPECT_EQ(mol.atom(atom->index())->symbolText(), text) << "after a short one";
    }
    atom->setSymbol(nullptr);
    EXPECT_STREQ(atom->symbol(), "");
    EXPECT_EQ(refhost::refAtom_c(mol, 99, "a long pseudo atom name").symbolText(), "a long pseudo atom name");
}

// Symbols are found by their two letters: every element's own symbol gives its
// number back, and a text that differs from every symbol, if only by a letter's
// case or a trailing character, gives 0.
TEST(refhostElements, everySymbolAndNoNearMiss)
{
    for (int z = 1; z <= refhost::maxAtomicNumber; ++z)
        EXPECT_EQ(refhost::atomicNumberOf(refhost::elementSymbol(z)), z) << z;
    for (const char* text : {"c", "cl", "CL", "Cl ", "Cl1", "C1", "Clx", "Q", "J", "Jx", "[", "@", "Zz", "Aa"})
        EXPECT_EQ(refhost::atomicNumberOf(text), 0) << text;
    EXPECT_EQ(refhost::atomicNumberOf(nullptr), 0);
}

// A host call made while this thread holds a stand-in lock is counted; the
// same call without the lock, or the builder methods under it, are not.
TEST_F(refMoleculeTest, callsUnderTheLibraryLockAreCounted)
{
    mutex_c* lock = nullptr;
    TavrCreateMutex(&lock);
    ASSERT_NE(lock, nullptr);
    refhost::resetLockHeldDuringHostCall();

    mol.atomAt(c0)->charge();
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 0u);
    lock->lock();
    mol.atomAt(c0)->charge();
    mol.atom(c1)->chargeValue();
    mol.newAtom("C");
    lock->unlock();
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 2u);
    mol.bondAt(bond6)->order();
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 2u);
    lock->release();
}

// A call goes the watched way, where the hook sees it, only while the call
// watch is set; every hook, lock and object must give its share back, or every
// later call pays for the watched way.
TEST(refhostCallWatch, hooksAndLocksHoldTheWatchOnlyWhileTheyLast)
{
    const int before = refhost::hostCallWatchCount();
    int seen = 0;
    {
        refMolecule_c mol;
        const uint32_t c = mol.newAtom("C");
        refhost::memoryOutStream_c out;
        mol.setHook([&](const hostCall_c&) { ++seen; });
        out.setHook([&](const hostCall_c&) { ++seen; });
        EXPECT_EQ(refhost::hostCallWatchCount(), before + 2);
        mol.setHook([&](const hostCall_c&) { seen += 10; });
        EXPECT_EQ(refhost::hostCallWatchCount(), before + 2) << "replacing a hook keeps one share";
        mol.atomAt(c)->charge();
        EXPECT_EQ(seen, 20);
        out.setHook(nullptr);
        EXPECT_EQ(refhost::hostCallWatchCount(), before + 1);
        out.write("x");
        EXPECT_EQ(seen, 20);
    }
    EXPECT_EQ(refhost::hostCallWatchCount(), before) << "a molecule destroyed with its hook gives its share back";

    mutex_c* lock = nullptr;
    TavrCreateMutex(&lock);
    ASSERT_NE(lock, nullptr);
    lock->lock();
    EXPECT_EQ(refhost::hostCallWatchCount(), before + 1);
    lock->unlock();
    EXPECT_EQ(refhost::hostCallWatchCount(), before);
    lock->release();
}

}  // namespace
