/*
 * Builds the whole --help text by joining fixed prose with parts made from the option table. The
 * three command usage lines come from commandUsage with each command's bit, and each help
 * section's option paragraphs come from optionParagraphs, so a new table entry appears in the
 * right places with no edit here. Limits quoted in the prose are also formatted in from code:
 * maxLayoutAtoms, InChI_n::maxInchiNeighbours and inchiAtomLimitsSummary(). This keeps the text in
 * step with those values. The prose itself is hand-wrapped in raw strings and does not follow
 * helpWidth.
 */
#include "converter/usage.h"

#include "converter/inchiAtomLimit.h"
#include "converter/layout2d.h"
#include "converter/toolOptions.h"
#include "driver/inchiLibrary.h"

namespace converter_n {

// The text runs in this order: usage lines, then write's description and its options, then read's
// description and its options. Next come key's description, the shared options, the hand-indented
// FILE entry, help and version, and finally the notes on failures, limits, signals and exit
// status. Each generated block ends in a newline, and the raw string after it opens with another,
// which leaves one blank line before each command name. The FILE entry follows the shared options
// with no blank line, so it reads as one more entry of that list. Its continuation lines start at
// column 18 to line up with the generated paragraphs.
std::string usageText() {
    return "Usage: " + commandUsage("write", forWrite) + "\n  or:  " + commandUsage("read", forRead) +
           "\n  or:  " + commandUsage("key", forKey) + "\n  or:  tavr-inchi --help | --version\n\n" +
           R"(Converts MDL molfiles and SD files to InChI, and InChI text back to SD files,
through the InChI driver module, which it loads and calls as a host does;
computes InChIKeys of InChIs.

write   Reads molfiles and SD files (V2000, and V3000 for more than 999 atoms)
        and prints, for each record, the InChI line and the AuxInfo line.
)" +
           optionParagraphs(helpSection_e::write) + R"(
read    Reads InChI text, each "InChI=" line followed by its "AuxInfo=" line
        (write's output, plain or tabbed, or inchi_main's), takes each
        structure from its AuxInfo and writes an SD file (V2000, V3000 for
        more than 999 atoms or bonds): coordinates, charges, isotopes,
        radicals, bond orders, wedges, either double bonds, the chiral flag,
        and a valence where the AuxInfo fixes an atom's hydrogens, so that
        writing the SD file again gives the same InChI. The atoms come in
        the order of the molecule the AuxInfo was written from, and each
        record's title is the line before its InChI (inchi_main's
        "Structure: N" line too) or a tabbed row's first field (write's
        title or ID). A record whose InChI line does not fit the structure
        of its AuxInfo fails, both sides named: the InChI the driver
        computes for the structure must have the InChI line's formula and
        connection table (/c) in its main layer, and the line must pass the
        InChI library's check (see key). The places write kept for its
        failed records (a tabbed row without an InChI, or empty lines as
        many as a record's) become SD records without atoms, so that records
        out equal records in.
        An InChI without AuxInfo is drawn from the identifier alone: the
        InChI library's structure, 2D coordinates from CoordgenLibs, wedges
        and double bonds placed so that its stereo comes back, the chiral
        flag for absolute stereo. Each drawing is written again with the
        options its layers name (FixedH for /f, RecMet for /r, SUCF or SRac
        for a non-standard InChI) and must give the InChI read: one that
        does not fails with the reason, and so does a structure of more
        than )" + std::to_string(maxLayoutAtoms) + R"( atoms, which the tool does not lay out.
)" + optionParagraphs(helpSection_e::read) + R"(
key     Reads one InChI a line (a list, or write's output with --options
        AUXNONE, where an AuxInfo line would be a line without an InChI)
        and prints its "InChIKey=" line, computed by the InChI library;
        every input line, an empty one too, gives one output line, empty
        for a line that fails. A line with tabs is a row whose InChI is its
        first field that starts with "InChI=" (write's tabbed output, or an
        ID and an InChI); its first field names it in messages. A line fails
        when it holds no InChI, when the InChI library's check finds no
        "InChI=" prefix, no valid version or an invalid layout (it checks
        the form of the layers, not that they make a structure:
        "InChI=1S/garbage" passes), or when the library computes no key.
        --tabbed (above) adds the key to each row.

)" +
           optionParagraphs(helpSection_e::shared) + R"(  FILE            Input files; none, or "-", reads standard input. An input
                  that starts with the gzip magic (.sdf.gz) is decompressed
                  as it is read. A file that changes while it is read (its
                  size or modification time) is an input error, exit 2,
                  naming the record where reading stopped. A record over
                  64 MiB fails and keeps its place.
)" + optionParagraphs(helpSection_e::general) + R"(
A record that fails keeps its place in the output: empty lines (with
--tabbed, the title or ID and an empty field) from write, an SD record
without atoms from read, an empty line (with --tabbed, the row and an empty
field) from key. A message on standard error names the input, the
record number, the ID or title and the reason: for input that cannot be
parsed, the line and the field; where the InChI library refused the
structure, its own error text and code. Bytes that are not printable are
shown as \xHH. Aromatic (type 4) bonds are made single and double by the
InChI library's valence rule before the driver sees them ("Cannot process
aromatic bonds" where no such form exists). The driver refuses query bonds,
query and pseudo atoms (A, Q, *, L, R#, LP, ...), atoms with more than )" +
           std::to_string(InChI_n::maxInchiNeighbours) + R"( neighbours and
structures of more atoms than the InChI library takes: at most )" +
           inchiAtomLimitsSummary() + R"(.
A structure without atoms has no InChI.

Records are read and written one at a time, in input order, and only a few
of them per worker are under way at once: memory does not grow with the input.
On a terminal, standard error shows the progress of runs longer than a second:
records done and failed, the share of the input read when its size is known,
and the rate. Every run ends with a summary line on standard error, in place
of the progress line: records read, converted and failed, with --log those the
library warned of, and the time taken.

No output (standard output when it is a file, -o FILE and FILE.partial,
--failed FILE) may be an input named on the command line (any of them,
whatever the shard), the driver module or another output: such a run is
refused before anything is written.

SIGTERM or SIGINT stops a run between two records: the output and the
--failed FILE both end after the same record and are flushed, and a message
names the input and the record they stop after.

Exit status: 0 when every record converted; 1 when some record failed
(crashed and overrunning records included) or an input held no records; 2 on
a usage error, an input that cannot be read, a driver module that cannot be
loaded, worker processes that cannot be started or keep ending outside any
record, or output that cannot be written; 128 + the signal when SIGTERM (143)
or SIGINT (130) stopped the run.
)";
}

}  // namespace converter_n
