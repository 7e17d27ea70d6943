// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

class QByteArray;
class QSvgRenderer;

// One picture, a drawing (SVG) or an image, stretched to the widget's size.
// Where the picture is transparent the parent shows through. The stretched
// picture is kept and made anew only when the size, the picture or the
// screen's pixel ratio changes.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;

    // Throws std::runtime_error when the data are no SVG; the picture shown
    // stays as it was then.
    void setSvg(const QByteArray& svgData);
    // Drawn without smoothing, pixel for pixel enlarged or left out; on a
    // scaled screen made smoothly at the screen's resolution instead.
    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderShown(qreal ratio);

    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    QPixmap shown_; // the picture at the widget's size; null when to be made
};
