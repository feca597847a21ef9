#pragma once
// Pictures of a diagram, or of its selected part, at its screen zoom: files chosen by their
// extension (.wmf, .emf, .bmp, .jpg, .gif, in any case) and the clipboard copies.
#include "platform/wide_string.h"
#include "plano/export.h"

class GEDiagram;

// Errors are shown in boxes captioned with the session's caption text; nothing is left of a
// file that could not be written whole. Answers whether the file was written.
PLANO_API bool SaveDiagramPicture(GEDiagram& diagram, const WideString& fileName);

// The clipboard's kind of an enhanced metafile copy; the copy carries an image besides.
inline constexpr char kEmfMimeType[] = "application/x-veltra-emf";
