#include "write/writeOptions.h"

#include <cstddef>

#include "containers/bitSetCursor_c.h"
#include "containers/bitSet_c.h"
#include "containers/cLocaleBytes.h"
#include "host/molecule_c.h"

namespace InChI_n {

namespace {

// " WORD": one of the driver's words as it joins the upper-cased option
// text, added in a single growth of the text.
template <std::size_t size>
void appendWord(string_c& text, const char (&word)[size]) {
    char joined[size + 1];
    joined[0] = ' ';
    for (std::size_t i = 0; i < size; ++i) joined[i + 1] = upperCaseByte(word[i]);
    text.append(joined, size);
}

}  // namespace

string_c chiralFlagOption(molecule_c& molecule) {
    bool set = false;
    bool cleared = false;
    bitSet_c groups;
    molecule.objectsOfKind(groups, kindGroup);
    if (groups.byteCount != 0) {
        bitSetCursor_c cursor;
        cursor.start(groups);
        while (cursor.next()) {
            group_c* group = molecule.groupAt(cursor.current);
            // A group the host cannot show us cannot vouch for the chiral
            // flag, so it clears it like any unknown type does.
            const int32_t typeCode = group ? group->typeCode() : -1;
            if (typeCode == groupChiralFlag) {
                set = true;
            } else if (!keepsChiralFlag(typeCode)) {
                cleared = true;
            }
        }
    }
    string_c flag;
    if (set && !cleared) {
        appendWord(flag, chiralFlagOnWord);
    } else {
        appendWord(flag, chiralFlagOffWord);
    }
    return flag;
}

string_c buildWriteOptions(molecule_c& molecule, const char* callerOptions) {
    string_c options(callerOptions);
    options.trim().toUpper();
    appendWord(options, newPsWord);
    if (derivesChiralFlag(options.cStr())) options.append(chiralFlagOption(molecule));
    options.prefixWords(optionPrefix);
    return options;
}

}  // namespace InChI_n
