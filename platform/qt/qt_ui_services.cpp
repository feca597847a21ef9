/*
 * Shows each request as a modal Qt dialog with owner() as its parent and turns the user's answer
 * back into the platform's own types. The choosers that fill a struct load its values into Qt
 * objects, run the dialog and copy the results back only after it was accepted, so a cancelled
 * dialog leaves the caller's values as they were. Only the save dialog runs through showModal,
 * where a modal hook can drive it; the others run their own event loop.
 */
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "platform/qt_ui.h"

namespace platform {
namespace {

struct ButtonPair {
  MessageButton ours;
  QMessageBox::StandardButton qt;
};

constexpr ButtonPair kButtons[] = {
    {ButtonOk, QMessageBox::Ok},         {ButtonCancel, QMessageBox::Cancel},
    {ButtonYes, QMessageBox::Yes},       {ButtonNo, QMessageBox::No},
    {ButtonAbort, QMessageBox::Abort},   {ButtonRetry, QMessageBox::Retry},
    {ButtonIgnore, QMessageBox::Ignore}, {ButtonAll, QMessageBox::YesAll},
    {ButtonYesToAll, QMessageBox::YesToAll}, {ButtonNoToAll, QMessageBox::NoToAll},
};

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// COLORREF is 0x00BBGGRR.
QColor toQColor(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
// The alpha of the colour is dropped. Red 255, green 128 and blue 0 pack to 0x000080FF, and
// toQColor takes the same bytes apart again.
uint32_t toColorRef(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
         (static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace

MessageButton QtUiServices::messageBox(const MessageRequest& request) {
  QMessageBox box(qtIcon(request.icon), toQString(request.caption), toQString(request.text),
                  QMessageBox::NoButton, owner());
  for (const auto& pair : kButtons) {
    if (request.buttons & pair.ours) box.addButton(pair.qt);
  }
  // The fallback serves twice: as the button Enter presses, and as the last answer when the box
  // closes without a button of the table.
  const MessageButton fallback = defaultButtonOf(request);
  for (const auto& pair : kButtons) {
    if (pair.ours == fallback) box.setDefaultButton(pair.qt);
  }
  const int answer = box.exec();
  for (const auto& pair : kButtons) {
    if (pair.qt == answer) return pair.ours;
  }
  // Closed with the window's close button: the Cancel or No answer when there is one.
  if (request.buttons & ButtonCancel) return ButtonCancel;
  // Cancel is tried before No, so a Yes, No and Cancel box that is closed answers Cancel, while a
  // Yes and No box answers No. A box with OK alone ends at the fallback.
  if (request.buttons & ButtonNo) return ButtonNo;
  return fallback;
}

std::optional<WideString> QtUiServices::chooseOpenFile(const FileDialogRequest& request) {
  // Qt takes the start folder and the proposed name as one path: folder "/data" and name "a.xml"
  // give "/data/a.xml". Without a folder the name stands alone, and without a name the path ends
  // in a slash and only the folder is set.
  const QString folder = toQString(request.folder.empty() ? request.fileName : request.folder + u"/" + request.fileName);
  const QString chosen = QFileDialog::getOpenFileName(owner(), toQString(request.caption), folder, qtFileFilter(request.filter));
  if (chosen.isEmpty()) return std::nullopt;
  return fromQString(chosen);
}

std::optional<WideString> QtUiServices::chooseSaveFile(const FileDialogRequest& request) {
  QFileDialog dialog(owner(), toQString(request.caption), toQString(request.folder), qtFileFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension takes the one of the type the dialog shows, as the
  // platform's dialogs do; the request's default where that type names none.
  const QStringList shownFilters = qtFileFilter(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  // Finds the extension for a filter as the dialog words it. shownFilters keeps the order of the
  // request's pairs, so place 0 in it is filter 1 for filterExtension. With "XML files
  // (*.xml)|*.xml|All files (*)|*" the first gives "xml"; the second names no extension and gives
  // the request's default. The request is held by reference and must outlive the dialog, which it
  // does as the dialog is local.
  const auto suffixOf = [&request, shownFilters](const QString& shown) {
    const qsizetype index = shownFilters.indexOf(shown);
    const QString extension = index < 0 ? QString() : toQString(filterExtension(request.filter, int(index) + 1));
    return extension.isEmpty() ? toQString(request.defaultExtension) : extension;
  };
  // An index outside the list, or an empty filter, leaves the choice of filter to Qt.
  if (request.filterIndex >= 1 && request.filterIndex <= shownFilters.size()) {
    dialog.selectNameFilter(shownFilters[request.filterIndex - 1]);
  }
  // The suffix is read from the filter now selected, so this must follow selectNameFilter. The
  // connection below keeps it in step when the user changes the filter; without it a name would
  // get the extension of the filter shown first.
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& shown) { dialog.setDefaultSuffix(suffixOf(shown)); });
  // The proposed name is set apart from the folder, which went to the constructor.
  dialog.selectFile(toQString(request.fileName));
  if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQString(dialog.selectedFiles().first());
}

std::optional<WideString> QtUiServices::chooseFolder(const FileDialogRequest& request) {
  const QString chosen = QFileDialog::getExistingDirectory(owner(), toQString(request.caption), toQString(request.folder));
  if (chosen.isEmpty()) return std::nullopt;
  return fromQString(chosen);
}

bool QtUiServices::chooseFont(FontChoice& font) {
  QFont initial(toQString(font.family), font.pointSize);
  initial.setBold(font.bold);
  initial.setItalic(font.italic);
  initial.setUnderline(font.underline);
  initial.setStrikeOut(font.strikeOut);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, owner(), toQString(font.title));
  // getFont returns a font even when the user cancels, so only the flag tells the two apart.
  if (!ok) return false;
  font.family = fromQString(chosen.family());
  font.pointSize = chosen.pointSize();
  // Any weight above normal counts as bold, medium included.
  font.bold = chosen.weight() > QFont::Normal;
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikeOut = chosen.strikeOut();
  return true;
}

bool QtUiServices::chooseColor(uint32_t& color) {
  const QColor chosen = QColorDialog::getColor(toQColor(color), owner());
  // A cancelled colour dialog returns an invalid colour. Black is a valid one, so the value itself
  // could not serve as the sign.
  if (!chosen.isValid()) return false;
  color = toColorRef(chosen);
  return true;
}

bool QtUiServices::chooseColorWithCustoms(ColorChoice& choice) {
  // Qt keeps the dialog's custom colours for the whole process: they are set and read back.
  const int count = QColorDialog::customCount();
  // Colours beyond Qt's number of slots are not shown, and slots beyond the caller's list keep
  // what the process last had in them.
  for (int i = 0; i < count && size_t(i) < choice.customColors.size(); ++i) {
    QColorDialog::setCustomColor(i, toQColor(choice.customColors[size_t(i)]));
  }
  QColorDialog dialog(toQColor(choice.color), owner());
  if (!choice.title.empty()) dialog.setWindowTitle(toQString(choice.title));
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.color = toColorRef(dialog.selectedColor());
  choice.customColors.clear();
  // After acceptance the list holds one entry for each Qt slot, whatever its length was before:
  // with 16 slots, a list of 3 comes back with 16.
  for (int i = 0; i < count; ++i) choice.customColors.push_back(toColorRef(QColorDialog::customColor(i)));
  return true;
}

bool QtUiServices::choosePrint(PrintChoice& print) {
  QPrinter printer;
  if (!print.printerName.empty()) printer.setPrinterName(toQString(print.printerName));
  printer.setCopyCount(print.copies);
  printer.setPageOrientation(print.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (!print.outputFile.empty()) printer.setOutputFileName(toQString(print.outputFile));
  // The dialog works on the printer object itself, so the printer must be filled before this and
  // is read back after acceptance.
  QPrintDialog dialog(&printer, owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  print.printerName = fromQString(printer.printerName());
  print.outputFile = fromQString(printer.outputFileName());
  print.copies = printer.copyCount();
  // Both pages stay 0 when no range was set, which PrintChoice reads as all pages.
  print.fromPage = printer.fromPage();
  print.toPage = printer.toPage();
  print.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return true;
}

bool QtUiServices::choosePageSetup(PageSetupChoice& page) {
  QPrinter printer;
  printer.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageSize(QPageSize(QSizeF(page.paperWidthMm, page.paperHeightMm), QPageSize::Millimeter));
  printer.setPageMargins(QMarginsF(page.marginLeftMm, page.marginTopMm, page.marginRightMm, page.marginBottomMm),
                         QPageLayout::Millimeter);
  QPageSetupDialog dialog(&printer, owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  const QPageLayout layout = printer.pageLayout();
  // The page size is that of the upright sheet and does not turn with the orientation: A4 in
  // landscape comes back as 210 by 297 with landscape set. The caller must swap the sides itself
  // if it needs the turned sheet.
  const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  page.landscape = layout.orientation() == QPageLayout::Landscape;
  // Sizes and margins go back as whole millimetres, so a sheet 215.9 mm wide is stored as 216.
  page.paperWidthMm = qRound(size.width());
  page.paperHeightMm = qRound(size.height());
  page.marginLeftMm = qRound(margins.left());
  page.marginTopMm = qRound(margins.top());
  page.marginRightMm = qRound(margins.right());
  page.marginBottomMm = qRound(margins.bottom());
  return true;
}

void QtUiServices::setWaitCursor(bool waiting) {
  // Qt keeps override cursors on a stack, so each true needs its own false. Two nested WaitCursor
  // objects push twice, and the former cursor returns only when the outer one ends.
  if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

bool QtUiServices::openLink(const WideString& url) { return QDesktopServices::openUrl(QUrl(toQString(url))); }

}  // namespace platform
