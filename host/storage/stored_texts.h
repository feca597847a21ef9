#pragma once
// The text forms in which the repository keeps the look and geometry of symbols, read into the
// records of the host block and written from them. Every reader stops at the end of its text;
// the fields a short text lacks keep what the record held.
#include <vector>

#include "darvik/values.h"
#include "plano/host_records.h"
#include "platform/wide_string.h"

namespace host {

class StoredTextReader;

// `Element.style` of a node or a port: "[" shape picture "]".
void ReadSymbolStyle(const WideString& text, hostblock::ShapeRecord& shape, hostblock::PictureRecord& picture);
WideString SymbolStyleText(const hostblock::ShapeRecord& shape, const hostblock::PictureRecord& picture);

// `Element.style` of an edge: "[" shape line-type ";" start end middle "]".
void ReadLineStyle(const WideString& text, hostblock::LineRecord& line);
WideString LineStyleText(const hostblock::LineRecord& line);

// `Compartment.style`: "[" name ";" alignment ";" adjustment ";" shape, geometry, visibility,
// font and picture "]". A text without visibility (its font follows at once) is visible.
void ReadCompartmentStyle(const WideString& text, hostblock::CompartmentRecord& compartment);
WideString CompartmentStyleText(const hostblock::CompartmentRecord& compartment);

// The w;h;x;y with which the location of a node or a port begins.
void ReadGeometry(StoredTextReader& in, hostblock::SymbolRecord& r);
// `Element.location` of a node: w;h;x;y;requested w;requested h;alignment;
void ReadBoxLocation(const WideString& text, hostblock::BoxRecord& box);
WideString BoxLocationText(const hostblock::BoxRecord& box);
// Of a port: w;h;x;y;rx;ry;alignment; with the two fractions written with a decimal comma.
void ReadPinLocation(const WideString& text, hostblock::PinRecord& pin);
WideString PinLocationText(const hostblock::PinRecord& pin);
// Of an edge: the count, then x and y of each bend point, each number followed by one
// separator: "2\10,20\30,40\".
std::vector<GPoint> ReadBendPoints(const WideString& text);
// The bend points less the offset.
std::vector<GPoint> ReadBendPointsLess(const WideString& text, GPoint offset);
WideString BendPointsText(const std::vector<GPoint>& points);

// The point less the offset. Hand-edited values may be as large as they like: the difference
// wraps as 32-bit arithmetic does.
GPoint Less(GPoint point, GPoint offset);

// A fraction with a decimal comma, whatever the system's separator: "0,5".
WideString FractionText(float value);

}  // namespace host
