/*
 * Builds benchmark molecules: makeShape lays out a chain, ring or brick-wall grid as x and y
 * coordinates and bond index pairs. hostMolecule makes a host molecule of carbons with single
 * bonds from such a graph. parsedShape_c makes the InChI input records a read's structure builder
 * takes, with each bond listed on both of its atoms.
 */
#include "bench/shapes.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "driver/inchiLibrary.h"

namespace bench_n {

namespace {

constexpr double bondLength = 1.5;

void chain(shapeGraph_c& graph) {
    for (uint32_t i = 0; i < graph.atoms; ++i) {
        // A zigzag: x advances 1.305 per atom and y alternates between 0 and 0.75, so atom 3 sits
        // at (3.915, 0.75).
        graph.x.push_back(i * bondLength * 0.87);
        graph.y.push_back((i % 2) * bondLength * 0.5);
        if (i > 0) graph.bonds.emplace_back(i - 1, i);
    }
}

void ring(shapeGraph_c& graph) {
    // The circumference equals the atom count times the bond length, so neighbours sit about one
    // bond length apart; 12 atoms give a radius of about 2.86.
    const double radius = graph.atoms * bondLength / (2 * M_PI);
    for (uint32_t i = 0; i < graph.atoms; ++i) {
        const double angle = 2 * M_PI * i / graph.atoms;
        graph.x.push_back(radius * std::cos(angle));
        graph.y.push_back(radius * std::sin(angle));
        if (i > 0) graph.bonds.emplace_back(i - 1, i);
    }
    // Two atoms already share bond 0-1, so the closing bond is added only for three or more atoms.
    if (graph.atoms > 2) graph.bonds.emplace_back(0, graph.atoms - 1);
}

// Rows of a square-ish brick wall: every atom bonds to its right neighbour,
// and every other atom to the one below, which closes six-membered rings.
void grid(shapeGraph_c& graph) {
    // The nearest square: 100 atoms give 10 columns, and 1000 give 32, which fill 31 full rows
    // plus 8 atoms of a 32nd.
    const uint32_t width = static_cast<uint32_t>(std::ceil(std::sqrt(double(graph.atoms))));
    for (uint32_t i = 0; i < graph.atoms; ++i) {
        const uint32_t row = i / width, column = i % width;
        graph.x.push_back(column * bondLength * 0.87);
        graph.y.push_back(row * bondLength * 1.5 + ((row + column) % 2) * bondLength * 0.5);
        if (column + 1 < width && i + 1 < graph.atoms) graph.bonds.emplace_back(i, i + 1);
        // Only atoms with row + column even bond downward, so each atom gains at most one vertical
        // bond and has at most three bonds.
        if ((row + column) % 2 == 0 && i + width < graph.atoms) graph.bonds.emplace_back(i, i + width);
    }
}

}  // namespace

const char* shapeName(shape_e shape) {
    switch (shape) {
    case shape_e::chain: return "chain";
    case shape_e::ring: return "ring";
    case shape_e::grid: return "grid";
    }
    return "?";
}

shapeGraph_c makeShape(shape_e shape, uint32_t atoms) {
    shapeGraph_c graph;
    graph.atoms = atoms;
    switch (shape) {
    case shape_e::chain: chain(graph); break;
    case shape_e::ring: ring(graph); break;
    case shape_e::grid: grid(graph); break;
    }
    return graph;
}

std::unique_ptr<refhost::refMolecule_c> hostMolecule(const shapeGraph_c& graph) {
    auto molecule = std::make_unique<refhost::refMolecule_c>();
    for (uint32_t i = 0; i < graph.atoms; ++i) {
        molecule->atom(molecule->newAtom("C"))->place(graph.x[i], graph.y[i], 0.0);
    }
    for (const auto& bond : graph.bonds) molecule->newBond(bond.first, bond.second, 1);
    return molecule;
}

parsedShape_c::parsedShape_c(const shapeGraph_c& graph) : records_(graph.atoms) {
    if (graph.atoms > InChI_n::maxInputAtoms) throw std::invalid_argument("more atoms than an input record counts");
    for (uint32_t i = 0; i < graph.atoms; ++i) {
        inchi_Atom& record = records_[i];
        std::memset(&record, 0, sizeof record);
        std::strcpy(record.elname, "C");
        record.x = graph.x[i];
        record.y = graph.y[i];
        // -1 in num_iso_H[0] asks the InChI library to add implicit hydrogens itself.
        record.num_iso_H[0] = -1;
    }
    // num_bonds starts at 0 from the memset above and indexes the next free neighbour slot.
    auto list = [this](uint32_t from, uint32_t to) {
        inchi_Atom& record = records_[from];
        record.neighbor[record.num_bonds] = static_cast<AT_NUM>(to);
        record.bond_type[record.num_bonds] = INCHI_BOND_TYPE_SINGLE;
        ++record.num_bonds;
    };
    for (const auto& bond : graph.bonds) {
        list(bond.first, bond.second);
        list(bond.second, bond.first);
    }
    // input_ points into records_ and data_ points at input_, so both refer to this object's own
    // storage.
    std::memset(&input_, 0, sizeof input_);
    input_.atom = records_.data();
    input_.num_atoms = static_cast<AT_NUM>(graph.atoms);
    std::memset(&data_, 0, sizeof data_);
    data_.pInp = &input_;
}

}  // namespace bench_n
