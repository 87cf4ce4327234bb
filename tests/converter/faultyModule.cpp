// A module that brings its process down on chosen molecules: one with a
// uranium atom ends it with SIGSEGV, one with a plutonium atom never returns,
// one with a neptunium atom exits, one with an americium atom throws, and
// one with a xenon atom closes every descriptor past the standard ones, so
// that a worker cannot answer its batch: it ends outside any record's work.
// Every other molecule gets a fixed InChI.
// It stands for a driver or library fault on one hard structure.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "driver/entries.h"
#include "host/molecule_c.h"
#include "host/streams.h"

namespace {

// The reference host numbers a file's atoms from a small index up.
constexpr uint32_t indicesLookedAt = 256;

bool hasAtom(molecule_c* molecule, const char* symbol) {
    for (uint32_t index = 0; index < indicesLookedAt; ++index) {
        atom_c* atom = molecule->atomAt(index);
        if (atom && std::strcmp(atom->symbol(), symbol) == 0)
            return true;
    }
    return false;
}

// Tells the test which process reached the krypton record, and waits for it.
// The pause FIFO stays open until the test lets the process go on (or kills
// it), as a process slow to close it after its line might: a test that took
// the writer's close for the end of the line would then fail every time.
void pauseForTest() {
    const char* pause = std::getenv("TAVR_TEST_PAUSE");
    const char* resume = std::getenv("TAVR_TEST_RESUME");
    if (!pause || !resume)
        return;
    FILE* told = std::fopen(pause, "w");
    if (told) {
        std::fprintf(told, "%d\n", int(getpid()));
        std::fflush(told);
    }
    if (FILE* waited = std::fopen(resume, "r")) {
        char line[64];
        (void)std::fgets(line, sizeof line, waited);
        std::fclose(waited);
    }
    if (told)
        std::fclose(told);
}

}  // namespace

TAVR_EXPORT int TavrPreWrite(attributes_c*, molecule_c*, void*) { return 1; }
TAVR_EXPORT int TavrRead(molecule_c*, inStream_c*, attributes_c*, const char*, void*) { return 0; }
TAVR_EXPORT int TavrWrite(molecule_c* molecule, outStream_c* out, const char*, void*) {
    if (hasAtom(molecule, "U")) {
        // The default action, whatever handler a sanitizer has put in its place.
        signal(SIGSEGV, SIG_DFL);
        raise(SIGSEGV);
    }
    if (hasAtom(molecule, "Pu"))
        for (;;)
            pause();
    if (hasAtom(molecule, "Np"))
        _exit(7);
    if (hasAtom(molecule, "Am"))
        throw std::runtime_error("americium");
    if (hasAtom(molecule, "Kr"))
        pauseForTest();
    if (hasAtom(molecule, "Xe"))
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    out->write("InChI=1S/fake\nAuxInfo=1/fake");
    return 1;
}
