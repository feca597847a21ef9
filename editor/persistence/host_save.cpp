// The diagram as records of the save layout.
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "plano/host_records.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"

using namespace hostblock;

namespace {

// The record keeps the first six values in a byte each, so each is cut to its low eight bits; the
// two colours keep all 32.
ShapeRecord RecordOf(const GEShape& shape) {
  int32_t dash = 0, brk = 0, bkg = 0, line = 0;
  shape.GetDashBreak(dash, brk);
  shape.GetColors(bkg, line);
  return {uint8_t(shape.GetShapeCode()), uint8_t(shape.GetShapeStyle()), uint8_t(shape.GetLineWidth()), uint8_t(dash),
          uint8_t(brk), uint8_t(shape.GetAdornment()), bkg, line};
}

FontRecord RecordOf(const GEFont& font) {
  return {font.CharSet, font.Pitch, font.Height, font.Style, int32_t(font.Color), font.GetFaceName()};
}

PictureRecord PictureOf(const GEGraphicalObject& object) {
  return {object.Picture, object.PicStyle, object.PicPosition, object.PicWidth, object.PicHeight};
}

// Fills the text too, although the Save layout does not write it, and leaves the key alone, which
// that layout does not write either.
CompartmentRecord RecordOf(const GECompartment& c, GEDiagram& diagram) {
  CompartmentRecord r;
  r.name = c.GetName();
  r.alignment = uint8_t(c.GetAlignment());
  r.adjustment = c.GetAdjustment();
  r.shape = RecordOf(c.GetShape());
  r.width = c.Width, r.height = c.Height, r.x = c.X, r.y = c.Y;
  r.visible = c.IsVisible ? 1 : 0;
  // Without a font of its own the compartment shows the diagram's default font.
  r.font = RecordOf(c.GetFont() ? *c.GetFont() : diagram.DefaultFont());
  r.picture = PictureOf(c);
  r.text = c.GetText();
  return r;
}

SymbolRecord RecordOf(const GEGraphicalSymbol& symbol, GEDiagram& diagram) {
  SymbolRecord r;
  r.extId1 = symbol.ExtId1;
  r.extId2 = symbol.ExtId2;
  r.shape = RecordOf(symbol.GetShape());
  r.width = symbol.Width, r.height = symbol.Height, r.x = symbol.X, r.y = symbol.Y;
  // The Save layout writes no keys, so the order of the compartments is all that tells them apart
  // when the block is read.
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    r.compartments.push_back(RecordOf(*symbol.GetCompartment(i), diagram));
  }
  return r;
}

PinRecord RecordOf(const GEPin& pin, GEDiagram& diagram) {
  // The cast picks the overload for a plain symbol. Without it the call would name this very
  // overload, which gives a PinRecord and not the SymbolRecord needed here.
  return {RecordOf(static_cast<const GEGraphicalSymbol&>(pin), diagram), PictureOf(pin), pin.RX, pin.RY,
          uint8_t(pin.GetAlignment())};
}

BoxRecord RecordOf(const GEBox& box, GEDiagram& diagram) {
  BoxRecord r;
  r.symbol = RecordOf(static_cast<const GEGraphicalSymbol&>(box), diagram);
  // Kept in the record only: the writer puts the container out in the Load layout alone, and the
  // same holds for a line's two references.
  r.container = box.ContainerRef;
  r.picture = PictureOf(box);
  r.defaultWidth = box.DW;
  r.defaultHeight = box.DH;
  r.alignment = uint8_t(box.GetAlignment());
  for (int32_t i = 0; i < box.GetPinCount(); ++i) r.pins.push_back(RecordOf(*box.GetPin(i), diagram));
  return r;
}

LineRecord RecordOf(GELine& line, GEDiagram& diagram) {
  LineRecord r;
  r.symbol = RecordOf(static_cast<const GEGraphicalSymbol&>(line), diagram);
  r.startRef = line.StartRef;
  r.endRef = line.EndRef;
  r.lineType = line.GetLineType();
  r.points = line.Points().ToArray();
  r.startShape = RecordOf(line.GetStartShape());
  r.endShape = RecordOf(line.GetEndShape());
  r.middleShape = RecordOf(line.GetMiddleShape());
  return r;
}

}  // namespace

// Copies the whole diagram into records first and then writes them in one go. The caller owns the
// returned block; null means that the stream failed or that the block could not be cut to its
// length.
platform::MemoryBlockPtr SaveDiagramForVL(GEDiagram& diagram) {
  BlockRecord block;
  block.bkg = diagram.Bkg;
  block.screenZoom = diagram.ScreenZoomCoeff;
  block.printZoom = diagram.PrintZoomCoeff;
  block.layoutType = diagram.LayoutType;
  block.layout = diagram.Layout;
  for (const auto& box : diagram.Boxes()) block.boxes.push_back(RecordOf(*box, diagram));
  for (const auto& line : diagram.Lines()) block.lines.push_back(RecordOf(*line, diagram));

  TSingleMemStream stream;
  stream.Open();
  WriteBlock(stream, block, BlockLayout::Save);
  // Taken while the stream still holds the block, because TakeBlock hands the memory over and the
  // length is needed afterwards.
  const int32_t written = stream.GetSize();
  // The writer reports nothing, so a failure of any write above shows up only here.
  if (stream.Failed()) return nullptr;
  platform::MemoryBlockPtr result = stream.TakeBlock();
  // The receiver reads the block's size as the length of the diagram.
  if (!result->resize(size_t(written))) return nullptr;
  return result;
}
