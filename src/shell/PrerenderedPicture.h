#pragma once

#include <QPixmap>
#include <QStringView>

// The picture ":/pictures/<name>.svg" for a screen of `ratio` device pixels
// per point. At 1, as drawn when the program was built
// (shell/PrerenderedPixels.h), or the SVG itself when the build did not draw
// it; at any other ratio drawn from the SVG at that many pixels, so that a
// scaled screen shows it sharp rather than enlarged.
QPixmap prerenderedPicture(QStringView name, qreal ratio = 1.0);
