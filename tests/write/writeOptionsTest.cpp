// The option pipeline: caller text -> final option text, worked by hand with
// the platform prefix '-' (the InChI library on Linux ignores '/' words).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostCodes.h"
#include "refhost/refMolecule.h"
#include "write/writeOptions.h"

namespace {

using InChI_n::buildWriteOptions;
using InChI_n::chiralFlagOption;

// One row of the pipeline table: the caller's option text, the type codes of the groups to create,
// and the exact text buildWriteOptions must return for them.
struct optionCase_c {
    const char* name;
    const char* caller;          // may be null
    std::vector<int32_t> groups;  // type codes of the molecule's kind-24 objects
    const char* expected;
};

// gtest prints each parameter through this, so a failing row shows its name rather than the
// struct's bytes.
void PrintTo(const optionCase_c& c, std::ostream* os) { *os << c.name; }

class optionPipeline : public ::testing::TestWithParam<optionCase_c> {};

// Worked through "sucfNoGroups": " sucf " is trimmed and upper-cased to "-SUCF", " -NEWPS"
// follows, and with no group 12 the derived " -CHIRALFLAGOFF" comes last.
TEST_P(optionPipeline, finalText) {
    const optionCase_c& c = GetParam();
    refhost::refMolecule_c molecule;
    for (int32_t code : c.groups) molecule.newGroup(code);
    const string_c options = buildWriteOptions(molecule, c.caller);
    EXPECT_EQ(std::string(options.cStr()), c.expected);
}

// A caller's own flag keeps its place among the caller's words, before NEWPS. A derived flag is
// appended after NEWPS, and only when SUCF is present.
INSTANTIATE_TEST_SUITE_P(
    table, optionPipeline,
    ::testing::Values(
        // Only the caller's text is trimmed: the blank of " NEWPS" stays.
        optionCase_c{"null", nullptr, {}, " -NEWPS"},
        optionCase_c{"empty", "", {}, " -NEWPS"},
        optionCase_c{"blanksOnly", " \t\r\n ", {}, " -NEWPS"},
        optionCase_c{"sucfNoGroups", " sucf ", {}, "-SUCF -NEWPS -CHIRALFLAGOFF"},
        optionCase_c{"sucfChiralGroups", " sucf ", {12, 16}, "-SUCF -NEWPS -CHIRALFLAGON"},
        optionCase_c{"callerFlagOn", "SUCF ChiralFlagOn", {5}, "-SUCF -CHIRALFLAGON -NEWPS"},
        optionCase_c{"callerFlagOff", "SUCF chiralflagoff", {12}, "-SUCF -CHIRALFLAGOFF -NEWPS"},
        optionCase_c{"flagWithoutSucf", "FixedH", {12}, "-FIXEDH -NEWPS"},
        // Substring searches: a word that merely contains SUCF enables the derivation.
        optionCase_c{"substring", "NOSUCFX", {12}, "-NOSUCFX -NEWPS -CHIRALFLAGON"},
        // A word that already has a prefix still gets the platform's one.
        optionCase_c{"slashWord", "/SUCF", {}, "-/SUCF -NEWPS -CHIRALFLAGOFF"},
        optionCase_c{"dashWord", "-SNon", {}, "--SNON -NEWPS"},
        optionCase_c{"tabsAndRuns", "  fixedh\tsnon   key ", {}, "-FIXEDH\t-SNON   -KEY -NEWPS"},
        optionCase_c{"addTavrelH", "AddTavrelH", {}, "-ADDTAVRELH -NEWPS"},
        optionCase_c{"addTavrelHLower", "addtavrelh auxnone", {}, "-ADDTAVRELH -AUXNONE -NEWPS"}));

// The derived flag alone: on exactly when some group is 12 and all are 12, 15, 16 or 17.
struct chiralCase_c {
    // One row for the derived flag alone: the groups to create and the text chiralFlagOption must
    // return, which has a leading blank but no platform prefix.
    const char* name;
    std::vector<int32_t> groups;
    const char* expected;
};

void PrintTo(const chiralCase_c& c, std::ostream* os) { *os << c.name; }

class chiralFlag : public ::testing::TestWithParam<chiralCase_c> {};

// Each molecule holds one atom beside its groups, so the flag is decided by the groups and not by
// an empty molecule.
TEST_P(chiralFlag, derivedFromGroups) {
    refhost::refMolecule_c molecule;
    molecule.newAtom("C");
    for (int32_t code : GetParam().groups) molecule.newGroup(code);
    EXPECT_EQ(std::string(chiralFlagOption(molecule).cStr()), GetParam().expected);
}

// In "12then5" and "5then12" one code outside 12, 15, 16 and 17 turns the flag off even with a 12
// present. In "16alone" and "17alone" the flag stays off because no group is 12.
INSTANTIATE_TEST_SUITE_P(
    table, chiralFlag,
    ::testing::Values(chiralCase_c{"none", {}, " CHIRALFLAGOFF"},
                      chiralCase_c{"only12", {12}, " CHIRALFLAGON"},
                      chiralCase_c{"12then16", {12, 16}, " CHIRALFLAGON"},
                      chiralCase_c{"15and17around12", {15, 12, 17}, " CHIRALFLAGON"},
                      chiralCase_c{"12then5", {12, 5}, " CHIRALFLAGOFF"},
                      chiralCase_c{"5then12", {5, 12}, " CHIRALFLAGOFF"},
                      chiralCase_c{"16alone", {16}, " CHIRALFLAGOFF"},
                      chiralCase_c{"17alone", {17}, " CHIRALFLAGOFF"},
                      chiralCase_c{"negative", {12, -12}, " CHIRALFLAGOFF"},
                      // Past the inline words of the set: the walk reaches group 200.
                      chiralCase_c{"manyGroups", std::vector<int32_t>(200, 16), " CHIRALFLAGOFF"}));

// The only 12 is the two-hundredth group, so the flag turns on only if the walk reaches it. A
// later group 3 then turns it off, so a late group counts in both directions.
TEST(chiralFlag, lateGroupBeyondInlineWordsCounts) {
    refhost::refMolecule_c molecule;
    for (int i = 0; i < 199; ++i) molecule.newGroup(groupsKeepingChiralFlag[1]);
    molecule.newGroup(groupChiralFlag);
    EXPECT_STREQ(chiralFlagOption(molecule).cStr(), " CHIRALFLAGON");
    molecule.newGroup(3);
    EXPECT_STREQ(chiralFlagOption(molecule).cStr(), " CHIRALFLAGOFF");
}

// A caller's own chiral flag settles it: the molecule's groups are not asked for.
TEST(optionPipeline, callerFlagAsksNoGroups) {
    // Counting starts at zero and is never reset, so the 2 checked at the end come only from the
    // second call.
    refhost::refMolecule_c molecule;
    molecule.newGroup(groupChiralFlag);
    int groupQueries = 0;
    // Two kinds of host call are counted as group queries: listing the objects of kindGroup and
    // fetching a group by position. With this molecule's single group, a derivation makes two of
    // them.
    molecule.setHook([&](const refhost::hostCall_c& call) {
        if (std::string(call.op) == "objectsOfKind" && call.arg0 == kindGroup) ++groupQueries;
        if (std::string(call.op) == "groupAt") ++groupQueries;
    });
    EXPECT_STREQ(buildWriteOptions(molecule, "sucf chiralflagon").cStr(), "-SUCF -CHIRALFLAGON -NEWPS");
    EXPECT_EQ(groupQueries, 0);
    buildWriteOptions(molecule, "sucf");
    EXPECT_EQ(groupQueries, 2);
}

// Detection is a case-blind substring test: "xaddtavrelhx" still counts, while "Add TavrelH" fails
// because the blank splits the word. The check also works directly on prefixed text.
TEST(optionKeywords, hydrogenModeInAnyCase) {
    refhost::refMolecule_c molecule;
    for (const char* caller : {"AddTavrelH", "addtavrelh", "ADDTAVRELH", "key xaddtavrelhx"}) {
        EXPECT_TRUE(InChI_n::asksTavrelHydrogens(buildWriteOptions(molecule, caller))) << caller;
    }
    for (const char* caller : {"", "AddTavrel", "Add TavrelH"}) {
        EXPECT_FALSE(InChI_n::asksTavrelHydrogens(buildWriteOptions(molecule, caller))) << caller;
    }
    EXPECT_TRUE(InChI_n::asksTavrelHydrogens(string_c("-addTAVRELh")));
}

// The same substring rule applies to AUXNONE, so "AuxNoneX" counts and "AUX NONE" does not. An
// empty string_c never suppresses the AuxInfo line.
TEST(optionKeywords, auxNoneInAnyCase) {
    refhost::refMolecule_c molecule;
    for (const char* caller : {"AUXNONE", "auxnone", "AuxNone", "fixedh AuxNoneX"}) {
        EXPECT_TRUE(InChI_n::suppressesAuxInfo(buildWriteOptions(molecule, caller))) << caller;
    }
    EXPECT_FALSE(InChI_n::suppressesAuxInfo(buildWriteOptions(molecule, "AUX NONE")));
    EXPECT_TRUE(InChI_n::suppressesAuxInfo(string_c("-auxNone")));
    EXPECT_FALSE(InChI_n::suppressesAuxInfo(string_c()));
}

}  // namespace
