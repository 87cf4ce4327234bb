/*
 * Tests string_c: construction from null and from text, copying, in-place edits (trim, toUpper,
 * prefixWords, erase, append, assign), find, equals and detach, and behaviour when a heap
 * allocation fails. A string_c either has no storage, with a null text and textSize 0, or a buffer
 * whose textSize counts the terminator; expectText and expectNoStorage check these two states. The
 * table-driven edit cases mark the no-storage state with a one-byte marker text that runEditCases
 * turns into a null pointer. Allocation failures are injected with failHeapAllocationAt, and those
 * tests are skipped when heap replacement is not active.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "containers/string_c.h"
#include "failingHeap.h"

namespace {

using testSupport_n::failHeapAllocationAt;

// The text held, with textSize checked against it (terminator counted).
void expectText(const string_c& s, const std::string& expected) {
    // ASSERT returns from the helper on a null text, so the reads below never dereference null.
    ASSERT_NE(s.text, nullptr);
    EXPECT_EQ(std::string(s.text), expected);
    EXPECT_EQ(s.textSize, expected.size() + 1);
    EXPECT_EQ(s.length(), expected.size());
}

void expectNoStorage(const string_c& s) {
    EXPECT_EQ(s.text, nullptr);
    EXPECT_EQ(s.textSize, 0u);
    EXPECT_EQ(s.length(), 0u);
}

TEST(stringConstruction, nullGivesNoStorageAndEmptyTextGivesOneByte) {
    // The null pointer gives no storage like the default constructor, while "" gives a one-byte
    // buffer; equals still treats the two as the same text, and cStr reads "" for no storage.
    string_c none(nullptr), empty(""), deflt;
    expectNoStorage(none);
    expectNoStorage(deflt);
    expectText(empty, "");
    EXPECT_TRUE(none.equals(empty));
    EXPECT_TRUE(empty.equals(none));
    EXPECT_STREQ(none.cStr(), "");
}

TEST(stringConstruction, copyOwnsItsOwnBuffer) {
    string_c original("abc");
    string_c copy(original);
    expectText(copy, "abc");
    // The buffers are distinct: upper-casing the copy must leave the original's text unchanged.
    EXPECT_NE(copy.text, original.text);
    copy.toUpper();
    expectText(original, "abc");

    string_c none;
    string_c noneCopy(none);
    expectNoStorage(noneCopy);
}

struct editCase_c {
    const char* name;
    std::string input;  // a single "\x01" stands for a string_c without storage
    std::function<void(string_c&)> edit;
    std::string expected;  // "\x01" again for no storage
};

const std::string noStorage = "\x01";

void runEditCases(const std::vector<editCase_c>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker becomes a null pointer, so such a case starts from a string without storage.
        string_c s(c.input == noStorage ? nullptr : c.input.c_str());
        c.edit(s);
        if (c.expected == noStorage)
            expectNoStorage(s);
        else
            expectText(s, c.expected);
    }
}

TEST(stringEdit, trimRemovesCLocaleWhiteSpaceAtBothEndsOnly) {
    // Cases cover the six C-locale white-space characters, an inner blank, byte 0xA0 which is not
    // white space, and inputs that are empty or have no storage.
    runEditCases({
        {"all kinds of white space", " \t\r\n\v\f ", [](string_c& s) { s.trim(); }, ""},
        {"inner blank kept", "  ab c ", [](string_c& s) { s.trim(); }, "ab c"},
        {"0xA0 is not white space", "\xA0 x \xA0", [](string_c& s) { s.trim(); }, "\xA0 x \xA0"},
        {"nothing to trim", "abc", [](string_c& s) { s.trim(); }, "abc"},
        {"empty text", "", [](string_c& s) { s.trim(); }, ""},
        {"no storage", noStorage, [](string_c& s) { s.trim(); }, noStorage},
        {"trimLeft alone", " \ta b ", [](string_c& s) { s.trimLeft(); }, "a b "},
        {"trimRight alone", " a b\n\n", [](string_c& s) { s.trimRight(); }, " a b"},
    });
}

// The edit leaves the text where it was, changed to expected.
void expectEditedInPlace(const char* text, const std::function<void(string_c&)>& edit, const char* expected) {
    string_c s(text);
    const char* before = s.text;
    edit(s);
    EXPECT_EQ(s.text, before);
    expectText(s, expected);
}

// A text of white space only trims to an empty text that keeps its buffer, not to the no-storage
// state; trimRight then must keep its buffer too.
TEST(stringEdit, trimKeepsStorageAndTrimRightWorksInPlace) {
    string_c blanks(" \t\r\n ");
    blanks.trim();
    expectText(blanks, "");

    expectEditedInPlace("ab  ", [](string_c& s) { s.trimRight(); }, "ab");
}

TEST(stringEdit, toUpperChangesOnlyAsciiLettersInPlace) {
    // Only a to z change; the characters just outside both letter ranges ({, `, @) and bytes 0x80
    // and up stay as they are.
    expectEditedInPlace("az{`@AZ09 \xE0\xFF\x80", [](string_c& s) { s.toUpper(); }, "AZ{`@AZ09 \xE0\xFF\x80");
}

TEST(stringEdit, prefixWordsPutsTheCharacterBeforeEveryWord) {
    // A word is a run of characters other than blanks and tabs; the prefix goes before each run's
    // first character and the separators stay where they were.
    const auto slash = [](string_c& s) { s.prefixWords('/'); };
    runEditCases({
        {"blanks and a tab stay in place", "  a\tbc  d ", slash, "  /a\t/bc  /d "},
        {"a single letter", "x", slash, "/x"},
        {"a word at the very start", "SUCF NEWPS", slash, "/SUCF /NEWPS"},
        {"blanks only", "   ", slash, "   "},
        {"empty text", "", slash, ""},
        {"no storage", noStorage, slash, noStorage},
        {"bytes 0x80 and up are word characters", "\xA0", slash, "/\xA0"},
    });
}

TEST(stringEdit, eraseRemovesUpToNCharacters) {
    // erase(position, count) removes at most the characters after position, e.g. 1 of "abc" leaves
    // "a" whether count is 5 or 0xFFFFFFFF; at or past the length nothing changes.
    runEditCases({
        {"more than remain", "abc", [](string_c& s) { s.erase(1, 5); }, "a"},
        {"count that would wrap", "abc", [](string_c& s) { s.erase(1, 0xFFFFFFFFu); }, "a"},
        {"from the start", "abc", [](string_c& s) { s.erase(0, 1); }, "bc"},
        {"inside", "abcd", [](string_c& s) { s.erase(1, 2); }, "ad"},
        {"exactly to the end", "abcd", [](string_c& s) { s.erase(2, 2); }, "ab"},
        {"at the length", "abc", [](string_c& s) { s.erase(3, 1); }, "abc"},
        {"beyond the terminator", "abc", [](string_c& s) { s.erase(4, 1); }, "abc"},
        {"zero characters", "abc", [](string_c& s) { s.erase(1, 0); }, "abc"},
        {"no storage", noStorage, [](string_c& s) { s.erase(0, 3); }, noStorage},
    });
}

// At the length the text stays "abc" but lands in a new buffer, while past the terminator or with
// a count of 0 the buffer stays; erase returns the string, so the calls chain.
TEST(stringEdit, eraseMakesANewBufferExactlyWhenItApplies) {
    string_c atLength("abc");
    const char* before = atLength.text;
    atLength.erase(3, 1);
    EXPECT_NE(atLength.text, before);

    string_c outside("abc");
    before = outside.text;
    outside.erase(4, 1).erase(0, 0);
    EXPECT_EQ(outside.text, before);
}

TEST(stringEdit, appendAddsAtTheEnd) {
    // Appending "" or null leaves a string without storage as it is, while one character gives it
    // storage; appending the string to itself doubles it.
    runEditCases({
        {"empty text to no storage", noStorage, [](string_c& s) { s.append(""); }, noStorage},
        {"empty text to a text", "ab", [](string_c& s) { s.append(""); }, "ab"},
        {"null pointer", "ab", [](string_c& s) { s.append(nullptr); }, "ab"},
        {"one character to no storage", noStorage, [](string_c& s) { s.append("x"); }, "x"},
        {"to the empty text", "", [](string_c& s) { s.append("xy"); }, "xy"},
        {"to a text", "ab", [](string_c& s) { s.append("cd"); }, "abcd"},
        {"counted part of a text", "ab", [](string_c& s) { s.append("cdef", 2); }, "abcd"},
        {"another string_c", "ab", [](string_c& s) { s.append(string_c(" NEWPS")); }, "ab NEWPS"},
        {"itself", "ab", [](string_c& s) { s.append(s); }, "abab"},
        {"a string_c without storage", "ab", [](string_c& s) { s.append(string_c()); }, "ab"},
    });
}

TEST(stringEdit, assignReplacesTheText) {
    // Assigning from a string without storage, or from a null pointer, frees the buffer; the tail
    // case passes a source that overlaps the destination buffer.
    runEditCases({
        {"from no storage frees", "abc", [](string_c& s) { s.assign(string_c()); }, noStorage},
        {"null pointer frees", "abc", [](string_c& s) { s.assign(nullptr, 0); }, noStorage},
        {"from the empty text", "abc", [](string_c& s) { s.assign(string_c("")); }, ""},
        {"longer", "ab", [](string_c& s) { s.assign(string_c("wxyz")); }, "wxyz"},
        {"itself", "abc", [](string_c& s) { s.assign(s); }, "abc"},
        {"a tail of its own buffer", "abcdef", [](string_c& s) { s.assign(s.text + 2, 4); }, "cdef"},
        {"into no storage", noStorage, [](string_c& s) { s.assign("q", 1); }, "q"},
    });
}

// "xy" needs 3 bytes and fits within textSize 7 of "abcdef", so the buffer is reused; "xyz" then
// needs 4 against textSize 3 and gets a new buffer, although the first buffer had 7 bytes.
TEST(stringEdit, assignReusesTheBufferOnlyWithinTextSize) {
    string_c s("abcdef");
    const char* first = s.text;
    s.assign(string_c("xy"));
    EXPECT_EQ(s.text, first);
    expectText(s, "xy");
    s.assign(string_c("xyz"));
    EXPECT_NE(s.text, first) << "only textSize counts, not the buffer's real size";
    expectText(s, "xyz");
}

// One find call; expected is the match position, or the text length when nothing matches, 0 for a
// text without storage.
struct findCase_c {
    const char* name;
    const char* text;  // null: no storage
    const char* needle;
    uint32_t start;
    bool caseSensitive;
    uint32_t expected;
};

TEST(stringFind, reportsThePositionFromTheBeginningOrTheLength) {
    // E.g. "sucf" in "XXSUCF SUCF" from 3, case ignored, passes the match at 2 and gives 7; with
    // case regarded nothing matches, so the length 11 comes back.
    const findCase_c cases[] = {
        {"no storage", nullptr, "a", 0, true, 0},
        {"no storage, empty needle", nullptr, "", 0, false, 0},
        {"start at the length", "abc", "c", 3, true, 3},
        {"start beyond the length", "abc", "", 9, true, 3},
        {"empty needle found at start", "abc", "", 1, true, 1},
        {"needle without storage found at start", "abc", nullptr, 2, true, 2},
        {"found after start", "ABCABC", "BC", 2, true, 4},
        {"found at start", "ABCABC", "BC", 1, true, 1},
        {"not found", "ABCABC", "CA ", 0, true, 6},
        {"needle longer than the text", "AB", "ABC", 0, false, 2},
        {"lower-case needle, case ignored", "XXSUCF SUCF", "sucf", 3, false, 7},
        {"lower-case needle, case regarded", "XXSUCF SUCF", "sucf", 0, true, 11},
        {"mixed cases both sides", "a ChiralFlagOn", "CHIRALflagon", 0, false, 2},
        {"0xE0 is not the upper case of anything", "\xC0", "\xE0", 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null text or needle builds a string without storage, which is how these cases pass
        // no-storage inputs.
        const string_c text(c.text), needle(c.needle);
        EXPECT_EQ(text.find(needle, c.start, c.caseSensitive), c.expected);
        if (c.text) {
            EXPECT_STREQ(text.text, c.text) << "find must not change the text";
        }
    }
}

// Bytes must match exactly: case, a shorter prefix in either direction, and no storage against a
// one-byte text all compare unequal.
TEST(stringCompare, equalsComparesBytesAndTerminator) {
    EXPECT_TRUE(string_c("AUXNONE").equals(string_c("AUXNONE")));
    EXPECT_FALSE(string_c("AUXNONE").equals(string_c("auxnone")));
    EXPECT_FALSE(string_c("AUX").equals(string_c("AUXNONE")));
    EXPECT_FALSE(string_c("AUXNONE").equals(string_c("AUX")));
    EXPECT_FALSE(string_c("").equals(string_c("a")));
    EXPECT_FALSE(string_c().equals(string_c(" ")));
    EXPECT_TRUE(string_c().equals(string_c()));
}

// detach hands over the buffer, which the caller frees with delete[]; on a string without storage
// it returns a fresh one-byte "" buffer, and the string stays usable afterwards.
TEST(stringDetach, handsTheBufferOverAndLeavesNoStorage) {
    string_c s("/NEWPS");
    const char* buffer = s.text;
    char* taken = s.detach();
    EXPECT_EQ(taken, buffer);
    EXPECT_STREQ(taken, "/NEWPS");
    expectNoStorage(s);
    delete[] taken;

    char* fresh = s.detach();
    ASSERT_NE(fresh, nullptr);
    EXPECT_STREQ(fresh, "");
    expectNoStorage(s);
    s.append("reused");
    expectText(s, "reused");
    delete[] fresh;
}

// Every edit that allocates does so before it changes anything: a failed
// allocation leaves the very same buffer holding the very same text.
TEST(stringAllocationFailure, leavesThePreviousText) {
    // Without heap replacement the failure injection has no effect on operator new, so the test
    // cannot run.
    if (!testSupport_n::heapReplacementActive()) GTEST_SKIP() << "operator new belongs to the sanitizer";
    const std::pair<const char*, std::function<void(string_c&)>> edits[] = {
        {"assign longer", [](string_c& s) { s.assign("a much longer text", 18); }},
        {"append", [](string_c& s) { s.append("x"); }},
        {"append itself", [](string_c& s) { s.append(s); }},
        {"erase", [](string_c& s) { s.erase(1, 1); }},
        {"prefixWords", [](string_c& s) { s.prefixWords('/'); }},
        {"trimLeft", [](string_c& s) { s.trimLeft(); }},
        {"trim", [](string_c& s) { s.trim(); }},
    };
    // With the failure armed at 1 the edit's first allocation fails; each edit here allocates, so
    // it must throw and leave the same buffer with the same text.
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.first);
        string_c s(" ab cd ");
        const char* buffer = s.text;
        failHeapAllocationAt(1);
        EXPECT_THROW(edit.second(s), std::bad_alloc);
        failHeapAllocationAt(0);
        EXPECT_EQ(s.text, buffer);
        expectText(s, " ab cd ");
    }
}

// A case-blind find allocates at least twice, so failing the first or the second allocation must
// both throw, and neither string may change.
TEST(stringAllocationFailure, caseBlindFindAndDetachThrowWithoutHarm) {
    if (!testSupport_n::heapReplacementActive()) GTEST_SKIP() << "operator new belongs to the sanitizer";
    string_c text("ABC"), needle("b");
    failHeapAllocationAt(1);
    EXPECT_THROW(text.find(needle, 0, false), std::bad_alloc);
    failHeapAllocationAt(2);
    EXPECT_THROW(text.find(needle, 0, false), std::bad_alloc);
    failHeapAllocationAt(0);
    expectText(text, "ABC");
    expectText(needle, "b");

    // detach on a string without storage must allocate its empty buffer, so it throws too and
    // leaves the string without storage.
    string_c none;
    failHeapAllocationAt(1);
    EXPECT_THROW(none.detach(), std::bad_alloc);
    failHeapAllocationAt(0);
    expectNoStorage(none);
}

}  // namespace
