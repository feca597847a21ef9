/*
 * Turns a message number into its fixed English text, for boxes, dialog titles and file filters.
 * The table is constant and sorted by number, and MessageText finds an entry in it by binary
 * search, so a new message has to go in at its numeric place. The texts are raw formats: each %s
 * is still there when a text is handed out, and filling it is up to the caller. The type
 * identifier generator, for instance, takes its save dialog's title from 12927 and the filter from
 * 12926.
 */
#include "repository/message_table.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. Placeholders carry no position of their own and are filled from left to
// right, so rewording a text must keep their number and order: in 13037 the first %s is the object
// type and the second the count of subtypes. No text has more than three, which is also what
// FormatMessage takes. The dialog filters are different: they are pairs of description and pattern
// separated by "|", and a lost bar would shift all pairs after it.
struct NumberedText {
  int32_t number;
  // Points to a string literal, which lives as long as the program, so rows own nothing and need
  // no cleaning up.
  const char16_t* text;
};

// Ascending by number.
constexpr NumberedText kMessages[] = {
    {12102, u"true"},
    {12103, u"false"},
    {12104, u"yes"},
    {12105, u"no"},
    {12807, u"Error: project corrupted."},
    {12906, u"Import Data from XML File"},
    {12912, u"XML files (*.xml)|*.xml|XSL files (*.xsl)|*.xsl|All files (*.*)|*.*"},
    {12913, u"TXT files (*.txt)|*.txt|All files (*.*)|*.*"},
    {12915, u"Export Data As XML File"},
    {12917, u"Import into Metamodel from XML File"},
    {12918, u"Export from Metamodel As XML File"},
    {12926, u"C/C++ header files (*.h)|*.h|All files (*.*)|*.*"},
    {12927, u"Generate Type Identifier Unit"},
    {13003, u"Recursion level exceeded %s. Result may be incomplete."},
    {13004, u"Object list size exceeded %s. Result may be incomplete."},
    {13011, u"Folder not empty:\r\n %s\r\n Clear it, or select another one."},
    {13012, u"Can't export to \"%s\"."},
    {13019, u"Import impossible. Error in data file:\r\n %s."},
    {13022, u"Import failed. See %s or more related error messages in LOG file."},
    {13028, u"Database defect: Missing %s (id=%s) referenced."},
    {13029, u"Warning! Object identifier interval expended.\r\n Stop working and obtain a new interval from %s."},
    {13030, u"Warning! Object identifier interval expended, %s identifiers remain.\r\n Obtain a new interval from %s."},
    {13033, u"Possibly inappropriate links between object type \"%s\" and \"%s\":\r\n %s."},
    {13037, u"Can't delete object type \"%s\".\r\n Delete %s subtypes first."},
    {13038, u"Can't delete object type \"%s\".\r\n Delete %s link types first."},
    {13039, u"Can't delete object type \"%s\".\r\n Delete %s instances first."},
    {13042, u"Can't delete link type \"%s\".\r\n It may be used in %s object instances."},
    {13043, u"Can't delete property type \"%s\".\r\n It is used in object type \"%s\"."},
    {13046, u"Can't delete %s because of link \"%s\" to %s."},
    {13047, u"\"%s\": can't add a new value \"%s\".\r\n Remove the previous value \"%s\" first."},
    {13048, u"Duplicate object identifier %s.\r\n Correct your interval, or contact %s"},
    {13049, u"Can't add link \"%s %s %s\" (cardinality violation - side 1)."},
    {13050, u"Can't add link \"%s %s %s\" (cardinality violation - side 2)."},
    {13051, u"%s: Link \"%s\" to a possibly non-existing %s. If problems occur, verify link."},
    {13054, u"Can't create extension loop for object type \"%s\"."},
    {13056, u"Error in data file:\r\n \"%s\"\r\n Data unusable. Close project."},
    {13064, u"Outdated export file format. Import impossible. Connect to project and re-export before importing."},
    {13068, u"Can't delete package \"%s\".\r\n It contains property type \"%s\"."},
    {13069, u"Can't delete package \"%s\".\r\n It contains object type \"%s\"."},
    {13070, u"Can't delete package \"%s\".\r\n It contains link type \"%s\"."},
    {13071, u"Can't delete package \"%s\".\r\n It contains package \"%s\"."},
    {13072, u"Can't delete \"%s\".\r\n It is located in a read-only package."},
    {13073, u"Package structure may be inappropriate:\r\n \"%s\" and \"%s\"."},
    {13074, u"Outdated or inappropriate %s file."},
    {13075, u"Data unusable. Export impossible."},
    {13076, u"Warning! Metamodel not saved. It contains errors."},
    {13080, u"Warning! Nothing to merge."},
    {13083, u"Can't detach property type \"%s\" from object type \"%s\".\r\n Object \"%s\" possesses this value."},
    {13084, u"%s: Mandatory property \"%s\" is missing."},
    {13086, u"Enter \"%s\" instead of \"%s\"."},
    {13087, u"You have a Y2K incompatible short date format on your computer."},
    {13090, u"Metamodel import successful: %s entities imported."},
    {13097, u"Warning! Conflicts detected. LOG file contains details."},
    {13098, u"Can't delete object type \"%s\".\r\n It is used in property type \"%s\"."},
    {13099, u"Can't delete link type \"%s\".\r\n It is used in property type \"%s\"."},
    {13100, u"Project modified. Do you want to save the modified data?"},
    {13103, u"Warning! %s invalid objects detected. LOG file contains details."},
    {13104, u"Project not empty. Remove all objects?"},
    {13105, u"Can't import from \"%s\"."},
    {13106, u"No conflicts detected: %s objects to add, %s objects to modify, %s objects to delete."},
    {13107, u"Warning! %s conflicts detected. LOG file contains details."},
    {13108, u"Warning! %s invalid objects detected. LOG file contains details. Start merging?"},
    {13109, u"Warning! %s conflicts detected. LOG file contains details. Start merging?"},
    {13110, u"Import successful."},
    {13113, u"No conflicts detected."},
    {13115, u"Duplicate package skipped: \"%s\"."},
    {13116, u"Duplicate property type skipped: \"%s\"."},
    {13117, u"Duplicate object type skipped: \"%s\"."},
    {13126, u"%s: \"%s\" is not a valid %s."},
    {13131, u"Warning! Import failed. Project may be unusable.\r\n See %s or more earlier error messages in this file."},
    {13133, u"Empty data file: %s."},
    {13134, u"(%s) Warning! Project may be damaged. Import data may not correspond to metamodel:\r\n %s"},
    {13135, u"(%s) Warning! Project may be damaged. Unexpected end of import text."},
    {13136, u"Warning! Invalid objects detected. LOG file contains details."},
    {13141, u"Can't add link \"%s %s %s\". It already exists."},
};

}  // namespace

// An unknown number gives an empty text and no error. As no row has an empty text, a caller can
// take an empty result to mean that the number is not in the table. The result is a WideString of
// the caller's own, which can be changed without touching the table.
WideString MessageText(int32_t number) {
  // Finds the first row whose number is not below the one asked for, in about seven comparisons. A
  // row out of order could be missed although it is present, and of two rows with the same number
  // only the first would be found.
  const auto found = std::lower_bound(std::begin(kMessages), std::end(kMessages), number,
                                      [](const NumberedText& entry, int32_t n) { return entry.number < n; });
  // The search stops at the next higher row when the number is absent, so the number has to be
  // compared again: 12914 stops at 12915 and gives an empty text. A number above the last row,
  // such as 13200, stops at the end, where there is no row to read; that is why the end is tested
  // first.
  return found != std::end(kMessages) && found->number == number ? WideString(found->text) : WideString();
}
