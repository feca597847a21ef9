#pragma once
// The program's own images, built into the program. An image that cannot be loaded gives an
// empty icon, so its button simply shows none.
#include <QIcon>

namespace shell {

QIcon createProjectImage();
QIcon openProjectImage();
QIcon programIcon();
QIcon windowIcon();

}  // namespace shell
