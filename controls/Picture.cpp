#include "Picture.h"

#include "Accessible.h"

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
        throw std::runtime_error("SVG-Bild nicht lesbar");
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

void Picture::Render() {
    const qreal ratio = devicePixelRatioF();
    shown_ = QPixmap(size() * ratio);
    shown_.setDevicePixelRatio(ratio);
    shown_.fill(Qt::transparent);
    QPainter painter(&shown_);
    const QRectF target(QPointF(0, 0), QSizeF(size()));
    if (svg_) {
        svg_->render(&painter, target);
    } else {
        painter.drawImage(target, image_);
    }
}

void Picture::paintEvent(QPaintEvent*) {
    if (!svg_ && image_.isNull()) {
        return;
    }
    if (shown_.isNull()) {
        Render();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}
