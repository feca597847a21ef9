/*
 * Builds each print dialog afresh, runs it modally and reports whether it was accepted; the forms
 * are handed the caller's record and selection, while the title is copied in and out here.
 */
#include "printing/page_dialogs.h"

#include <QLineEdit>

#include "platform/qt_ui.h"
#include "printing/select_pages_form.h"
#include "printing/set_page_form.h"

bool RunSetPageForm(QWidget* owner, const QIcon& icon, TPageSetupRecord& record, PrintDevice& device,
                    std::u16string& title) {
  TSetPageForm form(owner, &record, device);
  form.setWindowIcon(icon);
  form.TitleText->setText(platform::toQString(title));
  if (platform::showModal(form) != QDialog::Accepted) return false;
  // Reached only on OK, so a cancelled dialog leaves the caller's title as it was.
  title = platform::fromQString(form.TitleText->text());
  return true;
}

bool RunSelectPagesForm(QWidget* owner, const QIcon& icon, int32_t columns, int32_t rows,
                        const TPageSetupRecord& record, std::vector<uint8_t>& selection, GEDiagram& diagram,
                        const PaintSettings& settings) {
  TSelectPagesForm form(owner, columns, rows, record, selection, diagram, settings);
  form.setWindowIcon(icon);
  return platform::showModal(form) == QDialog::Accepted;
}
