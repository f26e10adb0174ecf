#pragma once

class QImage;
class QWidget;

// Asks where to save a picture (proposing "Foto.jpg") and writes it there in
// the format its extension names; a name typed without an extension gets
// ".jpg". False when the picture could not be written; true when it was, or
// when the user cancelled.
bool exportPicture(QWidget* parent, const QImage& picture);
