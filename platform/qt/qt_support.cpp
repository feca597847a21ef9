/*
 * Turns the filter lists and UTF-16 text of the platform's requests into what Qt takes, and gives
 * forms one door to run through. A filter list alternates description and patterns between bars;
 * one function rewrites it for a Qt file dialog, the other picks a single extension out of it.
 * showModal runs a form itself, or hands it to the hook set beforehand.
 */
#include <QDialog>
#include <QStringList>

#include "platform/qt_ui.h"

namespace platform {
namespace {

ModalHook gModalHook;

}  // namespace

QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

WideString fromQString(const QString& text) { return text.toStdU16String(); }

QString qtFileFilter(std::u16string_view vclFilter) {
  const QStringList parts = toQString(vclFilter).split(u'|');
  QStringList filters;
  // Parts are taken in pairs, so a last description without patterns is dropped. "XML
  // files|*.xml;*.xsd" becomes "XML files (*.xml *.xsd)", since Qt parts patterns with blanks.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    // A description that already ends with its patterns ("Metafiles (*.wmf)") shows them once.
    QString description = parts[i];
    description.replace(u';', u' ');
    const QString named = QStringLiteral("(") + patterns + QStringLiteral(")");
    filters << (description.trimmed().endsWith(named) ? description : description + u' ' + named);
  }
  return filters.join(QStringLiteral(";;"));
}

WideString filterExtension(std::u16string_view vclFilter, int index) {
  const QStringList parts = toQString(vclFilter).split(u'|');
  // Filters count from 1 and their patterns sit at odd places: filter 2 reads part 3.
  const qsizetype at = qsizetype(index) * 2 - 1;
  if (index < 1 || at >= parts.size()) return {};
  const QString patterns = parts[at].trimmed();
  if (!patterns.startsWith(QStringLiteral("*.")) || patterns.size() == 2) return {};
  const QString extension = patterns.mid(2);
  for (const QChar c : extension) {
    // "*.xml" gives "xml"; "*.*", "*.wmf;*.emf" and "*.tar.gz" give nothing, as none of them is
    // one plain extension.
    if (c == u'*' || c == u'?' || c == u';' || c == u'.' || c.isSpace()) return {};
  }
  return fromQString(extension);
}

void setModalHook(ModalHook hook) { gModalHook = std::move(hook); }

int showModal(QDialog& form) {
  if (!gModalHook) return form.exec();
  // The hook gets a form already shown and must finish it before it returns, as no event loop runs
  // here.
  form.setModal(true);
  form.show();
  gModalHook(form);
  form.hide();
  return form.result();
}

}  // namespace platform
