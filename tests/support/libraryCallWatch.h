#pragma once
// Get_inchi_Input_FromAuxInfo, GetINCHI, Free_inchi_Input and FreeINCHI
// defined in the test executable. Each counts its call, notes whether the
// calling thread holds the stand-in core library's lock, and forwards to the
// InChI library's own definition, the next one in lookup order; the parse and
// GetINCHI also keep what the driver handed them. GetINCHI's answer can be
// scripted instead, and the parse's code replaced, so that a test can hand the
// driver every answer the library may give. A driver module loaded with dlopen calls
// them too when the executable exports its symbols (ENABLE_EXPORTS); the
// driver's parts linked into the executable always do.

#include <inchi_api.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace libraryWatch_n {

struct libraryCalls_c {
    long parses = 0;       // Get_inchi_Input_FromAuxInfo
    long identifiers = 0;  // GetINCHI
    long inputFrees = 0;   // Free_inchi_Input, but not the library's own within a parse
    long outputFrees = 0;  // FreeINCHI
    // Most conversion calls (parses and GetINCHI together) in progress at once.
    long mostConversionsAtOnce = 0;
    // Conversion calls entered while the calling thread held no lock.
    long conversionsUnlocked = 0;
    // Free_inchi_Input and FreeINCHI calls made while the calling thread held
    // the lock.
    long freesLocked = 0;
    // Texts of scripted GetINCHI answers not yet given back through FreeINCHI.
    long scriptedTextsLive = 0;
    // The library's answer to the latest GetINCHI call.
    int lastIdentifierCode = 0;
};

libraryCalls_c libraryCalls();
void resetLibraryCalls();

// Runs after every real parse, on its return code and record; its result is
// what the parse answers. Set it only while no parse is running.
using parseTamper_t = std::function<int(int code, InchiInpData& data)>;
void setParseTamper(parseTamper_t tamper);

// GetINCHI's answer instead of the library's: the code, and copies of the
// texts in szInChI and szAuxInfo (an absent text leaves the field null;
// szMessage and szLog stay null). The copies are the watch's own, and its
// FreeINCHI frees them. Set it only while no GetINCHI runs; nullopt gives the
// library back its say.
struct identifierAnswer_c {
    int code = 0;
    std::optional<std::string> inchi;
    std::optional<std::string> auxInfo;
};
void scriptIdentifierAnswer(std::optional<identifierAnswer_c> answer);

// The text handed to the latest parse.
std::string lastParsedText();

// The input of the latest GetINCHI call: its atom records and option text.
std::vector<inchi_Atom> lastIdentifierAtoms();
std::string lastIdentifierOptions();

}  // namespace libraryWatch_n
