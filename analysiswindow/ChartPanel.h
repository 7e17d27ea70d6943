// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>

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

// The analysis window's colours: the main window's, and the theory's.
inline const QColor LeftColour{0x00, 0x00, 0xFF};   // the left dog's side
inline const QColor RightColour{0xFF, 0x00, 0x00};  // the right dog's side
inline const QColor TheoryColour{0x20, 0x20, 0x20}; // exact values
inline const QColor BandColour{0x90, 0x90, 0x90, 0x60};

// A value axis with a German title, localised numbers and ticks at round
// values; added to `chart` at `alignment`.
QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title);
// Sets the range [0, top] with ticks at round steps: 1, 2 or 5 times a power
// of ten, about `ticks` of them.
void SetRoundRange(QValueAxis* axis, double low, double high, int ticks = 6);
// A line series of `colour` and `width`, named for the legend, added to
// `chart` on its first two axes.
QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, qreal width,
                     Qt::PenStyle style = Qt::SolidLine);
