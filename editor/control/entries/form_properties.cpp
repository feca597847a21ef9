// The form's properties. Visible, Enabled, Caption, Color, Font and Cursor act on the widget;
// the others have no meaning here and keep what was put.
#include <QCursor>
#include <utility>

#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/entries/member_values.h"
#include "control/ge_window_impl.h"

using plano::control::Reported;

namespace {

// PutProperty hands these numbers to the property sinks, so a setter that passed the wrong one
// would ask about and announce another property. Active has no number because it has only a
// getter.
constexpr DISPID kVisible = 1, kAutoScroll = 2, kAxBorderStyle = 3, kKeyPreview = 4, kPixelsPerInch = 5,
                 kPrintScale = 6, kScaled = 7, kDropTarget = 9, kHelpFile = 10, kWindowState = 11, kCursor = 12;
constexpr DISPID kCaption = -518, kColor = -501, kFont = -512, kEnabled = -514;


// Describes a Qt font for the font object that get_Font answers. The family, the size and the four
// style flags are carried; weights between normal and bold are reduced to the one bold flag.
FontDescription DescriptionOf(const QFont& font) {
  FontDescription d;
  d.name = font.family().toStdU16String();
  // Qt answers -1 here for a font whose size was set in pixels, and such a font is described as 8
  // points. A 12 point font stays 12.
  d.pointSize = font.pointSize() > 0 ? font.pointSize() : 8;
  d.bold = font.bold();
  d.italic = font.italic();
  d.underline = font.underline();
  d.strikeout = font.strikeOut();
  return d;
}

// The way back from DescriptionOf, used by put_Font.
QFont FontOf(const FontDescription& d) {
  QFont font(QString::fromStdU16String(d.name));
  // Qt refuses a point size of zero or less, so such a description leaves the size that the new
  // QFont came with.
  if (d.pointSize > 0) font.setPointSize(d.pointSize);
  font.setBold(d.bold);
  font.setItalic(d.italic);
  font.setUnderline(d.underline);
  font.setStrikeOut(d.strikeout);
  return font;
}

// The standard cursor numbers of the original form library; others show the default cursor.
void ShowCursor(QWidget& widget, int16_t number) {
  // The number is looked up by plain search. For example, -11 gives WaitCursor, while 0 or -5
  // matches no row and falls through to unsetCursor.
  static const std::pair<int16_t, Qt::CursorShape> kShapes[] = {
      {-2, Qt::ArrowCursor},    {-3, Qt::CrossCursor},   {-4, Qt::IBeamCursor},      {-6, Qt::SizeBDiagCursor},
      {-7, Qt::SizeVerCursor},  {-8, Qt::SizeFDiagCursor}, {-9, Qt::SizeHorCursor},  {-11, Qt::WaitCursor},
      {-13, Qt::ForbiddenCursor}, {-19, Qt::BusyCursor},  {-21, Qt::PointingHandCursor}, {-22, Qt::SizeAllCursor}};
  for (const auto& [cursor, shape] : kShapes) {
    if (cursor == number) {
      widget.setCursor(shape);
      return;
    }
  }
  // Without a cursor of its own the widget shows its parent's, so a shape set by an earlier number
  // doesn't linger.
  widget.unsetCursor();
}

}  // namespace

// Common path of the getters. The assignment comes after read() has returned, so when read()
// throws, as Form() does once the window is gone, the caller gets DISP_E_EXCEPTION and *value is
// left as it was.
template <typename T, typename Body>
HRESULT TGEWindowImpl::GetProperty(T* value, Body&& read) {
  return Reported([&] {
    if (!value) return E_POINTER;
    *value = read();
    return S_OK;
  });
}

// Common path of the setters: check the window, ask the sinks, change, then announce. If apply()
// throws, PropertyChanged is not reached and no sink hears of a change that failed.
template <typename Body>
HRESULT TGEWindowImpl::PutProperty(DISPID property, Body&& apply) {
  return Reported([&] {
    // Called only for its exception: with the window gone the put fails before a sink is asked.
    Form();
    // S_FALSE passes a SUCCEEDED test, so a caller must compare with S_OK to notice that a sink
    // refused the change.
    if (!EditAllowed(property)) return S_FALSE;
    apply();
    PropertyChanged(property);
    return S_OK;
  });
}

// Qt calls a widget visible only when its ancestors are shown too, so this can answer
// VARIANT_FALSE right after a put of VARIANT_TRUE.
HRESULT TGEWindowImpl::get_Visible(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().isVisible()); });
}

HRESULT TGEWindowImpl::put_Visible(VARIANT_BOOL value) {
  // Each nonzero value counts as true, so both VARIANT_TRUE (-1) and a plain 1 show the form.
  return PutProperty(kVisible, [&] { Form().setVisible(value != 0); });
}

HRESULT TGEWindowImpl::get_AutoScroll(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().Settings().autoScroll); });
}

HRESULT TGEWindowImpl::put_AutoScroll(VARIANT_BOOL value) {
  return PutProperty(kAutoScroll, [&] { Form().Settings().autoScroll = value != 0; });
}

HRESULT TGEWindowImpl::get_AxBorderStyle(int32_t* value) {
  return GetProperty(value, [&] { return Form().Settings().axBorderStyle; });
}

HRESULT TGEWindowImpl::put_AxBorderStyle(int32_t value) {
  return PutProperty(kAxBorderStyle, [&] { Form().Settings().axBorderStyle = value; });
}

HRESULT TGEWindowImpl::get_Caption(BSTR* value) {
  // The string is allocated for the caller, who frees it as with other BSTR results.
  return GetProperty(value, [&] { return platform::allocBstr(Form().Caption()); });
}

HRESULT TGEWindowImpl::put_Caption(BSTR value) {
  return PutProperty(kCaption, [&] { Form().SetCaption(platform::bstrText(value)); });
}

HRESULT TGEWindowImpl::get_Color(OLE_COLOR* value) {
  return GetProperty(value, [&] { return OLE_COLOR(Form().Color()); });
}

HRESULT TGEWindowImpl::put_Color(OLE_COLOR value) {
  // The cast keeps all 32 bits: 0x8000000F goes in as -2147483633, and the cast in get_Color turns
  // that number back into 0x8000000F.
  return PutProperty(kColor, [&] { Form().SetColor(int32_t(value)); });
}

HRESULT TGEWindowImpl::get_Font(IFontObject** value) {
  return GetProperty(value, [&] { return platform::com::createFontObject(DescriptionOf(Form().font())); });
}

// The font object is read before PutProperty starts, so one that fails gives its own error back
// without a sink being asked. Only the description is used, and the form keeps no reference to the
// object.
HRESULT TGEWindowImpl::put_Font(IFontObject* value) {
  if (!value) return E_POINTER;
  FontDescription description;
  // GetDescription may run foreign code, so an exception from it is caught here and comes back as
  // a failed HRESULT for the next line.
  const HRESULT read = Reported([&] { return value->GetDescription(&description); });
  if (FAILED(read)) return read;
  return PutProperty(kFont, [&] { Form().setFont(FontOf(description)); });
}

// Setting by reference makes no live link: later changes to the font object don't reach the form
// until it is put again.
HRESULT TGEWindowImpl::putref_Font(IFontObject* value) { return put_Font(value); }

HRESULT TGEWindowImpl::get_KeyPreview(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().Settings().keyPreview); });
}

HRESULT TGEWindowImpl::put_KeyPreview(VARIANT_BOOL value) {
  return PutProperty(kKeyPreview, [&] { Form().Settings().keyPreview = value != 0; });
}

HRESULT TGEWindowImpl::get_PixelsPerInch(int32_t* value) {
  return GetProperty(value, [&] { return Form().Settings().pixelsPerInch; });
}

HRESULT TGEWindowImpl::put_PixelsPerInch(int32_t value) {
  return PutProperty(kPixelsPerInch, [&] { Form().Settings().pixelsPerInch = value; });
}

HRESULT TGEWindowImpl::get_PrintScale(int32_t* value) {
  return GetProperty(value, [&] { return Form().Settings().printScale; });
}

HRESULT TGEWindowImpl::put_PrintScale(int32_t value) {
  return PutProperty(kPrintScale, [&] { Form().Settings().printScale = value; });
}

HRESULT TGEWindowImpl::get_Scaled(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().Settings().scaled); });
}

HRESULT TGEWindowImpl::put_Scaled(VARIANT_BOOL value) {
  return PutProperty(kScaled, [&] { Form().Settings().scaled = value != 0; });
}

HRESULT TGEWindowImpl::get_Active(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().IsActive()); });
}

HRESULT TGEWindowImpl::get_DropTarget(VARIANT_BOOL* value) {
  return GetProperty(value, [&] { return AsVariantBool(Form().Settings().dropTarget); });
}

HRESULT TGEWindowImpl::put_DropTarget(VARIANT_BOOL value) {
  return PutProperty(kDropTarget, [&] { Form().Settings().dropTarget = value != 0; });
}

HRESULT TGEWindowImpl::get_HelpFile(BSTR* value) {
  return GetProperty(value, [&] { return platform::allocBstr(Form().Settings().helpFile); });
}

HRESULT TGEWindowImpl::put_HelpFile(BSTR value) {
  return PutProperty(kHelpFile, [&] { Form().Settings().helpFile = platform::bstrText(value); });
}

HRESULT TGEWindowImpl::get_WindowState(int32_t* value) {
  return GetProperty(value, [&] { return Form().Settings().windowState; });
}

HRESULT TGEWindowImpl::put_WindowState(int32_t value) {
  return PutProperty(kWindowState, [&] { Form().Settings().windowState = value; });
}

HRESULT TGEWindowImpl::get_Enabled(VARIANT_BOOL* value) {
  // Qt answers false also when a parent widget is disabled, whatever was put here.
  return GetProperty(value, [&] { return AsVariantBool(Form().isEnabled()); });
}

HRESULT TGEWindowImpl::put_Enabled(VARIANT_BOOL value) {
  return PutProperty(kEnabled, [&] { Form().setEnabled(value != 0); });
}

HRESULT TGEWindowImpl::get_Cursor(int16_t* value) {
  // Answers the stored number and not the shape on screen, so a number without a shape of its own
  // reads back as it was put.
  return GetProperty(value, [&] { return Form().Settings().cursor; });
}

HRESULT TGEWindowImpl::put_Cursor(int16_t value) {
  return PutProperty(kCursor, [&] {
    Form().Settings().cursor = value;
    // The cursor is set on the viewport, the child widget that covers the contents in a Qt scroll
    // area.
    ShowCursor(*Form().viewport(), value);
  });
}
