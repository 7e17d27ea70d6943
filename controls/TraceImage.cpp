#include "TraceImage.h"

#include "Accessible.h"
#include "DevicePixels.h"
#include "Raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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
    QPainter painter(this);
    const qreal ratio = DeviceRatio(painter);
    if (ratio != 1.0 && lines_.points.size() >= 2) {
        PaintLines(painter, ratio);
    } else if (canvas_) {
        PaintRaster(painter);
    }
}

void TraceImage::PaintRaster(QPainter& painter) {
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
    painter.drawImage(0, 0, shown_);
}

void TraceImage::PaintLines(QPainter& painter, qreal ratio) {
    // Drawn apart from the widget, so that a see-through segment can take
    // away what lies under it without taking the parent's background too.
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn_.setDevicePixelRatio(ratio);
    }
    drawn_.fill(Qt::transparent);
    {
        QPainter lines(&drawn_);
        lines.translate(0.5, 0.5); // from a pixel's corner to its middle
        const qreal lineWidth = HairWidth(ratio);
        const std::vector<QPoint>& points = lines_.points;
        const std::vector<Colour>& colours = lines_.colours;
        const std::size_t segments = std::min(points.size() - 1, colours.size());
        // Each run of segments in one colour as one line, joined at its bends.
        for (std::size_t first = 0; first < segments;) {
            std::size_t end = first + 1;
            while (end < segments && colours[end] == colours[first]) {
                ++end;
            }
            const bool takesAway = colours[first] == lines_.seeThrough;
            lines.setCompositionMode(takesAway ? QPainter::CompositionMode_Clear
                                               : QPainter::CompositionMode_SourceOver);
            lines.setPen(QPen(QColor::fromRgba(colours[first]), lineWidth, Qt::SolidLine,
                              takesAway ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
            lines.drawPolyline(points.data() + first, static_cast<int>(end - first + 1));
            first = end;
        }
    }
    painter.drawImage(0, 0, drawn_);
}
