#pragma once

#include <QPixmap>
#include <QStringView>

// The picture ":/pictures/<name>.svg" as drawn when the program was built
// (shell/PrerenderedPixels.h); when the build did not draw it, the SVG itself.
QPixmap prerenderedPicture(QStringView name);
