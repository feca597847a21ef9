#pragma once
// A diagram as keyword text, in a file or a string. The session's save and load workers;
// the control's methods reach them through the session.
#include <memory>
#include <string_view>

#include "platform/wide_string.h"
#include "plano/export.h"

class GEDiagram;
class GEDiagramOwner;

enum class TextLoadResult {
  NoText = 0,   // nothing to read: the file could not be read
  Read = 1,
  Stopped = 2,  // an error stopped the reading; what was read before stays
};

// Writes the diagram; with a file name into the file (8-bit when the text allows, else UTF-16
// with its mark), else into `text`. False when the file could not be written.
PLANO_API bool SaveContents(GEDiagram& diagram, WideString& text, const WideString& fileName);
// Reads into an empty diagram from the file when a name is given, else from `text`.
PLANO_API TextLoadResult LoadContentsInt(GEDiagram& diagram, std::u16string_view text, const WideString& fileName);
// Links what the text gave as references, converts the fonts of old texts and lays out.
PLANO_API void FinishLoad(GEDiagram& diagram);

// The saving workers mark the diagram as written by this version and drop unused fonts first.
PLANO_API bool SaveDiagramToText(GEDiagram& diagram, WideString& text);
// An empty file name asks for one in a file dialog; cancelling it saves nothing (false).
PLANO_API bool SaveDiagramFile(GEDiagram& diagram, const WideString& fileName);
// A new registered diagram of the owner, as far as it could be read; `result` tells how far.
PLANO_API std::unique_ptr<GEDiagram> LoadDiagramFromText(GEDiagramOwner& owner, std::u16string_view text,
                                                        TextLoadResult* result = nullptr);
// An empty file name asks for one in a file dialog; cancelling it gives no diagram.
PLANO_API std::unique_ptr<GEDiagram> LoadDiagramFile(GEDiagramOwner& owner, const WideString& fileName,
                                                    TextLoadResult* result = nullptr);
