// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Polyline.h"
#include "common/Raster.h"
#include "controls/FramePacer.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

// The picture of the jump trace: shows its raster 1:1 at the top left,
// leaving out every pixel in the colour of the raster's bottom-left pixel so
// that the parent shows through there. The raster is made on first use;
// until then the widget paints nothing. Whoever draws on the raster calls
// canvasChanged() afterwards: the picture then follows at the pace of the
// screen, however often the raster changes.
//
// On a scaled screen (device pixel ratio not 1) a raster would show blocky,
// or with lines alternately one and two pixels wide. There the owner may
// give the lines it draws on the raster, which are then drawn at the
// screen's resolution instead: through the same points (a point stands for
// the middle of its pixel), later segments over earlier ones, without
// smoothing, round(ratio) device pixels wide (at least one), so that every
// line is equally wide and sharp at any ratio. A segment in the see-through
// colour takes away what lies under it and shows the parent, as such a line
// does in the raster.
class TraceImage : public QWidget {
    Q_OBJECT

public:
    explicit TraceImage(QWidget* parent = nullptr);
    ~TraceImage() override;

    Raster& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    // The lines drawn on the raster, empty until the owner fills them; the
    // owner keeps them in step with the raster. Without two points, or
    // without a raster, the raster shows at every ratio.
    Polyline& lines() { return lines_; }
    // After a change to the raster or the lines.
    void canvasChanged() { pacer_.request(); }

    QSize sizeHint() const override { return {Raster::Width, Raster::Height}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRaster(QPainter& painter);
    void paintLines(QPainter& painter, qreal ratio);

    std::unique_ptr<Raster> canvas_;
    QImage shown_; // the raster with the see-through colour made transparent
    Polyline lines_;
    std::vector<QPoint> painterPoints_; // lines_.points for QPainter, made when painted
    QImage drawn_;    // the lines at the screen's resolution, elsewhere transparent
    QRect drawnArea_; // where in it the last lines lie
    FramePacer pacer_{this};
};
