/*
 * Finds the link under a click in a compartment's text and opens it with the desktop.
 * OpenCompartmentLink fetches the text, AddressLinkTarget picks the target out of it, and
 * OpenAddressLink either passes it on as a URL or shows a warning that it was not opened.
 */
#include "window/compartment_links.h"

#include <QFileInfo>
#include <QUrl>

#include "host/my_parser.h"
#include "platform/qt_ui.h"
#include "platform/ui_services.h"
#include "window/diagram_window.h"

namespace host {
namespace {

// A document the desktop opens with its own program; programs and launchers are not documents.
std::optional<QUrl> documentUrl(const QString& path) {
  const QFileInfo file(path);
  // isFile is false for folders and for paths that do not exist, so these are refused too.
  if (!file.isFile() || file.isExecutable() || file.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0) {
    return std::nullopt;
  }
  return QUrl::fromLocalFile(file.absoluteFilePath());
}

std::optional<QUrl> openableUrl(const WideString& target) {
  const QString text = platform::toQString(target).trimmed();
  if (text.isEmpty()) return std::nullopt;
  const QUrl url(text, QUrl::StrictMode);
  // Lowered so that the comparisons below hold for any spelling of the scheme.
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) return url;
  if (url.isValid() && scheme == u"mailto" && !url.path().isEmpty()) return url;
  if (url.isValid() && scheme == u"file") return documentUrl(url.toLocalFile());
  // Validity is not asked here: a plain path with spaces can fail the strict parsing and still
  // name a document.
  if (scheme.isEmpty()) return documentUrl(text);
  return std::nullopt;
}

}  // namespace

std::optional<WideString> AddressLinkTarget(const WideString& text, int32_t tokenIndex) {
  TMyParser parser(text);
  if (!parser.FindLink(text, tokenIndex)) return std::nullopt;
  // Other kinds of link give no target, so the double click is reported as an ordinary one.
  if (parser.Kind != TMyParser::kHyperlink && parser.Kind != TMyParser::kAnchor) return std::nullopt;
  return parser.TargetText(text);
}

bool OpenCompartmentLink(TMyMDIForm& window, int32_t compartmentIndex, int32_t tokenIndex, int32_t symbol) {
  if (compartmentIndex < 0) return false;
  EditorControl& control = window.Control();
  const WideString text = control.GECompartmentGetText(control.GESymbolGetCompartment(symbol, compartmentIndex));
  if (text.empty()) return false;
  const std::optional<WideString> target = AddressLinkTarget(text, tokenIndex);
  if (!target) return false;
  // The answer is true even when the target is refused with a warning, so the click makes no
  // event.
  OpenAddressLink(*target);
  return true;
}

void OpenAddressLink(const WideString& target) {
  if (const std::optional<QUrl> url = openableUrl(target)) {
    platform::ui().openLink(platform::fromQString(url->toString(QUrl::FullyEncoded)));
    return;
  }
  platform::showMessage(u"Error",
                        u"The link \"" + target +
                            u"\" was not opened: only web and mail addresses and existing documents are opened.",
                        platform::MessageIcon::Warning);
}

}  // namespace host
