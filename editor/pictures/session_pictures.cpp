// The session's picture commands: save as a picture file, copy to the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <exception>

#include "pictures/picture_drawing.h"
#include "pictures/picture_messages.h"
#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/pictures.h"
#include "plano/session.h"

namespace {

// The one code that copies the bitmap alone; with other codes an enhanced metafile goes beside it.
constexpr int32_t kCopyBitmap = 61;

platform::FileDialogRequest SavePictureRequest(const WideString& folder) {
  platform::FileDialogRequest request;
  request.caption = u"Save As Picture";
  request.folder = folder;
  request.filter =
      u"Metafiles (*.wmf)|*.wmf|Enhanced metafiles (*.emf)|*.emf|Windows bitmaps (*.bmp)|*.bmp|"
      u"JPEG File interchange format (*.jpg)|*.jpg|GIF Graphics interchange format (*.gif)|*.gif";
  // The enhanced metafiles shown first: a name typed without an extension takes theirs.
  request.filterIndex = 2;
  // Has to agree with filterIndex above, which counts from 1: entry 2 of the filter is *.emf.
  request.defaultExtension = u"EMF";
  return request;
}

void CopyPictureToClipboard(GEDiagram& diagram, int32_t code, const WideString& caption) {
  const PictureFrame frame = PictureFrameOf(diagram);
  const QImage image = DrawDiagramToBitmap(diagram, frame);
  // A null image ends the copy before the clipboard is touched, so what it held stays there.
  if (image.isNull()) return ShowPictureError(caption, PictureNotDrawableText(frame.width, frame.height));
  auto* data = new QMimeData;
  data->setImageData(image);
  if (code != kCopyBitmap) {
    const std::vector<uint8_t> emf = EncodeEmf(*DrawDiagramToMetafile(diagram, frame));
    data->setData(kEmfMimeType, QByteArray(reinterpret_cast<const char*>(emf.data()), qsizetype(emf.size())));
  }
  // The clipboard takes ownership of data here, so it is not deleted; both formats are set before
  // this call and appear together.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

// Returns 1 when the picture was saved and 0 otherwise: no diagram given and none active, the
// dialog cancelled, or a failed save. A null diagram means the active one, and an empty file name
// asks for one. Standard exceptions from drawing or writing end here as an error box.
int32_t GESession::SaveAsPicture(GEDiagram* diagram, const WideString& fileName) {
  if (!diagram) diagram = active_;
  if (!diagram) return 0;
  WideString name = fileName;
  if (name.empty()) {
    std::optional<WideString> chosen = platform::ui().chooseSaveFile(SavePictureRequest(GetPicturePath()));
    if (!chosen) return 0;
    name = *chosen;
  }
  try {
    return SaveDiagramPicture(*diagram, name) ? 1 : 0;
  } catch (const std::exception& error) {
    ShowPictureError(captionText_, platform::fromUtf8(error.what()));
    return 0;
  }
}

// Without an active diagram nothing happens; standard exceptions from drawing or encoding are
// shown, not passed on.
void GESession::CopyPicture(int32_t code) {
  if (!active_) return;
  try {
    CopyPictureToClipboard(*active_, code, captionText_);
  } catch (const std::exception& error) {
    ShowPictureError(captionText_, platform::fromUtf8(error.what()));
  }
}
