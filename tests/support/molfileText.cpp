/*
 * Builds V2000 molfile text in fixed columns from atom, bond and property rows.
 */
#include "molfileText.h"

#include <cstdio>

namespace molfileText_n {

std::string atomLine(const atomLine_c& a) {
    char coordinates[64], fields[64];
    std::snprintf(coordinates, sizeof coordinates, "%10.4f%10.4f%10.4f ", a.x, a.y, a.z);
    // The mass difference takes two columns, and the charge code and valence three each, with
    // zeros in the fields between them.
    std::snprintf(fields, sizeof fields, "%2d%3d  0  0  0%3d  0  0  0  0  0  0", a.massDifference, a.chargeCode,
                  a.valence);
    std::string symbol = a.symbol;
    // Symbols shorter than three characters are padded with spaces so that the fields after them
    // keep their columns.
    if (symbol.size() < 3) symbol.resize(3, ' ');
    return coordinates + symbol + fields;
}

std::string bondLine(const bondLine_c& b) {
    char line[32];
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d", b.first, b.second, b.type, b.stereo);
    return line;
}

std::string v2000(const std::vector<atomLine_c>& atoms, const std::vector<bondLine_c>& bonds,
                  const std::vector<std::string>& properties, bool chiral, const std::string& title,
                  const std::string& programLine) {
    char counts[64];
    // Example: two atoms, one bond and chiral give "  2  1  0  0  1  0  0  0  0  0999 V2000".
    std::snprintf(counts, sizeof counts, "%3zu%3zu  0  0%3d  0  0  0  0  0999 V2000", atoms.size(), bonds.size(),
                  chiral ? 1 : 0);
    // The third header line is left empty.
    std::string text = title + "\n" + programLine + "\n\n" + counts + "\n";
    for (const atomLine_c& a : atoms)
        text += atomLine(a) + "\n";
    for (const bondLine_c& b : bonds)
        text += bondLine(b) + "\n";
    for (const std::string& p : properties)
        text += p + "\n";
    return text + "M  END\n";
}

}  // namespace molfileText_n
