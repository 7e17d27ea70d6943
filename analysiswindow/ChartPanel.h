// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QPushButton;
class QValueAxis;
class QXYSeries;

// One plot of the analysis window: a chart view, with buttons below it that
// save the chart as PNG and as SVG. The view takes the keyboard focus and
// carries the accessible name and description, as a picture would.
class ChartPanel : public QWidget {
    Q_OBJECT

public:
    // `name`: the accessible name and the PNG/SVG title; `fileStem`: the
    // file name offered when saving.
    ChartPanel(const QString& name, const QString& fileStem, QWidget* parent = nullptr);

    QChart* chart() const { return chart_; }
    QChartView* view() const { return view_; }

private:
    QChart* chart_;
    QChartView* view_;
    QString fileStem_;
};

// Shows `text` as the tooltip at the pointer, or hides the tooltip.
void ShowPointTip(bool over, const QString& text);
// A series' points as tooltips: the text for the point under the pointer,
// while it is over the series.
template <class Series>
void SetPointTips(Series* series, std::function<QString(const QPointF&)> text) {
    QObject::connect(series, &Series::hovered, series,
                     [text = std::move(text)](const QPointF& point, bool over) {
                         ShowPointTip(over, over ? text(point) : QString());
                     });
}

// Series of one kind in a row on a chart, the pieces of a ChunkedLine or
// ChunkedBand: named `objectName`, `objectName`/1, /2, ..., on the chart's
// axes, with the same tooltips; only the first has an entry in the legend,
// or none does.
enum class InLegend { First, None };
template <class Series> class SeriesRow {
public:
    // `make()` makes the series for the next piece, before it joins the chart.
    SeriesRow(QChart* chart, const QString& objectName, std::function<Series*()> make,
              InLegend legend = InLegend::First);
    // Piece `index`, made (with those before it) where it is not there yet.
    Series* at(std::size_t index);
    std::size_t size() const { return pieces_.size(); }
    // The tooltip of the points, on every piece.
    void setTips(std::function<QString(const QPointF&)> text);

private:
    QChart* chart_;
    QString objectName_;
    std::function<Series*()> make_;
    InLegend legend_;
    std::function<QString(const QPointF&)> tips_;
    std::vector<Series*> pieces_;
};

// A line drawn as a row of short series ("chunks") of one pen, each of
// `chunkPoints` segments and sharing its last point with the next. A chart
// lays out and repaints a series in full whenever it changes, and a frame
// repaints every series that crosses the part of the plot it changed. So a
// frame that adds points to a growing line, as a run's plot does, lays out
// its last chunk only; and of a curve across the plot, only the chunks
// that cross the columns a frame changed are drawn again.
//
// A line that grows at its end, changing only its last few points, can
// have a tail: then a chunk holds its points only once the line reaches
// `tailPoints` points past its end, and the points after the last full
// chunk are drawn by a row of shorter pieces of `tailPoints` segments.
// A frame then repaints the last few columns of the line, and the area of
// a whole chunk only when one is full, not the growing last chunk's area
// every frame. The chunks and pieces a line with a tail does not use hold
// a single point each, which draws nothing.
class ChunkedLine {
public:
    // The first chunk is named `objectName` and stands in the legend for
    // the line; the others are `objectName`/1, /2, ... `chunks` of them are
    // made at once, so that series added to the chart later stay above the
    // whole line; more are made as they are needed. The pieces of a tail
    // are `objectName`/tail, `objectName`/tail/1, ..., all of them made at
    // once.
    ChunkedLine(QChart* chart, const char* objectName, const QString& name, const QPen& pen,
                qsizetype chunkPoints, std::size_t chunks, qsizetype tailPoints = 0);
    void setPoints(const QList<QPointF>& points);
    // The points from index `from` on are now `rest`, those before it stay
    // (`from` no further than the line's end): a line that grows hands on
    // its new end only.
    void setPointsFrom(qsizetype from, const QList<QPointF>& rest);
    const QList<QPointF>& points() const { return points_; }
    // Empties the line (before a new axis range, so that the chart does not
    // lay out the old points for it first).
    void clear();
    // The tooltip of the line's points, on every chunk and piece of the tail.
    void setTips(const std::function<QString(const QPointF&)>& text);

private:
    // Lays out the chunks from `first` on, and the tail.
    void SetWithTail(std::size_t first);

    qsizetype chunkPoints_;
    qsizetype tailPoints_;
    SeriesRow<QLineSeries> chunks_;
    SeriesRow<QLineSeries> tail_;
    std::size_t fullChunks_ = 0;
    QList<QPointF> chunksParked_;
    QList<QPointF> points_;
};

// A filled band between two curves across the plot, drawn as a row of short
// areas (`objectName`, `objectName`/1, ...): a frame that changes a few
// columns fills the band again only there. One long area costs far more
// than its pieces, too: the painter's work on a filled outline grows faster
// than its number of corners (a histogram of 140 bars fills 30 times
// faster in 9 pieces than in one).
class ChunkedBand {
public:
    ChunkedBand(QChart* chart, const char* objectName, const QString& name, const QColor& colour,
                const QColor& border, qsizetype chunkPoints, std::size_t chunks);
    // `upper` and `lower` at the same abscissae. Lays out only the pieces
    // whose points changed.
    void setPoints(const QList<QPointF>& upper, const QList<QPointF>& lower);
    const QList<QPointF>& upper() const { return upper_; }
    void clear();
    // The tooltip of the band's points, on every piece.
    void setTips(std::function<QString(const QPointF&)> text) { pieces_.setTips(std::move(text)); }
    // The first piece, which stands in the legend for the band.
    QAreaSeries* first() { return pieces_.at(0); }

private:
    qsizetype chunkPoints_;
    SeriesRow<QAreaSeries> pieces_;
    QList<QPointF> upper_;
};

// The shortest time between two texts of the run's figures shown, in
// milliseconds: numbers that change sixty times a second cannot be read,
// and cost as much as a plot to lay out and paint.
inline constexpr int LiveTextIntervalMs = 100;

class Label;
// A line of text that changes with the run: the program's own label, whose
// new texts never lay out the window anew. Set at most once a frame by the
// window, each new text repaints with whatever else that frame changed. Its
// height is a line of the font's.
Label* LiveLine(const char* objectName);

// The points a theory curve is drawn with across a plot: smooth curves
// need no more, whatever the plot's width.
inline constexpr int TheoryColumns = 240;
// The segments of each chunk of a theory curve or band: a frame that changes
// a few columns draws again the chunks there, a sixteenth of the plot or
// less.
inline constexpr qsizetype TheoryChunkPoints = 16;
// The chunks that a theory curve of `points` points fills.
inline constexpr std::size_t TheoryChunks(qsizetype points) {
    return static_cast<std::size_t>((points - 2) / TheoryChunkPoints + 1);
}

// The analysis window's colours: the main window's, and the theory's.
inline const QColor LeftColour{0x00, 0x00, 0xFF};   // the left dog's side
inline const QColor RightColour{0xFF, 0x00, 0x00};  // the right dog's side
inline const QColor TheoryColour{0x20, 0x20, 0x20}; // exact values
inline const QColor BandColour{0xD5, 0xD5, 0xD5};

// A value axis with a German title, localised numbers and ticks at round
// values; added to `chart` at `alignment`.
QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title);
// Draws the axis' line, ticks and grid lines with pens of width 0: the same
// single pixel, cheaper to repaint. For an axis already added to its chart.
void ThinAxisLines(QAbstractAxis* axis);
// Sets the range [low, high] with ticks at round steps (1, 2 or 5 times a
// power of ten), about `ticks` of them; RoundTop::Up moves `high` up to the
// next tick, so that a growing top changes the axis only now and then.
// Changes nothing when the axis already has that range and those ticks.
enum class RoundTop { Exact, Up };
void SetRoundRange(QValueAxis* axis, double low, double high, int ticks = 6,
                   RoundTop top = RoundTop::Exact);
// Hands `points` to the series unless it holds them already: true if it
// did. Each new set of points is laid out and drawn in full.
bool ReplacePoints(QXYSeries* series, const QList<QPointF>& points);
// Whether any of `points` would stand a quarter of a pixel or more from
// the one `drawn` in its place, in the chart (mapped as `drawnAs` is), or
// their number differs: a histogram of a long run changes every frame by
// far less than a pixel.
bool MovesVisibly(const QList<QPointF>& drawn, const QList<QPointF>& points,
                  QAbstractSeries* drawnAs);
// Hands `points` to the series where they move visibly (the series itself
// or the area it bounds mapped as `drawnAs`): true if it did.
bool ReplaceVisibly(QXYSeries* series, const QList<QPointF>& points, QAbstractSeries* drawnAs);
// A cosmetic pen: `width` pixels whatever the chart's scale.
QPen LinePen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine);
// A line series of `colour` and `width`, named for the legend, added to
// `chart` on its first two axes.
QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, qreal width,
                     Qt::PenStyle style = Qt::SolidLine);
