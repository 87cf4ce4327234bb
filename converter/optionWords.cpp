/*
 * Sorts option words into those the driver or the InChI library knows and those it does not, and
 * joins user-written words for the driver. Words are split at whitespace and stripped of any
 * leading '-' and '/'. Whether the library knows a word is found by running a one-atom conversion
 * with that word and searching the library's log and message for a complaint about an unknown
 * option, so each such check is a full library call.
 */
#include "converter/optionWords.h"

#include <inchi_api.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "containers/cLocaleBytes.h"
#include "write/driverOptionWords.h"

namespace converter_n {

namespace {

// Words the driver itself reads, or adds to what it hands the library, are
// the driver's, whatever the library makes of them.
bool isDriverWord(const std::string& word) { return InChI_n::isDriverOptionWord(word.c_str()); }

// The search ignores case and looks for three phrasings; a null text holds no complaint.
bool tellsOfUnknownOption(const char* text) {
    if (!text)
        return false;
    return containsAnyCase(text, "UNRECOGNIZED OPTION") || containsAnyCase(text, "UNRECOGNISED OPTION") ||
           containsAnyCase(text, "UNKNOWN OPTION");
}

// Asks the library to convert methane with the word alone and reads what it
// says of its options. The output structures are freed by the library.
bool libraryRecognises(const std::string& word) {
    inchi_Atom atom;
    std::memset(&atom, 0, sizeof atom);
    std::strcpy(atom.elname, "C");
    // In the InChI API a -1 here asks for implicit hydrogens, so the lone carbon is converted as
    // methane.
    atom.num_iso_H[0] = -1;
    std::string options = "-" + word;
    inchi_Input input;
    std::memset(&input, 0, sizeof input);
    input.atom = &atom;
    input.num_atoms = 1;
    input.szOptions = &options[0];
    inchi_Output output;
    std::memset(&output, 0, sizeof output);
    // The return code is ignored: only a complaint in the texts counts, so a word that makes the
    // conversion fail some other way still counts as recognised.
    GetINCHI(&input, &output);
    const bool unknown = tellsOfUnknownOption(output.szLog) || tellsOfUnknownOption(output.szMessage);
    FreeINCHI(&output);
    return !unknown;
}

}  // namespace

std::vector<std::string> bareOptionWords(const std::vector<std::string>& texts) {
    std::vector<std::string> bare;
    for (const std::string& text : texts) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            // Strips every leading '-' and '/': "--/SNon" gives "SNon", and a word made only of
            // dashes or slashes is dropped.
            word.erase(0, word.find_first_not_of("-/"));
            if (!word.empty())
                bare.push_back(word);
        }
    }
    return bare;
}

std::string joinedOptionWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

std::string driverOptions(const std::vector<std::string>& texts) { return joinedOptionWords(bareOptionWords(texts)); }

bool isInchiOptionWord(const std::string& word) {
    // The min guards against npos: for "--" the bare word is empty, so the result is false.
    const std::string bare = word.substr(std::min(word.size(), word.find_first_not_of("-/")));
    return !bare.empty() && bare.find_first_of(" \t/.") == std::string::npos &&
           (isDriverWord(bare) || libraryRecognises(bare));
}

std::vector<std::string> unrecognisedWords(const std::string& options) {
    std::vector<std::string> unknown;
    std::istringstream words(options);
    std::string word;
    while (words >> word) {
        // Duplicates match regardless of case and the first spelling is kept; words are taken as
        // they stand, and libraryRecognises puts one more '-' before each.
        auto sameWord = [&](const std::string& other) { return equalsAnyCase(other.c_str(), word.c_str()); };
        const bool told = std::any_of(unknown.begin(), unknown.end(), sameWord);
        if (told || isDriverWord(word))
            continue;
        if (!libraryRecognises(word))
            unknown.push_back(word);
    }
    return unknown;
}

}  // namespace converter_n
