#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture control: holds a bitmap at its own pixel size and draws it scaled
// to fit the control with its proportions kept, enlarged or reduced as needed.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& bitmap() const { return m_bitmap; }
    void setBitmap(const QImage& bitmap);

    // The layout's default picture: a resource (SVG or bitmap) drawn at the
    // control's size on white.
    void setSource(const QString& resource);

    // Runs when the control is clicked.
    void setClickHandler(std::function<void()> handler) { m_click = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_bitmap;
    std::function<void()> m_click;
};
