// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Picture.h"

#include "controls/Accessible.h"
#include "controls/DevicePixels.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

Picture::Picture(QWidget* parent) : QWidget(parent) {
    InstallAccessibleControls();
}

Picture::~Picture() = default;

void Picture::setSvg(const QByteArray& svgData) {
    auto svg = std::make_unique<QSvgRenderer>();
    if (!svg->load(svgData)) {
        throw std::runtime_error(tr("SVG-Bild nicht lesbar").toStdString());
    }
    svg_ = std::move(svg);
    image_ = QImage();
    shown_ = QPixmap();
    update();
}

void Picture::setImage(const QImage& image) {
    svg_.reset();
    image_ = image;
    shown_ = QPixmap();
    update();
}

void Picture::resizeEvent(QResizeEvent* event) {
    shown_ = QPixmap();
    QWidget::resizeEvent(event);
}

void Picture::renderShown(qreal ratio) {
    shown_ = QPixmap(size() * ratio);
    shown_.setDevicePixelRatio(ratio);
    shown_.fill(Qt::transparent);
    QPainter painter(&shown_);
    const QRectF target(QPointF(0, 0), QSizeF(size()));
    if (svg_) {
        svg_->render(&painter, target);
    } else if (ratio == 1.0) {
        painter.drawImage(target, image_);
    } else {
        // On a scaled screen the image is made anew at the screen's
        // resolution, smoothly: every source pixel counts.
        QImage smooth =
            image_.scaled(shown_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        smooth.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), smooth);
    }
}

void Picture::paintEvent(QPaintEvent*) {
    if (!svg_ && image_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Made anew for a screen of another ratio too, when the window moves there.
    const qreal ratio = DeviceRatio(painter);
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
        renderShown(ratio);
    }
    painter.drawPixmap(0, 0, shown_);
}
