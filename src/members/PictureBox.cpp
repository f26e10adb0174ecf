/*
 * Holds one image and paints it centred, scaled to fit with its proportions kept. setSource
 * renders a resource into a white bitmap the size of the widget. A left-button release inside the
 * box runs the click handler in place of the default handling.
 */
#include "members/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    update();
}

void PictureBox::setSource(const QString& resource)
{
    // Photos go to JPEG, which has no transparency: the picture is drawn on white.
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(resource);
        renderer.render(&painter, QRectF(picture.rect()));
    } else {
        painter.drawImage(picture.rect(), QImage(resource));
    }
    painter.end();
    setBitmap(picture);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull())
        return;
    // Example: a 400×300 image in a 200×200 box is drawn at 200×150, centred vertically.
    QSize fitted = m_bitmap.size();
    fitted.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_bitmap);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release still inside the box counts as a click. A press dragged outside
    // and released there falls through to QWidget.
    if (m_click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
