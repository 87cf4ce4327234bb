#include "converter/usage.h"

#include "converter/inchiAtomLimit.h"
#include "converter/layout2d.h"

namespace converter_n {

const std::string usageText =
    std::string(R"(Usage: tavr-inchi write [--options TEXT] [--key] [--tabbed] [--id-field NAME] [--jobs N] [--timeout SECONDS] [--failed FILE] [--shard K/N] [--module PATH] [FILE ...]
  or:  tavr-inchi read [--ignore-auxinfo] [--jobs N] [--timeout SECONDS] [--failed FILE] [--shard K/N] [--module PATH] [FILE ...]
  or:  tavr-inchi --help | --version

Converts MDL molfiles and SD files to InChI, and InChI text back to SD files,
through the InChI driver module, which it loads and calls as a host does.

write   Reads molfiles and SD files (V2000, and V3000 for more than 999 atoms)
        and prints, for each record, the InChI line and the AuxInfo line.
  --options TEXT  InChI option words for the driver, e.g. "SUCF FixedH" or
                  "-SNon /AUXNONE": a leading '-' or '/' is dropped, the
                  driver adds its own. Given more than once, the words are
                  joined. A word the InChI library does not recognise is told
                  once on standard error and has no effect. AUXNONE leaves out
                  the AuxInfo line.
  --key           Adds the "InChIKey=" line of each InChI.
  --tabbed        One line per record: the title, the InChI, the AuxInfo and
                  the InChIKey as present, separated by tabs.
  --id-field NAME Names each record by the first line of its SD data field
                  NAME (e.g. PUBCHEM_COMPOUND_CID): the first column of
                  --tabbed output holds it instead of the title (empty when a
                  record lacks the field), and messages give it (the title
                  when the record lacks it).

read    Reads InChI text, each "InChI=" line followed by its "AuxInfo=" line
        (write's output, plain or tabbed, or inchi_main's), takes each
        structure from its AuxInfo and writes an SD file (V2000, V3000 for
        more than 999 atoms or bonds): coordinates, charges, isotopes,
        radicals, bond orders, wedges, either double bonds, the chiral flag,
        and a valence where the AuxInfo fixes an atom's hydrogens, so that
        writing the SD file again gives the same InChI. The places write kept
        for its failed records (a tabbed row without an InChI, or empty lines
        as many as a record's) become SD records without atoms, so that
        records out equal records in.
        An InChI without AuxInfo is drawn from the identifier alone: the
        InChI library's structure, 2D coordinates from CoordgenLibs, wedges
        and double bonds placed so that its stereo comes back, the chiral
        flag for absolute stereo. Each drawing is written again with the
        options its layers name (FixedH for /f, RecMet for /r, SUCF or SRac
        for a non-standard InChI) and must give the InChI read: one that
        does not fails with the reason, and so does a structure of more
        than )" + std::to_string(maxLayoutAtoms) + R"( atoms, which the tool does not lay out.
  --ignore-auxinfo
                  Draws every structure from its InChI, as if no AuxInfo
                  followed it.

  --jobs N        Converts the records in N worker processes, by default as
                  many as there are processors this program may run on; 1
                  converts them in this process. The output, the messages and
                  the exit status are the same for every N. With workers, a
                  record whose conversion crashes the worker fails alone and
                  the run goes on with a fresh worker; in this process
                  (--jobs 1 without --timeout) such a crash ends the run.
  --timeout SECONDS
                  A record whose conversion takes longer fails ("took more
                  than SECONDS s"): its worker is killed and replaced. Needs
                  a worker process, so with --jobs 1 the records are converted
                  in one worker.
  --failed FILE   Writes every record that fails to FILE as it stood in the
                  input (the SD record; for read, its InChI and AuxInfo lines),
                  in input order, so that FILE can be converted again.
  --shard K/N     Converts only the records that start in the K-th (from 0)
                  of N equal byte ranges of the input files, taken one after
                  another as a single run of bytes: a file may be split
                  between shards, and a shard may take the end of one file
                  and the start of the next. The outputs of shards 0 to N-1,
                  joined in order, are the output of one run; record and line
                  numbers in messages are those of the whole file, and "no
                  records" or a file that cannot be read is told by one shard
                  only. Needs regular files by name: standard input is
                  refused, and so is a gzip file when N is above 1.
  --module PATH   The driver module to load; by default the one installed
                  with this program (lib/tavr-inchi/ of its prefix), or
                  ../lib/libtavrinchi.so from its directory in a build tree.
  FILE            Input files; none, or "-", reads standard input. An input
                  that starts with the gzip magic (.sdf.gz) is decompressed
                  as it is read.
  --version       Prints the version of this program and of the InChI
                  library it runs with.

A record that fails keeps its place in the output: empty lines (with
--tabbed, the title or ID and an empty field) from write, an SD record
without atoms from read. A message on standard error names the input, the
record number, the ID or title and the reason: for input that cannot be
parsed, the line and the field. Bytes that are not printable are shown as
\xHH. The driver refuses aromatic (type 4) and query bonds, query and pseudo
atoms (A, Q, *, L, R#, LP, ...), atoms with more than 20 neighbours and
structures of more atoms than the InChI library takes: at most )") +
    inchiAtomLimitsSummary() + R"(.
A structure without atoms has no InChI.

Records are read and written one at a time, in input order, and only a few
of them per worker are under way at once: memory does not grow with the input.
On a terminal, standard error shows the progress of runs longer than a second:
records done and failed, the share of the input read when its size is known,
and the rate.

Exit status: 0 when every record converted; 1 when some record failed
(crashed and overrunning records included) or an input held no records; 2 on
a usage error, an input that cannot be read, a driver module that cannot be
loaded, worker processes that cannot be started or keep ending outside any
record, or output that cannot be written.
)";

}  // namespace converter_n
