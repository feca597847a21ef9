/*
 * Builds the prototype symbols for boxes, pins, lines and compartments from the attributes of a
 * style object, and measures picture files. Each of the four getters goes through prototypeOf,
 * which asks the window's table first and runs the build step only on a miss. A style edited later
 * therefore does not alter a prototype already in the table. PrototypeBuilder holds the steps that
 * the kinds share and reads the numbers of the style with a fallback for each.
 */
#include "consolidation/prototypes.h"

#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <string>

#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "storage/repository_access.h"
#include "window/diagram_window.h"

namespace host {
namespace {

// The parts of a symbol that the control styles one by one.
constexpr int32_t kBoxShape = 1;
constexpr int32_t kLineShape = 2;
constexpr int32_t kStartShape = 3;
constexpr int32_t kEndShape = 4;
constexpr int32_t kCompartmentShape = 5;
constexpr int32_t kMiddleShape = 6;

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kSymbolCharset = 2;
// A pin shows its picture as its shape, at no particular position.
constexpr int32_t kPinPictureStyle = 2;

class PrototypeBuilder {
 public:
  PrototypeBuilder(EditorControl& control, int32_t style) : control_(control), style_(style) {}

  // The attribute is an id from editorIds(), while the fallback is a value in its own right; both
  // are plain integers, so the compiler will not notice a swap.
  int32_t value(int32_t attribute, int32_t fallback) const { return NumberAttribute(style_, attribute, fallback); }

  // The look that boxes and pins share, and the alignment of their own style class.
  void elementLook(int32_t symbol, int32_t alignment) {
    const ElemStyleIds& ids = editorIds().elemStyle;
    control_.GESymbolSetShapeCode(symbol, kBoxShape, value(ids.shapeCode, 0));
    control_.GESymbolSetShapeStyle(symbol, kBoxShape, value(ids.shapeStyle, 0));
    shapeLook(symbol, kBoxShape);
    control_.GESymbolSetAlignment(symbol, value(alignment, 0));
  }

  // Reads the attributes of ElemStyle whatever the shape, so for a line it styles the body and
  // leaves the ends to lineEnd.
  void shapeLook(int32_t symbol, int32_t shape) {
    const ElemStyleIds& ids = editorIds().elemStyle;
    control_.GESymbolSetColors(symbol, shape, value(ids.bkgColor, kWhite), value(ids.lineColor, 0));
    control_.GESymbolSetLineWidth(symbol, shape, value(ids.lineWidth, 1));
    control_.GESymbolSetDashBreak(symbol, shape, value(ids.dashLength, 0), value(ids.breakLength, 0));
  }

  // Takes its ids from one group of EdgeStyle attributes, which lets the start and the end look
  // different from each other and from the body.
  void lineEnd(int32_t line, int32_t shape, const LineEndIds& ids) {
    control_.GESymbolSetShapeCode(line, shape, value(ids.shapeCode, 0));
    control_.GESymbolSetLineWidth(line, shape, value(ids.lineWidth, 1));
    control_.GESymbolSetColors(line, shape, value(ids.bkgColor, kWhite), value(ids.lineColor, 0));
    control_.GESymbolSetDashBreak(line, shape, value(ids.dashLength, 0), value(ids.breakLength, 0));
  }

  // The width and height are attribute ids, whereas the two defaults are sizes.
  void size(int32_t box, int32_t width, int32_t height, int32_t defaultWidth, int32_t defaultHeight) {
    control_.GEBoxSetSize(box, value(width, defaultWidth), value(height, defaultHeight));
  }

  // The name is the id of the attribute that holds the file name. When no size can be read nothing
  // is set, so the symbol stays without a picture. The control is given the name as stored, not
  // the full path that GetPictureSize works out.
  void picture(int32_t symbol, int32_t name, int32_t pictureStyle, int32_t position) {
    const WideString file = propertyText(style_, name);
    const std::optional<PictureSize> found = GetPictureSize(file);
    if (!found) return;
    control_.GESymbolSetPicture(symbol, file);
    control_.GESymbolSetPictureStyle(symbol, pictureStyle, position, 0, 0, found->width, found->height);
  }

  // Stored tools keep the picture's style in picPos and its position in picStyle.
  void storedPicture(int32_t symbol, int32_t name, int32_t picPos, int32_t picStyle) {
    picture(symbol, name, value(picPos, 2), value(picStyle, 0));
  }

  // Writes the symbol's own id into it as decimal text, so symbol 57 carries "57". Compartment
  // prototypes do not get this mark.
  void identify(int32_t symbol) { control_.GESymbolSetExtInfo(symbol, platform::fromUtf8(std::to_string(symbol))); }

 private:
  EditorControl& control_;
  int32_t style_;
};

// A stored 0 cannot be told from a missing entry, so a build that returned 0 would be run again at
// the next request.
template <typename Build>
int32_t prototypeOf(TMyMDIForm& window, PrototypeKind kind, int32_t style, Build build) {
  if (const int32_t known = window.Prototypes.Find(kind, style)) return known;
  PrototypeBuilder builder(window.Control(), style);
  const int32_t prototype = build(builder, window.Control());
  window.Prototypes.Add(kind, style, prototype);
  return prototype;
}

// Covers the characters below U+0020 and U+007F, so a name with a tab or a line feed in it is
// refused before any file is opened.
bool hasControlCharacter(const WideString& name) {
  return std::any_of(name.begin(), name.end(), [](char16_t c) { return c < u' ' || c == u'\x7F'; });
}

}  // namespace

int32_t GetBoxPrototype(TMyMDIForm& window, int32_t style) {
  return prototypeOf(window, PrototypeKind::Box, style, [&](PrototypeBuilder& builder, EditorControl& control) {
    const NodeStyleIds& ids = editorIds().nodeStyle;
    const int32_t box = control.GEDiagramCreateBox(window.TemplateDiagram, 0);
    builder.elementLook(box, ids.alignment);
    // A style that gives no size makes a box of 100 by 20.
    builder.size(box, ids.width, ids.height, 100, 20);
    builder.storedPicture(box, ids.picture, ids.picPos, ids.picStyle);
    builder.identify(box);
    return box;
  });
}

int32_t GetPinPrototype(TMyMDIForm& window, int32_t style) {
  return prototypeOf(window, PrototypeKind::Pin, style, [&](PrototypeBuilder& builder, EditorControl& control) {
    const PortStyleIds& ids = editorIds().portStyle;
    // A pin made on a diagram rather than on a box is a free prototype pin.
    const int32_t pin = control.GEBoxCreatePin(window.TemplateDiagram, 0);
    builder.elementLook(pin, ids.alignment);
    builder.size(pin, ids.width, ids.height, 20, 20);
    builder.picture(pin, ids.picture, kPinPictureStyle, 0);
    builder.identify(pin);
    return pin;
  });
}

int32_t GetLinePrototype(TMyMDIForm& window, int32_t style) {
  return prototypeOf(window, PrototypeKind::Line, style, [&](PrototypeBuilder& builder, EditorControl& control) {
    const EdgeStyleIds& ids = editorIds().edgeStyle;
    const int32_t line = control.GEDiagramCreateLine(window.TemplateDiagram, 0, 0, 0, builder.value(ids.lineType, 1));
    // The body takes its colours, width and dashes from ElemStyle, the two ends from the start and
    // end attributes of EdgeStyle.
    builder.shapeLook(line, kLineShape);
    builder.lineEnd(line, kStartShape, ids.start);
    builder.lineEnd(line, kEndShape, ids.end);
    // The middle takes only its shape from the style.
    control.GESymbolSetShapeCode(line, kMiddleShape, builder.value(ids.middle.shapeCode, 0));
    builder.identify(line);
    return line;
  });
}

int32_t GetCompartmentPrototype(TMyMDIForm& window, int32_t style) {
  return prototypeOf(window, PrototypeKind::Compartment, style, [&](PrototypeBuilder& builder, EditorControl& control) {
    const CompartStyleIds& ids = editorIds().compartStyle;
    // A compartment is created on a symbol, not on a diagram, so the window's holder symbol serves
    // in place of the template diagram.
    const int32_t compartment = control.GESymbolCreateCompartment(window.CompartmentHolder, 0);
    int32_t charset = builder.value(ids.fontCharSet, 0);
    // The window's character set overrides the style's, except for symbol fonts, whose characters
    // would come out wrong in another set, and except when the window has none. With 204 in the
    // window, a style's 0 becomes 204 while a 2 stays 2.
    if (charset != kSymbolCharset && window.FontCharset != 0) charset = window.FontCharset;
    control.GECompartmentSetFont(compartment, builder.value(ids.fontSize, 12), builder.value(ids.fontStyle, 0), charset,
                                 builder.value(ids.fontColor, 0), propertyText(style, ids.fontTypeFace));
    control.GESymbolSetName(compartment, propertyText(style, ids.caption));
    control.GECompartmentSetAlignment(compartment, builder.value(ids.alignment, 0));
    control.GECompartmentSetAdjustment(compartment, builder.value(ids.adjustment, 0));
    // Visible unless the style says 0, as the fallback is 1.
    control.GESymbolSetVisible(compartment, builder.value(ids.isVisible, 1) != 0);
    control.GESymbolSetAdornment(compartment, kCompartmentShape, builder.value(ids.adornment, 0));
    builder.storedPicture(compartment, ids.picture, ids.picPos, ids.picStyle);
    return compartment;
  });
}

// Gives no size for an empty name, a name with control characters or a file that cannot be read as
// an image. A relative name is looked for in the Pictures folder of the repository.
std::optional<PictureSize> GetPictureSize(const WideString& name) {
  if (name.empty() || hasControlCharacter(name)) return std::nullopt;
  const WideString file = std::filesystem::path(name).is_absolute()
                              ? name
                              : platform::fromUtf8(VL_Mavo_GetRepositoryPath()) + u"/Pictures/" + name;
  QImageReader reader(QString::fromStdU16String(file));
  QSize size = reader.size();
  // Asking the reader for the size avoids decoding the image, but not every format can answer, and
  // then the image is read in full.
  if (!size.isValid()) size = reader.read().size();
  // A failed read leaves a null image of 0 by 0, which QSize calls valid, so the test for empty is
  // needed as well.
  if (!size.isValid() || size.isEmpty()) return std::nullopt;
  return PictureSize{size.width(), size.height()};
}

}  // namespace host
