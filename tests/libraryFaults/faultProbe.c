/* The InChI library's own faults that the driver guards against, each called
 * straight on the library with the guard out of the way: one case per run,
 * named on the command line, so that scripts/library-faults.sh can run each
 * under valgrind and tell, per library generation, which faults remain.
 * Prints what the library answered; a fault shows as a memcheck error, a
 * crash, or an answer that is wrong for the input (noted beside each case). */
#define _POSIX_C_SOURCE 200809L
#include <inchi_api.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The AuxInfo parser on a text; prints its code, the atom count and, for
 * each atom, its element and bond count. */
static void parse(const char *text) {
    char *copy = strdup(text);
    inchi_Input input;
    InchiInpData data;
    memset(&input, 0, sizeof input);
    memset(&data, 0, sizeof data);
    data.pInp = &input;
    int code = Get_inchi_Input_FromAuxInfo(copy, 0, 0, &data);
    printf("parse code %d, %d atoms:", code, input.num_atoms);
    for (int i = 0; i < input.num_atoms && i < 40; ++i) {
        printf(" %.6s/%d", input.atom[i].elname, input.atom[i].num_bonds);
        for (int j = 0; j < input.atom[i].num_bonds && j < MAXVAL; ++j)
            if (input.atom[i].neighbor[j] < 0 || input.atom[i].neighbor[j] >= input.num_atoms)
                printf("(neighbour %d)", input.atom[i].neighbor[j]);
    }
    printf("\n");
    Free_inchi_Input(&input);
    free(copy);
}

/* GetINCHI on one atom (and n chlorines bonded to it); prints code and InChI. */
static void identify(const char *element, int charge, int mass, int h, int h1, int h2, int h3, int chlorines) {
    inchi_Atom atoms[1 + MAXVAL];
    memset(atoms, 0, sizeof atoms);
    strcpy(atoms[0].elname, element);
    atoms[0].charge = (S_CHAR)charge;
    atoms[0].isotopic_mass = (AT_NUM)mass;
    atoms[0].num_iso_H[0] = (S_CHAR)h;
    atoms[0].num_iso_H[1] = (S_CHAR)h1;
    atoms[0].num_iso_H[2] = (S_CHAR)h2;
    atoms[0].num_iso_H[3] = (S_CHAR)h3;
    for (int i = 1; i <= chlorines; ++i) {
        strcpy(atoms[i].elname, "Cl");
        atoms[i].x = i;
        atoms[i].num_iso_H[0] = 0;
        atoms[0].neighbor[atoms[0].num_bonds] = (AT_NUM)i;
        atoms[0].bond_type[atoms[0].num_bonds++] = INCHI_BOND_TYPE_SINGLE;
    }
    inchi_Input input;
    inchi_Output output;
    memset(&input, 0, sizeof input);
    memset(&output, 0, sizeof output);
    input.atom = atoms;
    input.num_atoms = (AT_NUM)(1 + chlorines);
    input.szOptions = (char *)"";
    int code = GetINCHI(&input, &output);
    printf("GetINCHI code %d: %s\n", code, output.szInChI ? output.szInChI : "(none)");
    FreeINCHI(&output);
}

/* n carbons with the bond layer given. */
static const char *carbons(int n, const char *bonds) {
    static char text[4096];
    int at = snprintf(text, sizeof text, "AuxInfo=1/0/rA:%dn", n);
    for (int i = 0; i < n; ++i) at += snprintf(text + at, sizeof text - at, "C");
    at += snprintf(text + at, sizeof text - at, "/rB:%s/rC:", bonds);
    for (int i = 0; i < n; ++i) at += snprintf(text + at, sizeof text - at, "%d,0,0;", i);
    return text;
}

int main(int argc, char **argv) {
    const char *name = argc > 1 ? argv[1] : "";
    char bonds[1024] = "";
    if (!strcmp(name, "list")) {
        puts("bondNumberAboveIntMax bondToAtomZero moreThanMaxvalBonds overlongCoordinate severalRecords "
             "crowdedAtom crowdedCarbon negativeIsotopicHydrogens implicitHydrogensBelowMinusOne protonIsotope25 protonIsotope44 protonIsotope300");
        return 0;
    }
    if (!strcmp(name, "bondNumberAboveIntMax")) {
        /* expected: a refusal */
        parse(carbons(3, "s1;s2999999999;"));
    } else if (!strcmp(name, "bondToAtomZero")) {
        /* expected: a refusal; a neighbour -1 or a memcheck error is the fault */
        parse(carbons(2, "s0;"));
    } else if (!strcmp(name, "moreThanMaxvalBonds")) {
        /* 22 atoms, 21 bonds at atom 1; expected: a refusal, not a success with
         * the atom's other fields overwritten */
        for (int i = 0; i < MAXVAL + 1; ++i) strcat(bonds, "s1;");
        parse(carbons(MAXVAL + 2, bonds));
    } else if (!strcmp(name, "overlongCoordinate")) {
        /* a 60-character x at the last atom; expected: no memcheck error */
        parse("AuxInfo=1/0/N:1,2/rA:2nCC/rB:s1;/rC:0,0,0;1.0000000000000000000000000000000000000000000000000000000000,0,0;");
    } else if (!strcmp(name, "severalRecords")) {
        /* two ethanes; expected: 2 atoms, the first record alone */
        parse("AuxInfo=1/0/N:1,2/rA:2nCC/rB:s1;/rC:0,0,0;1,0,0;\nAuxInfo=1/0/N:1,2/rA:2nCC/rB:s1;/rC:5,0,0;6,0,0;");
    } else if (!strcmp(name, "crowdedAtom")) {
        /* sodium with 44 hydrogens; expected: an answer, not an abort */
        identify("Na", 0, 0, 44, 0, 0, 0, 0);
    } else if (!strcmp(name, "crowdedCarbon")) {
        /* carbon with 88 hydrogens */
        identify("C", 0, 0, 88, 0, 0, 0, 0);
    } else if (!strcmp(name, "negativeIsotopicHydrogens")) {
        /* hydrogen with 5 implicit hydrogens and -1 protium; expected: an
         * error, not a success made of uninitialised memory */
        identify("H", 0, 0, 5, -1, 0, 0, 0);
    } else if (!strcmp(name, "implicitHydrogensBelowMinusOne")) {
        /* carbon with 3 1H, 3 2H and -2 other implicit hydrogens; expected:
         * an error, not InChI=1S/CH4/h1H4/i1D3H3 */
        identify("C", 0, 0, -2, 3, 3, 0, 0);
    } else if (!strcmp(name, "protonIsotope25")) {
        /* a bare proton of mass 25; expected: an error, not a success */
        identify("H", 1, 25, 0, 0, 0, 0, 0);
    } else if (!strcmp(name, "protonIsotope300")) {
        identify("H", 1, 300, 0, 0, 0, 0, 0);
    } else if (!strcmp(name, "protonIsotope44")) {
        identify("H", 1, 44, 0, 0, 0, 0, 0);
    } else {
        fprintf(stderr, "unknown case '%s'; 'list' names them\n", name);
        return 2;
    }
    return 0;
}
