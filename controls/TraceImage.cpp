#include "TraceImage.h"

#include "Accessible.h"
#include "Raster.h"

#include <QPainter>

TraceImage::TraceImage(QWidget* parent) : QWidget(parent) {
    InstallAccessibleControls();
}

TraceImage::~TraceImage() = default;

Raster& TraceImage::canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<Raster>();
    }
    return *canvas_;
}

void TraceImage::paintEvent(QPaintEvent*) {
    if (!canvas_) {
        return;
    }
    if (shown_.isNull()) {
        shown_ = QImage(Raster::Width, Raster::Height, QImage::Format_ARGB32_Premultiplied);
    }

    // The raster's pixels are opaque 0xAARRGGBB, the same in premultiplied
    // form; the see-through colour becomes 0, transparent.
    const Colour key = canvas_->pixel(0, Raster::Height - 1);
    const Colour* source = canvas_->bits();
    for (int y = 0; y < Raster::Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < Raster::Width; ++x, ++source) {
            row[x] = *source == key ? 0u : (*source | 0xFF000000u);
        }
    }

    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}
