// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryTab.h"

#include "ChartPanel.h"
#include "Label.h"
#include "PlotColumns.h"
#include "Texts.h"

#include "RunRecord.h"
#include "Theory.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The plot's width in pixels, or a guess while it has none yet.
int PlotColumns(const QChart* chart) {
    const int width = static_cast<int>(chart->plotArea().width());
    return width >= 16 ? width : 800;
}

} // namespace

HistoryTab::HistoryTab(const RunRecord& record, QWidget* parent)
    : RunTab(record, parent),
      panel_(new ChartPanel(QStringLiteral("Verlauf: Anteil der Flöhe links über den ganzen Lauf"),
                            QStringLiteral("kormelauf-verlauf"))),
      summary_(LiveLine("Summary")), expectation_(LiveLine("Expectation")) {
    QChart* chart = panel_->chart();
    chart->setTitle(QStringLiteral("Anteil der Flöhe links über den ganzen Lauf"));
    x_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("Sprünge"));
    y_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("Anteil links (%)"));
    SetRoundRange(y_, 0, 100, 6);

    upper_ = new QLineSeries(this);
    lower_ = new QLineSeries(this);
    band_ = new QAreaSeries(upper_, lower_);
    band_->setObjectName(QStringLiteral("Band"));
    band_->setName(QStringLiteral("Erwartungswert ± 2 Standardabweichungen (exakt)"));
    band_->setColor(BandColour);
    band_->setBorderColor(Qt::transparent);
    chart->addSeries(band_);
    band_->attachAxis(x_);
    band_->attachAxis(y_);
    run_ = std::make_unique<GrowingLine>(chart, "Run", QStringLiteral("Dieser Lauf: Anteil links"),
                                         LeftColour, 1);
    mean_ = AddLine(chart, QStringLiteral("Erwartungswert (exakt)"), TheoryColour, 1.5);
    mean_->setObjectName(QStringLiteral("Mean"));

    const auto runTip = [this](const QPointF& point) {
        const RunRecord& r = this->record();
        const auto t = static_cast<std::uint64_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(r.Jumps())));
        const RunRecord::MinMax range = r.Range(t, t + 1);
        if (range.min == range.max) {
            return QStringLiteral("Sprung %1: %2 von %3 Flöhen links (%4 %)")
                .arg(WholeNumber(t), QString::number(range.min), QString::number(r.Fleas()),
                     DecimalNumber(100.0 * range.min / r.Fleas(), 1));
        }
        return QStringLiteral("Um Sprung %1: %2 bis %3 von %4 Flöhen links")
            .arg(WholeNumber(t), QString::number(range.min), QString::number(range.max),
                 QString::number(r.Fleas()));
    };
    run_->setTips(runTip);
    SetPointTips(mean_, [this](const QPointF& point) {
        const int n = this->record().Fleas();
        const double t = std::max(0.0, std::round(point.x()));
        return QStringLiteral("Nach %1 im Mittel %2 Flöhe links (%3 %), "
                              "Standardabweichung %4")
            .arg(JumpsDative(static_cast<std::uint64_t>(t)), DecimalNumber(ExpectedLeft(n, t), 2),
                 DecimalNumber(100 * ExpectedLeft(n, t) / n, 1),
                 DecimalNumber(std::sqrt(VarianceLeft(n, t)), 2));
    });

    // A new width of the plot is a new number of pixel columns.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        if (currentWidget() == content() && PlotColumns(panel_->chart()) != columns_) {
            QTimer::singleShot(0, this, [this] { refresh(); });
        }
    });

    panel_->view()->setAccessibleDescription(QStringLiteral(
        "Blau: der Anteil der Flöhe links in diesem Lauf, je Bildspalte kleinster und "
        "größter Wert. Schwarz: sein exakter Erwartungswert, grau: der Bereich von "
        "zwei Standardabweichungen darum. Die Zahlen stehen unter dem Diagramm."));
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(panel_, 1);
    layout->addWidget(summary_);
    layout->addWidget(expectation_);
}

void HistoryTab::draw() {
    const RunRecord& r = record();
    const int n = r.Fleas();
    const std::uint64_t jumps = r.Jumps();
    const std::uint64_t bound = PlotBound(jumps);
    columns_ = PlotColumns(panel_->chart());

    // The theory over the whole plot, drawn anew only with a new plot.
    const std::array<std::uint64_t, 3> key{static_cast<std::uint64_t>(n), bound,
                                           static_cast<std::uint64_t>(columns_)};
    if (key != theoryKey_) {
        theoryKey_ = key;
        QList<QPointF> mean, upper, lower;
        const auto theory = [&](std::uint64_t t) {
            const auto x = static_cast<double>(t);
            const double m = ExpectedLeft(n, x);
            const double spread = 2 * std::sqrt(VarianceLeft(n, x));
            mean.append({x, 100 * m / n});
            upper.append({x, std::min(100.0, 100 * (m + spread) / n)});
            lower.append({x, std::max(0.0, 100 * (m - spread) / n)});
        };
        const std::vector<ColumnSpan> all =
            ColumnSpans(bound, std::min(columns_, TheoryColumns), bound);
        for (const ColumnSpan& span : all) {
            theory(span.from);
        }
        if (all.back().from != bound) {
            theory(bound); // to the right end
        }
        // A new axis range lays out every series: empty ones cost nothing.
        for (QLineSeries* series : {mean_, upper_, lower_}) {
            series->clear();
        }
        run_->clear();
        SetRoundRange(x_, 0, static_cast<double>(bound), 6);
        mean_->replace(mean);
        upper_->replace(upper);
        lower_->replace(lower);
    }

    // The run: min and max per pixel column.
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns_, bound);
    const std::vector<Envelope> share = ShareEnvelope(r, spans);
    QList<QPointF> run;
    run.reserve(static_cast<qsizetype>(2 * share.size()));
    for (std::size_t c = 0; c < spans.size(); ++c) {
        const auto x = static_cast<double>(share[c].from);
        run.append({x, share[c].low});
        if (spans[c].to - spans[c].from > 1) {
            run.append({x, share[c].high});
        }
    }
    run_->setPoints(run);

    const auto t = static_cast<double>(jumps);
    summary_->setText(QStringLiteral("%1 Flöhe, %2; jetzt %3 links (%4 %).")
                          .arg(QString::number(n), JumpsText(jumps), QString::number(r.Current()),
                               DecimalNumber(100.0 * r.Current() / n, 1)));
    expectation_->setText(QStringLiteral("Exakt nach %1: %2 ± %3 links (Erwartungswert ± "
                                         "Standardabweichung); auf lange Sicht %4 ± %5.")
                              .arg(JumpsDative(jumps), DecimalNumber(ExpectedLeft(n, t), 2),
                                   DecimalNumber(std::sqrt(VarianceLeft(n, t)), 2),
                                   DecimalNumber(n / 2.0, 1), DecimalNumber(std::sqrt(n) / 2, 2)));
}

HistoryTab::~HistoryTab() = default;
