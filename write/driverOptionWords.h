#pragma once
// The option words the driver reads itself or adds to the text it hands the
// InChI library, and what each decides. A word counts wherever it occurs in
// the option text, in any letter case: a substring test, not a word match,
// which is how callers have always switched these modes. The converter asks
// these same rules to know what a write will put out.

#include "containers/cLocaleBytes.h"

namespace InChI_n {

// Derive the chiral flag from the molecule's groups, unless the caller set it.
constexpr char sucfWord[] = "SUCF";
// The chiral flag, as the caller sets it or the driver derives it.
constexpr char chiralFlagOnWord[] = "ChiralFlagOn";
constexpr char chiralFlagOffWord[] = "ChiralFlagOff";
// Hydrogens of the atom table from the host's own counts.
constexpr char addTavrelHWord[] = "AddTavrelH";
// No AuxInfo line after the InChI.
constexpr char auxNoneWord[] = "AUXNONE";
// Added to every write's options for the library.
constexpr char newPsWord[] = "NEWPS";

constexpr const char* driverOptionWords[] = {sucfWord, chiralFlagOnWord, chiralFlagOffWord,
                                             addTavrelHWord,           auxNoneWord,      newPsWord};

// Whether word, without any prefix, is one of the driver's, in any case.
constexpr bool isDriverOptionWord(const char* word) {
    for (const char* known : driverOptionWords)
        if (equalsAnyCase(word, known)) return true;
    return false;
}

// Whether the chiral flag is derived from the molecule: SUCF without the
// caller's own ChiralFlagOn or ChiralFlagOff.
constexpr bool derivesChiralFlag(const char* options) {
    return containsAnyCase(options, sucfWord) && !containsAnyCase(options, chiralFlagOnWord) &&
           !containsAnyCase(options, chiralFlagOffWord);
}

// Hydrogen mode of the atom table.
constexpr bool asksTavrelHydrogens(const char* options) { return containsAnyCase(options, addTavrelHWord); }

// Whether the AuxInfo line is left out. The driver's own additions to the
// caller's text never hold the word, so the caller's text decides as well as
// the final one.
constexpr bool suppressesAuxInfo(const char* options) { return containsAnyCase(options, auxNoneWord); }

}  // namespace InChI_n
