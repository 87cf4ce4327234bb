/*
 * Gives meaning to a command-line word of the reference executable by trying three groups in turn:
 * the words that carry a value after a prefix, the word Key, and the refused words with their
 * advice. Every comparison ignores case, and a word that matches none of them yields nothing.
 * equivalentOption then turns a matched word back into this tool's option as the user would type
 * it.
 */
#include "converter/referenceWords.h"

#include <strings.h>

#include <cstring>

namespace converter_n {

namespace {

struct valueWord_c {
    const char* prefix;  // with its ':'
    referenceUse_e use;
};

// Each prefix is matched only against the start of the word, so what follows it becomes the value;
// "START:" alone gives an empty value.
const valueWord_c valueWords[] = {
    {"START:", referenceUse_e::firstRecord},
    {"END:", referenceUse_e::lastRecord},
    {"RECORD:", referenceUse_e::onlyRecord},
    {"SDF:", referenceUse_e::idField},
};

struct refusedWord_c {
    const char* word;
    const char* advice;
};

// Advice strings shared by several refused words, so that related words give the same answer.
const char* const readInstead = "tavr-inchi read turns InChI text with its AuxInfo into an SD file";
const char* const severalFiles =
    "name several input files: tavr-inchi converts them all in one run, its output on standard output and its "
    "messages on standard error";
const char* const noHashes = "hash extensions of the InChIKey are not made; --key adds the standard InChIKey";

// Unlike the prefixes, each of these words must match the whole word, so "AMIOutStd" never matches
// "AMI".
const refusedWord_c refusedWords[] = {
    {"STDIO", "name no input file, or -, to read standard input; the output goes to standard output"},
    {"InpAux", readInstead},
    {"OutputSDF", readInstead},
    {"InChI2Struct", readInstead},
    {"InChI2InChI", "tavr-inchi read, then write, takes InChI text through a structure again"},
    {"SdfAtomsDT", "read writes hydrogen isotopes as H with their mass"},
    {"AMI", severalFiles},
    {"AMIOutStd", severalFiles},
    {"AMILogStd", severalFiles},
    {"AMIPrbNone", "--failed FILE saves the records that fail"},
    {"Tabbed", "use --tabbed"},
    {"NoLabels", "the output holds no labels; --tabbed puts each record's title or ID in a first column"},
    {"NoInChI", "--tabbed puts the InChI in a column of its own, for cut(1) to leave out"},
    {"OutErrInChI", "a failed record keeps its place in the output; --failed FILE saves it as it stood"},
    {"NoWarnings", "the library's warnings are not told on standard error"},
    {"MergeHash", noHashes},
    {"XHash1", noHashes},
    {"XHash2", noHashes},
};

}  // namespace

// The value is used as the user wrote it, so START:10 gives "--records 10-", END:10 gives
// "--records -10" and RECORD:10 gives "--records 10". A refused word gives an empty string.
std::string equivalentOption(const referenceWord_c& word) {
    switch (word.use) {
    case referenceUse_e::firstRecord:
        return "--records " + word.value + "-";
    case referenceUse_e::lastRecord:
        return "--records -" + word.value;
    case referenceUse_e::onlyRecord:
        return "--records " + word.value;
    case referenceUse_e::key:
        return "--key";
    case referenceUse_e::idField:
        return "--id-field " + word.value;
    case referenceUse_e::refused:
        break;
    }
    return "";
}

std::optional<referenceWord_c> referenceWord(const std::string& word) {
    for (const valueWord_c& known : valueWords) {
        // For example, "start:5" is six characters long and its first six match "START:" without
        // regard to case, so the value is "5".
        const size_t length = std::strlen(known.prefix);
        if (word.size() >= length && strncasecmp(word.c_str(), known.prefix, length) == 0)
            return referenceWord_c{known.use, word.substr(length), ""};
    }
    // Key is compared whole, so "Keys" falls through to the refused words and, failing those, to
    // nothing.
    if (strcasecmp(word.c_str(), "Key") == 0)
        return referenceWord_c{referenceUse_e::key, "", ""};
    for (const refusedWord_c& known : refusedWords)
        if (strcasecmp(word.c_str(), known.word) == 0)
            return referenceWord_c{referenceUse_e::refused, "", known.advice};
    return std::nullopt;
}

}  // namespace converter_n
