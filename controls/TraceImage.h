#pragma once

#include "FramePacer.h"

#include <QImage>
#include <QWidget>

#include <memory>

class Raster;

// The picture of the jump trace: shows its raster 1:1 at the top left,
// leaving out every pixel in the colour of the raster's bottom-left pixel so
// that the parent shows through there. The raster is made on first use;
// until then the widget paints nothing. Whoever draws on the raster calls
// canvasChanged() afterwards: the picture then follows at the pace of the
// screen, however often the raster changes.
class TraceImage : public QWidget {
    Q_OBJECT

public:
    explicit TraceImage(QWidget* parent = nullptr);
    ~TraceImage() override;

    Raster& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    void canvasChanged() { pacer_.request(); }

    QSize sizeHint() const override { return {400, 401}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Raster> canvas_;
    QImage shown_; // the raster with the see-through colour made transparent
    FramePacer pacer_{this};
};
