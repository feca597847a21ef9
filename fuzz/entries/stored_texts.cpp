// The host's stored texts: the input (its bytes taken as 8-bit characters) is read as each
// look and geometry text the repository keeps for an element, and each record read is written
// out again; the bytes are also read as the block the control saves.
#include <cstring>

#include "default_answers.h"
#include "reader_entries.h"
#include "storage/saved_block.h"
#include "storage/stored_texts.h"
#include "storage/text_reader.h"

namespace {

void ReadLooks(const WideString& text) {
  hostblock::ShapeRecord shape;
  hostblock::PictureRecord picture;
  host::ReadSymbolStyle(text, shape, picture);
  host::SymbolStyleText(shape, picture);
  hostblock::LineRecord line;
  host::ReadLineStyle(text, line);
  host::LineStyleText(line);
  hostblock::CompartmentRecord compartment;
  host::ReadCompartmentStyle(text, compartment);
  host::CompartmentStyleText(compartment);
}

void ReadGeometries(const WideString& text) {
  hostblock::SymbolRecord symbol;
  host::StoredTextReader reader(text);
  host::ReadGeometry(reader, symbol);
  hostblock::BoxRecord box;
  host::ReadBoxLocation(text, box);
  host::BoxLocationText(box);
  hostblock::PinRecord pin;
  host::ReadPinLocation(text, pin);
  host::PinLocationText(pin);
  host::BendPointsText(host::ReadBendPoints(text));
  host::ReadBendPointsLess(text, GPoint{7, -7});
}

void ReadSavedBlock(const uint8_t* data, size_t size) {
  auto block = platform::MemoryBlock::allocate(size);
  if (size > 0) std::memcpy(block->data(), data, size);
  host::ReadSavedBlock(std::move(block));
}

}  // namespace

namespace fuzzentry {

int FeedStoredTexts(const uint8_t* data, size_t size) {
  const DefaultAnswers answers;
  const WideString text(data, data + size);
  ReadLooks(text);
  ReadGeometries(text);
  ReadSavedBlock(data, size);
  return 0;
}

}  // namespace fuzzentry
