#include "mainform/images.h"

#include <QPixmap>

namespace shell {
namespace {

// The images keep their transparent colour, which becomes the mask.
QIcon imageOf(const char* resource) {
  const QPixmap image(QString::fromLatin1(resource));
  return image.isNull() ? QIcon() : QIcon(image);
}

}  // namespace

QIcon createProjectImage() { return imageOf(":/shell/create_project.xpm"); }
QIcon openProjectImage() { return imageOf(":/shell/open_project.xpm"); }
QIcon programIcon() { return imageOf(":/shell/program_icon.xpm"); }
QIcon windowIcon() { return imageOf(":/shell/window_icon.xpm"); }

}  // namespace shell
