#pragma once
// One entry per reader of outside input: it hands the bytes to the reader the way a user's file
// or a peer's data reaches it, and reads back or writes again whatever came of it. The fuzz
// targets call them with generated inputs; the test programs replay the saved inputs through
// them. Everything costly is set up once per process and emptied cheaply after each input.
// Each entry answers 0, as libFuzzer expects.
#include <cstddef>
#include <cstdint>

namespace fuzzentry {

// The repository's XML: units, the metamodel, package export, data and type-identifier texts.
int FeedRepositoryXml(const uint8_t* data, size_t size);
// Exchange files added to and merged into a project that holds objects.
int FeedExchangeImport(const uint8_t* data, size_t size);
// The shell's settings file and project file.
int FeedTagTreeFiles(const uint8_t* data, size_t size);
// The editor's diagram text.
int FeedDiagramText(const uint8_t* data, size_t size);
// A diagram text read through the control, then the control's public operations on it, in any
// order a host may call them.
int FeedControlOperations(const uint8_t* data, size_t size);
// The editor's host block, loaded and pasted.
int FeedHostBlock(const uint8_t* data, size_t size);
// The editor's clipboard data, read for a paste.
int FeedClipboardData(const uint8_t* data, size_t size);
// Picture files of symbols and compartments, their size taken and a compartment laid out.
int FeedPictureFiles(const uint8_t* data, size_t size);
// The host's stored look and geometry texts.
int FeedStoredTexts(const uint8_t* data, size_t size);
// The link markup of compartment texts.
int FeedLinkMarkup(const uint8_t* data, size_t size);
// The transformations' regular-expression parse, its pattern and its text.
int FeedParsePatterns(const uint8_t* data, size_t size);
// Transformation scripts, executed into a project.
int FeedTransformationScript(const uint8_t* data, size_t size);
// Path expressions (KPath) and role paths, evaluated over a small class diagram.
int FeedKPathExpressions(const uint8_t* data, size_t size);
// Universal mappings of element and compartment types, carried out for new elements.
int FeedUniversalMappings(const uint8_t* data, size_t size);
// A project's data file whose D# forms the dialog engine shows.
int FeedDialogForms(const uint8_t* data, size_t size);
// The same, with the tables' rows and columns and the trees' nodes worked as the user does.
int FeedDialogContents(const uint8_t* data, size_t size);
// Tool definitions exported as a transformation script, imported into a project of the default tool.
int FeedToolDefinitionImport(const uint8_t* data, size_t size);

}  // namespace fuzzentry
