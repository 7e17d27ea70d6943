// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/ChartPanel.h"

#include "analysiswindow/Export.h"
#include "controls/Label.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A chart view that clips its painter to the rectangle around the part of
// the chart that changed. A line drawn under the clip of several
// rectangles, or under none, is worked out pixel by pixel over its whole
// length, and only then cut to the part that changed; under one rectangle
// it is cut first. So a frame that changes a few columns of a plot draws
// the few pixels of each grid line that lie there.
class PlotView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawBackground(painter, rect);
        // The view keeps the painter's state for the items (DontSavePainterState).
        painter->setClipRect(rect, Qt::IntersectClip);
    }
};

} // namespace

ChartPanel::ChartPanel(const QString& name, const QString& fileStem, QWidget* parent)
    : QWidget(parent), chart_(new QChart), view_(new PlotView(chart_)), fileStem_(fileStem) {
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // The chart's white background covers the whole view, so the view paints
    // nothing beneath it (see below).
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    // Square corners: a rounded background is a path to fill at every repaint.
    chart_->setBackgroundRoundness(0);
    // The theme's background is a gradient from white to white: plain white
    // looks the same and fills at a fraction of the cost.
    chart_->setBackgroundBrush(Qt::white);
    view_->setObjectName(QStringLiteral("Chart"));
    view_->setAccessibleName(name);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setMinimumSize(320, 200);
    view_->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                                QGraphicsView::DontAdjustForAntialiasing);
    // A repainted part of the plot is filled once, by the chart's background:
    // not before by the view's own, nor by the window and tab page behind it.
    view_->viewport()->setAutoFillBackground(false);
    view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    auto* png = new QPushButton(QStringLiteral("Als PNG speichern…"), this);
    png->setObjectName(QStringLiteral("SavePng"));
    auto* svg = new QPushButton(QStringLiteral("Als SVG speichern…"), this);
    svg->setObjectName(QStringLiteral("SaveSvg"));
    png->setToolTip(QStringLiteral("Dieses Diagramm als Bild (PNG) speichern"));
    svg->setToolTip(QStringLiteral("Dieses Diagramm als Vektorgrafik (SVG) speichern"));
    connect(png, &QPushButton::clicked, this, [this] {
        AskSaveFileName(this, QStringLiteral("Diagramm als PNG speichern"),
                        fileStem_ + QStringLiteral(".png"), QStringLiteral("PNG-Bilder (*.png)"),
                        QStringLiteral("png"),
                        [this](const QString& path) { SaveChartPng(*view_, path); });
    });
    connect(svg, &QPushButton::clicked, this, [this] {
        AskSaveFileName(this, QStringLiteral("Diagramm als SVG speichern"),
                        fileStem_ + QStringLiteral(".svg"), QStringLiteral("SVG-Grafiken (*.svg)"),
                        QStringLiteral("svg"),
                        [this](const QString& path) { SaveChartSvg(*view_, path); });
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(png);
    buttons->addWidget(svg);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
}

Label* LiveLine(const char* objectName) {
    auto* line = new Label;
    line->setObjectName(QString::fromLatin1(objectName));
    // The window's frames pace its texts already: each new text is painted
    // with the frame that brings it, ten a second (the last of a stopped
    // run shows a little later).
    line->setFrameInterval(1);
    line->setTextInterval(LiveTextIntervalMs);
    // Of a sentence whose numbers follow the run, only the numbers change.
    line->setRepaintsChangedWords(true);
    line->setFixedHeight(line->fontMetrics().height() + 4);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return line;
}

void ShowPointTip(bool over, const QString& text) {
    if (over) {
        QToolTip::showText(QCursor::pos(), text);
    } else {
        QToolTip::hideText();
    }
}

QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(axis, alignment);
    ThinAxisLines(axis);
    return axis;
}

void ThinAxisLines(QAbstractAxis* axis) {
    // Width 0 draws one pixel wide, as the chart's own width 1 does; but the
    // scene asks every grid line and tick in a repainted part of the plot
    // for its bounds, and only a line of width 0 answers without stroking
    // its outline first.
    const auto thin = [](QPen pen) {
        pen.setWidth(0);
        return pen;
    };
    axis->setLinePen(thin(axis->linePen()));
    axis->setGridLinePen(thin(axis->gridLinePen()));
    axis->setMinorGridLinePen(thin(axis->minorGridLinePen()));
}

void SetRoundRange(QValueAxis* axis, double low, double high, int ticks, RoundTop top) {
    if (!(high > low)) {
        high = low + 1;
    }
    // The round step whose number of intervals comes nearest to ticks - 1.
    const double wanted = std::max(ticks - 1, 1);
    const double power = std::pow(10.0, std::floor(std::log10((high - low) / wanted)));
    double step = power;
    for (double factor : {2.0, 5.0, 10.0}) {
        if (std::fabs((high - low) / (factor * power) - wanted) <
            std::fabs((high - low) / step - wanted)) {
            step = factor * power;
        }
    }
    if (top == RoundTop::Up) {
        high = std::ceil(high / step - 1e-9) * step;
    }
    // Every change of an axis lays out all the chart's series anew: none
    // where nothing changes.
    if (axis->min() == low && axis->max() == high && axis->tickInterval() == step &&
        axis->tickType() == QValueAxis::TicksDynamic) {
        return;
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    // Whole labels where the steps are whole, else as many places as they need.
    const int places = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(places));
    axis->setRange(low, high);
}

bool MovesVisibly(const QList<QPointF>& drawn, const QList<QPointF>& points,
                  QAbstractSeries* drawnAs) {
    if (drawn.size() != points.size()) {
        return true;
    }
    QChart* chart = drawnAs->chart();
    return !std::equal(drawn.begin(), drawn.end(), points.begin(),
                       [chart, drawnAs](const QPointF& a, const QPointF& b) {
                           const QPointF d =
                               chart->mapToPosition(a, drawnAs) - chart->mapToPosition(b, drawnAs);
                           return std::fabs(d.x()) < 0.25 && std::fabs(d.y()) < 0.25;
                       });
}

bool ReplaceVisibly(QXYSeries* series, const QList<QPointF>& points, QAbstractSeries* drawnAs) {
    if (!MovesVisibly(series->points(), points, drawnAs)) {
        return false;
    }
    series->replace(points);
    return true;
}

bool ReplacePoints(QXYSeries* series, const QList<QPointF>& points) {
    if (series->points() == points) {
        return false;
    }
    series->replace(points);
    return true;
}

QPen LinePen(const QColor& colour, qreal width, Qt::PenStyle style) {
    QPen pen(colour, width, style);
    pen.setCosmetic(true);
    return pen;
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, qreal width,
                     Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(LinePen(colour, width, style));
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes()) {
        series->attachAxis(axis);
    }
    return series;
}

template <class Series>
SeriesRow<Series>::SeriesRow(QChart* chart, const QString& objectName,
                             std::function<Series*()> make, InLegend legend)
    : chart_(chart), objectName_(objectName), make_(std::move(make)), legend_(legend) {}

template <class Series> Series* SeriesRow<Series>::at(std::size_t index) {
    while (pieces_.size() <= index) {
        Series* series = make_();
        const std::size_t i = pieces_.size();
        series->setObjectName(i == 0 ? objectName_ : objectName_ + QStringLiteral("/%1").arg(i));
        chart_->addSeries(series);
        for (QAbstractAxis* axis : chart_->axes()) {
            series->attachAxis(axis);
        }
        if (i > 0 || legend_ == InLegend::None) {
            for (QLegendMarker* marker : chart_->legend()->markers(series)) {
                marker->setVisible(false);
            }
        }
        if (tips_) {
            SetPointTips(series, tips_);
        }
        pieces_.push_back(series);
    }
    return pieces_[index];
}

template <class Series>
void SeriesRow<Series>::setTips(std::function<QString(const QPointF&)> text) {
    tips_ = std::move(text);
    for (Series* series : pieces_) {
        SetPointTips(series, tips_);
    }
}

template class SeriesRow<QLineSeries>;
template class SeriesRow<QAreaSeries>;

namespace {

// The piece `j` of pieces of `c` segments that share their ends: points
// j c .. (j + 1) c.
QList<QPointF> PiecePoints(const QList<QPointF>& points, std::size_t j, qsizetype c) {
    const qsizetype from = static_cast<qsizetype>(j) * c;
    const qsizetype to = std::min(from + c + 1, points.size());
    return from < to ? QList<QPointF>(points.begin() + from, points.begin() + to)
                     : QList<QPointF>();
}

// How many pieces of `c` segments hold `n` points.
std::size_t Pieces(qsizetype n, qsizetype c) {
    return static_cast<std::size_t>(n > 1 ? (n - 2) / c + 1 : n);
}

// Exactly the same point (QPointF's == allows for rounding, and takes
// longer).
bool SamePoint(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

// Makes the series of a line's pieces, all alike.
std::function<QLineSeries*()> LineMaker(const QString& name, const QPen& pen) {
    return [name, pen] {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(pen);
        return series;
    };
}

} // namespace

ChunkedLine::ChunkedLine(QChart* chart, const char* objectName, const QString& name,
                         const QPen& pen, qsizetype chunkPoints, std::size_t chunks,
                         qsizetype tailPoints)
    : chunkPoints_(chunkPoints), tailPoints_(tailPoints),
      chunks_(chart, QString::fromLatin1(objectName), LineMaker(name, pen)),
      tail_(chart, QString::fromLatin1(objectName) + QStringLiteral("/tail"), LineMaker(name, pen),
            InLegend::None) {
    for (std::size_t i = 0; i < chunks; ++i) {
        chunks_.at(i);
    }
    // The tail holds up to a chunk and a piece: up to C + T points.
    if (tailPoints_ > 0) {
        tail_.at(static_cast<std::size_t>((chunkPoints_ + tailPoints_ - 2) / tailPoints_));
    }
}

void ChunkedLine::setPoints(const QList<QPointF>& points) {
    setPointsFrom(0, points);
}

void ChunkedLine::setPointsFrom(qsizetype from, const QList<QPointF>& rest) {
    from = std::min(from, points_.size());
    // Where the new line leaves the one drawn.
    const qsizetype common =
        from +
        (std::mismatch(rest.begin(), rest.end(), points_.cbegin() + from, points_.cend(), SamePoint)
             .first -
         rest.begin());
    const qsizetype before = points_.size();
    if (common == from + rest.size() && common == before) {
        return;
    }
    if (from == 0) {
        points_ = rest;
    } else {
        points_.resize(from);
        points_.append(rest);
    }
    // Chunk j holds points j C .. (j + 1) C; a change at point d touches the
    // chunks from the one that ends there.
    const qsizetype c = chunkPoints_;
    const auto first = static_cast<std::size_t>(common > 0 ? (common - 1) / c : 0);
    if (tailPoints_ > 0) {
        SetWithTail(first);
        return;
    }
    const std::size_t used = Pieces(points_.size(), c);
    for (std::size_t j = first; j < std::max(used, Pieces(before, c)); ++j) {
        QLineSeries* series = chunks_.at(j);
        if (j < used) {
            series->replace(PiecePoints(points_, j, c));
        } else if (series->count() > 0) {
            series->clear();
        }
    }
}

void ChunkedLine::SetWithTail(std::size_t first) {
    const QList<QPointF>& points = points_;
    // A series that turns empty, or stops being empty, repaints the corner
    // of the plot where an empty series stands, and with it everything
    // between there and the columns the frame changed. So, once the line
    // has points, a chunk or piece of the tail that it does not use holds
    // a single point (which draws nothing) where the next ones will begin:
    // a chunk the first point of the tail, a piece of the tail the first
    // point of its last piece in use.
    const qsizetype c = chunkPoints_;
    const qsizetype t = tailPoints_;
    // A chunk is full once the line reaches a piece of the tail past its
    // end: the last few points of a growing line may still change.
    const std::size_t full =
        static_cast<std::size_t>(points.size() > t + 1 ? (points.size() - 1 - t) / c : 0);
    const QList<QPointF> rest = points.mid(static_cast<qsizetype>(full) * c);
    const std::size_t pieces = rest.size() > 1 ? Pieces(rest.size(), t) : 0;
    const auto parked = [](const QList<QPointF>& line, qsizetype at) {
        return line.isEmpty() ? QList<QPointF>() : QList<QPointF>{line[at]};
    };
    // Chunks from the first that changed, and those that are full now.
    for (std::size_t j = std::min(first, fullChunks_); j < full; ++j) {
        ReplacePoints(chunks_.at(j), PiecePoints(points, j, c));
    }
    // The chunks after the full ones move with the tail's first point.
    const QList<QPointF> chunkParked = parked(rest, 0);
    if (!std::equal(chunkParked.begin(), chunkParked.end(), chunksParked_.begin(),
                    chunksParked_.end(), SamePoint) ||
        full < fullChunks_) {
        for (std::size_t j = full; j < chunks_.size(); ++j) {
            ReplacePoints(chunks_.at(j), chunkParked);
        }
        chunksParked_ = chunkParked;
    }
    fullChunks_ = full;
    const QList<QPointF> pieceParked =
        parked(rest, pieces > 0 ? static_cast<qsizetype>(pieces - 1) * t : 0);
    for (std::size_t i = 0; i < std::max(pieces, tail_.size()); ++i) {
        ReplacePoints(tail_.at(i), i < pieces ? PiecePoints(rest, i, t) : pieceParked);
    }
}

void ChunkedLine::setTips(const std::function<QString(const QPointF&)>& text) {
    chunks_.setTips(text);
    tail_.setTips(text);
}

void ChunkedLine::clear() {
    setPoints({});
}

ChunkedBand::ChunkedBand(QChart* chart, const char* objectName, const QString& name,
                         const QColor& colour, const QColor& border, qsizetype chunkPoints,
                         std::size_t chunks)
    : chunkPoints_(chunkPoints),
      pieces_(chart, QString::fromLatin1(objectName), [name, colour, border] {
          auto* piece = new QAreaSeries;
          piece->setUpperSeries(new QLineSeries(piece));
          piece->setLowerSeries(new QLineSeries(piece));
          piece->setName(name);
          piece->setColor(colour);
          piece->setBorderColor(border);
          return piece;
      }) {
    for (std::size_t i = 0; i < chunks; ++i) {
        pieces_.at(i);
    }
}

void ChunkedBand::setPoints(const QList<QPointF>& upper, const QList<QPointF>& lower) {
    const std::size_t used = Pieces(upper.size(), chunkPoints_);
    for (std::size_t j = 0; j < std::max(used, pieces_.size()); ++j) {
        QAreaSeries* piece = pieces_.at(j);
        // Each edge laid out anew only where it changed: a histogram's
        // bars change their tops from frame to frame, not their feet.
        ReplacePoints(piece->upperSeries(), PiecePoints(upper, j, chunkPoints_));
        ReplacePoints(piece->lowerSeries(), PiecePoints(lower, j, chunkPoints_));
    }
    upper_ = upper;
}

void ChunkedBand::clear() {
    setPoints({}, {});
}
