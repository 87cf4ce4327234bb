// The V3000 connection table: "M  V30 " lines, continued by a trailing '-',
// holding blank-separated items; atoms and bonds carry their properties as
// KEY=value items, and bonds name atoms by their index item.

#include <map>
#include <string>
#include <vector>

#include "converter/molfile/bondPairs.h"
#include "converter/molfile/molfile.h"
#include "converter/molfile/v3000Parser.h"

namespace molfile_n {

namespace {

// Every physical V3000 line, continuations included, must begin with this prefix; nextV30 strips
// it before joining the lines.
constexpr std::string_view v30Prefix = "M  V30 ";

// One logical V3000 line: its items and the file line it started on.
struct v30Line_c {
    // The items of the joined text, with quote marks removed and brackets kept.
    std::vector<std::string> items;
    // Stays 0 until nextV30 sets it from the first physical line, so errors for a continued line
    // name the line where it began.
    size_t line = 0;

    // An empty second matches any second item, so is("BEGIN") is true for "BEGIN ATOM" as well as
    // for a lone "BEGIN".
    bool is(std::string_view first, std::string_view second = {}) const {
        return !items.empty() && items[0] == first && (second.empty() || (items.size() > 1 && items[1] == second));
    }
};

// Items are separated by blanks; a double-quoted item ("" inside is one quote)
// and a parenthesised or bracketed list count as one item each.
std::vector<std::string> splitItems(std::string_view text, size_t line) {
    std::vector<std::string> items;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string item;
        // Counts open '(' and '[' together, so a blank inside a list does not end the item; the
        // bracket kinds are not matched, so "(a]" closes.
        int depth = 0;
        bool quoted = false;
        for (; i < text.size(); ++i) {
            char c = text[i];
            if (quoted) {
                // A doubled quote inside quotes yields one quote: "a""b" gives a"b.
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    item += c;
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    item += c;
                }
                continue;
            }
            // Quote marks are dropped at any depth and in mid-item, so ab"c d"e is the single item
            // abc de, and (1 "x y") becomes (1 x y).
            if (depth == 0 && (c == ' ' || c == '\t'))
                break;
            if (c == '"') {
                quoted = true;
                continue;
            }
            // Brackets stay in the item; a stray closer at depth 0 is kept as text and leaves
            // depth at 0.
            if (c == '(' || c == '[')
                ++depth;
            else if ((c == ')' || c == ']') && depth > 0)
                --depth;
            item += c;
        }
        if (quoted)
            throw molfileError_c(line, "V3000 item", "a quoted text is not closed");
        if (depth != 0)
            throw molfileError_c(line, "V3000 item", "a list is not closed");
        // A bare "" gives an empty item, which parseAtom rejects as an atom type.
        items.push_back(std::move(item));
    }
    return items;
}

// Joins physical lines while each one ends in '-', then splits the whole text, so a quote or a
// list may run across a continuation; expected is passed to lines.next and named in errors.
v30Line_c nextV30(molfileLines_c& lines, const std::string& expected) {
    std::string text;
    v30Line_c result;
    for (;;) {
        std::string_view part = lines.next(expected);
        if (!result.line)
            result.line = lines.line();
        if (part.substr(0, v30Prefix.size()) != v30Prefix)
            throw molfileError_c(lines.line(), expected, "not an \"M  V30 \" line");
        part.remove_prefix(v30Prefix.size());
        // A continued line goes on with the next line's text exactly as it
        // stands, blanks included; only blanks after the '-' are dropped.
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
            part.remove_suffix(1);
        // An empty remainder also ends the logical line.
        if (part.empty() || part.back() != '-') {
            text += part;
            break;
        }
        // Blanks before the '-' are kept: "1 C 0.0 -" followed by "0.0 0 0" joins to "1 C 0.0 0.0
        // 0 0".
        part.remove_suffix(1);
        text += part;
    }
    result.items = splitItems(text, result.line);
    return result;
}

// KEY=value items after the positional ones.
std::map<std::string, std::string> keyedItems(const v30Line_c& v30, size_t from, const std::string& what) {
    std::map<std::string, std::string> keyed;
    for (size_t i = from; i < v30.items.size(); ++i) {
        // Splits at the first '=', so a value may itself hold '='; a repeated key keeps its last
        // value, so CHG=1 CHG=2 gives 2.
        size_t eq = v30.items[i].find('=');
        if (eq == std::string::npos)
            throw molfileError_c(v30.line, what, "'" + v30.items[i] + "' is not KEY=value");
        keyed[v30.items[i].substr(0, eq)] = v30.items[i].substr(eq + 1);
    }
    return keyed;
}

// Reads one connection table into s_ through parse. The block and item readers share the atom
// index map, the announced counts and the COUNTS line number.
class v3000Table_c {
public:
    v3000Table_c(molfileLines_c& lines, molStructure_c& structure) : lines_(lines), s_(structure) {}

    void parse() {
        expect(nextV30(lines_, "M  V30 BEGIN CTAB"), "BEGIN", "CTAB");
        v30Line_c counts = nextV30(lines_, "M  V30 COUNTS");
        expect(counts, "COUNTS");
        // Needs COUNTS plus five values; only the first two and the fifth are read.
        if (counts.items.size() < 6)
            throw molfileError_c(counts.line, "COUNTS", "five counts expected");
        // Capped at 1 << 30, so the int counts convert to size_t for comparison without going
        // negative.
        atomCount_ = parseIntIn(counts.items[1], 0, 1 << 30, counts.line, "COUNTS atom count");
        bondCount_ = parseIntIn(counts.items[2], 0, 1 << 30, counts.line, "COUNTS bond count");
        s_.chiral = parseIntIn(counts.items[5], 0, 1, counts.line, "COUNTS chiral flag") == 1;
        // Kept so that count errors found later can point back at the COUNTS line.
        countsLine_ = counts.line;

        // Blocks may come in any order and may repeat: a second ATOM block appends its atoms and
        // counts them against the same total. Other BEGIN blocks are skipped to their END, and any
        // other line, a lone BEGIN included, is ignored. A BOND block that comes before the ATOM
        // block fails, because no atom index is known yet.
        for (;;) {
            v30Line_c v30 = nextV30(lines_, "M  V30 END CTAB");
            if (v30.is("END", "CTAB"))
                break;
            if (v30.is("BEGIN", "ATOM"))
                block("ATOM", "atom", atomCount_, s_.atoms, [this](const v30Line_c& atom) { parseAtom(atom); });
            else if (v30.is("BEGIN", "BOND"))
                block("BOND", "bond", bondCount_, s_.bonds, [this](const v30Line_c& bond) { parseBond(bond); });
            else if (v30.is("BEGIN") && v30.items.size() > 1)
                skipBlock(v30.items[1]);
        }
        // Counts are checked only after the whole table is read, so a block that falls short fails
        // here, with the COUNTS line's number.
        expectAnnounced("atom", atomCount_, s_.atoms);
        expectAnnounced("bond", bondCount_, s_.bonds);
        // Lines between END CTAB and M  END are read and dropped; only the first six characters
        // are compared, so "M  END" with anything after it still ends the table.
        for (;;) {
            std::string_view text = lines_.next("M  END");
            if (text.substr(0, 6) == "M  END")
                return;
        }
    }

private:
    // The error names the words wanted, such as "BEGIN CTAB".
    static void expect(const v30Line_c& v30, std::string_view first, std::string_view second = {}) {
        if (!v30.is(first, second))
            throw molfileError_c(v30.line, std::string(first) + (second.empty() ? "" : " ") + std::string(second),
                                 "expected here");
    }

    // The lines of an ATOM or BOND block up to its END line, each handed to
    // parseItem; one more than the COUNTS line announced is an error there.
    template <class items_t, class parse_t>
    void block(const std::string& name, const std::string& noun, int announced, const items_t& items,
               parse_t parseItem) {
        for (;;) {
            v30Line_c v30 = nextV30(lines_, "M  V30 END " + name);
            // Only an END that names this same block closes it.
            if (v30.is("END", name))
                return;
            // Checked before the line is parsed: with 2 atoms announced, a third atom line fails
            // here even if it is malformed. items grows as parseItem stores each entry.
            if (items.size() >= size_t(announced))
                throw molfileError_c(v30.line, "COUNTS " + noun + " count",
                                     std::to_string(announced) + " " + noun + "s announced on line " +
                                         std::to_string(countsLine_) + ", but this is one more");
            parseItem(v30);
        }
    }

    // After the blocks: as many atoms or bonds as the COUNTS line announced.
    template <class items_t>
    void expectAnnounced(const std::string& noun, int announced, const items_t& items) const {
        if (items.size() != size_t(announced))
            throw molfileError_c(countsLine_, "COUNTS " + noun + " count",
                                 std::to_string(announced) + " " + noun + "s announced, " +
                                     std::to_string(items.size()) + " given");
    }

    // Takes the line by value because a NOT list is merged in place.
    void parseAtom(v30Line_c v30) {
        // "NOT [list]" is one type item; "NOT" before anything but a list is
        // a symbol of its own.
        if (v30.items.size() > 2 && v30.items[1] == "NOT" && v30.items[2].compare(0, 1, "[") == 0) {
            v30.items[1] += " " + v30.items[2];
            v30.items.erase(v30.items.begin() + 2);
        }
        if (v30.items.size() < 6)
            throw molfileError_c(v30.line, "V3000 atom", "index, type, x, y, z and map expected");
        int id = parseInt(v30.items[0], v30.line, "V3000 atom index");
        // Maps the file's index to the atom's position in s_.atoms; indices need not start at 1 or
        // come in order, but each may appear only once.
        if (!atomIds_.emplace(id, s_.atoms.size()).second)
            throw molfileError_c(v30.line, "V3000 atom index", std::to_string(id) + " is used twice");
        molAtom_c atom;
        atom.line = v30.line;
        atom.symbol = v30.items[1];
        if (atom.symbol.empty())
            throw molfileError_c(v30.line, "V3000 atom type", "missing");
        if (!isSymbolText(atom.symbol))
            throw molfileError_c(v30.line, "V3000 atom type", "holds a NUL byte");
        // List atoms, bracketed or NOT, count as pseudo atoms whatever they contain.
        bool list = atom.symbol.front() == '[' || atom.symbol.compare(0, 4, "NOT ") == 0;
        atom.pseudo = list || isPseudoSymbol(atom.symbol);
        atom.x = parseDouble(v30.items[2], v30.line, "V3000 atom x coordinate");
        atom.y = parseDouble(v30.items[3], v30.line, "V3000 atom y coordinate");
        atom.z = parseDouble(v30.items[4], v30.line, "V3000 atom z coordinate");
        // The map number must be an integer but is not stored.
        parseInt(v30.items[5], v30.line, "V3000 atom map number");
        // Keys come from a std::map, so they are handled in sorted order. Unknown keys are
        // ignored, and RGROUPS makes the atom pseudo whatever its symbol.
        for (const auto& [key, value] : keyedItems(v30, 6, "V3000 atom property")) {
            if (key == "CHG")
                atom.charge = parseIntIn(value, atomBlockChargeMin, atomBlockChargeMax, v30.line, "V3000 atom CHG");
            else if (key == "RAD")
                atom.radical = parseIntIn(value, 0, 3, v30.line, "V3000 atom RAD");
            else if (key == "MASS")
                atom.isotope = parseIntIn(value, 0, 999, v30.line, "V3000 atom MASS");
            else if (key == "VAL")
                atom.valence = valenceOf(parseIntIn(value, -1, atomByteFieldMax, v30.line, "V3000 atom VAL"));
            else if (key == "RGROUPS")
                atom.pseudo = true;
        }
        s_.atoms.push_back(std::move(atom));
    }

    // V3000 writes a valence of zero as -1, and 0 for none stated.
    static int valenceOf(int value) { return value == -1 ? 0 : value == 0 ? valenceUnset : value; }

    // Resolves a bond's atom item through atomIds_, so it finds only atoms already read.
    size_t atomById(const std::string& item, size_t line, const std::string& field) const {
        int id = parseInt(item, line, field);
        auto found = atomIds_.find(id);
        if (found == atomIds_.end())
            throw molfileError_c(line, field, "no atom has the index " + std::to_string(id));
        return found->second;
    }

    void parseBond(const v30Line_c& v30) {
        if (v30.items.size() < 4)
            throw molfileError_c(v30.line, "V3000 bond", "index, type and two atoms expected");
        // The bond index is checked as an integer only; it is not stored and need not be unique.
        parseInt(v30.items[0], v30.line, "V3000 bond index");
        molBond_c bond;
        bond.type = parseIntIn(v30.items[1], 1, 10, v30.line, "V3000 bond type");
        bond.first = atomById(v30.items[2], v30.line, "V3000 bond first atom");
        bond.second = atomById(v30.items[3], v30.line, "V3000 bond second atom");
        if (bond.first == bond.second)
            throw molfileError_c(v30.line, "V3000 bond second atom", "the bond joins an atom to itself");
        // Only CFG is read, though every other item must still be KEY=value.
        for (const auto& [key, value] : keyedItems(v30, 4, "V3000 bond property")) {
            if (key != "CFG")
                continue;
            // On single bonds CFG 1, 2 and 3 map to host codes 1, 4 and 6, the reverse of the
            // writer's bondConfiguration; CFG=3 on a double bond gives 0.
            int cfg = parseIntIn(value, 0, 3, v30.line, "V3000 bond CFG");
            // CFG 1 up, 2 either, 3 down; on a double bond only 2 (either) has a meaning.
            if (bond.type == 2)
                bond.stereo = cfg == 2 ? 3 : 0;
            else
                bond.stereo = cfg == 1 ? 1 : cfg == 2 ? 4 : cfg == 3 ? 6 : 0;
        }
        // The bond goes to pairs_ with its line before it is stored, so if add throws, s_.bonds
        // never receives it.
        pairs_.add(bond, v30.line);
        s_.bonds.push_back(bond);
    }

    // Skips an unhandled block up to the first END with its name; a nested block of the same name
    // is not counted. Skipped lines are still split, so an unclosed quote in them fails.
    void skipBlock(const std::string& name) {
        for (;;) {
            v30Line_c v30 = nextV30(lines_, "M  V30 END " + name);
            if (v30.is("END", name))
                return;
        }
    }

    molfileLines_c& lines_;
    molStructure_c& s_;
    int atomCount_ = 0;
    int bondCount_ = 0;
    bondPairs_c pairs_;
    size_t countsLine_ = 0;
    // Maps a file atom index to its position in s_.atoms; parseAtom fills it and atomById reads
    // it.
    std::map<int, size_t> atomIds_;
};

}  // namespace

// Uses a fresh table on each call, so atom indices from an earlier table are never seen.
void parseV3000(molfileLines_c& lines, molStructure_c& structure) { v3000Table_c(lines, structure).parse(); }

}  // namespace molfile_n
