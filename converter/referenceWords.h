#pragma once
// The reference executable's command-line words. Its users put them among the
// InChI option words (-START:10, -Key, -SDF:ID), where the InChI library
// does not take them: those that have an option of this tool mean that
// option, the others are refused with the option that does their work here.

#include <optional>
#include <string>

namespace converter_n {

enum class referenceUse_e {
    firstRecord,  // START:n, --records n-
    lastRecord,   // END:n, --records -n
    onlyRecord,   // RECORD:n, --records n
    key,          // Key, --key
    idField,      // SDF:NAME, --id-field NAME
    refused,      // no meaning here: advice says what to use instead
};

struct referenceWord_c {
    referenceUse_e use;
    std::string value;   // what follows the ':' of START:, END:, RECORD: and SDF:
    std::string advice;  // for a refused word
};

// The option of this tool that a word other than a refused one stands for,
// as a user writes it: "--records 10-", "--key", "--id-field ID".
std::string equivalentOption(const referenceWord_c& word);

// The word's meaning when it is one of the reference executable's own
// (matched without regard to case, as the executable matches them).
std::optional<referenceWord_c> referenceWord(const std::string& word);

}  // namespace converter_n
