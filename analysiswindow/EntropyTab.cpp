// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntropyTab.h"

#include "ChartPanel.h"
#include "Label.h"
#include "PlotColumns.h"
#include "Texts.h"

#include "RunRecord.h"
#include "Theory.h"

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

int PlotColumns(const QChart* chart) {
    const int width = static_cast<int>(chart->plotArea().width());
    return width >= 16 ? width : 800;
}

} // namespace

EntropyTab::EntropyTab(const RunRecord& record, QWidget* parent)
    : RunTab(record, parent),
      panel_(new ChartPanel(QStringLiteral("Entropie: ln C(N, L) über den ganzen Lauf, ihr Maximum "
                                           "und ihr Erwartungswert"),
                            QStringLiteral("kormelauf-entropie"))),
      summary_(LiveLine("Summary")) {
    QChart* chart = panel_->chart();
    chart->setTitle(QStringLiteral("Entropie der Aufteilung, ln C(N, L)"));
    x_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("Sprünge"));
    y_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("ln C(N, L)"));
    maximum_ =
        AddLine(chart, QStringLiteral("Maximum ln C(N, ⌊N/2⌋)"), TheoryColour, 1, Qt::DashLine);
    maximum_->setObjectName(QStringLiteral("Maximum"));
    run_ = std::make_unique<GrowingLine>(chart, "Run", QStringLiteral("Dieser Lauf: ln C(N, L)"),
                                         LeftColour, 1);
    expected_ =
        AddLine(chart, QStringLiteral("Erwartungswert E[ln C(N, L)] (exakt)"), TheoryColour, 1.5);
    expected_->setObjectName(QStringLiteral("Expected"));

    const auto runTip = [this](const QPointF& point) {
        const RunRecord& r = this->record();
        const auto t = static_cast<std::uint64_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(r.Jumps())));
        const RunRecord::MinMax range = r.Range(t, t + 1);
        if (range.min == range.max) {
            return QStringLiteral("Sprung %1: %2 links, ln C(%3, %2) = %4")
                .arg(WholeNumber(t), QString::number(range.min), QString::number(r.Fleas()),
                     DecimalNumber(SplitEntropy(r.Fleas(), range.min), 3));
        }
        return QStringLiteral("Um Sprung %1: %2 bis %3 links")
            .arg(WholeNumber(t), QString::number(range.min), QString::number(range.max));
    };
    run_->setTips(runTip);
    SetPointTips(expected_, [this](const QPointF& point) {
        const auto t = static_cast<std::uint64_t>(std::max(0.0, std::round(point.x())));
        return QStringLiteral("Nach %1: E[ln C(N, L)] = %2")
            .arg(JumpsDative(t), curve_ ? DecimalNumber(curve_->At(t), 3) : QString());
    });
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        if (currentWidget() == content() && PlotColumns(panel_->chart()) != columns_) {
            QTimer::singleShot(0, this, [this] { refresh(); });
        }
    });

    panel_->view()->setAccessibleDescription(
        QStringLiteral("Blau: die Entropie ln C(N, L) der Aufteilung in diesem Lauf, je Bildspalte "
                       "kleinster und größter Wert. Gestrichelt: ihr Maximum bei der "
                       "Gleichverteilung. Schwarz: ihr exakter Erwartungswert. Die Zahlen stehen "
                       "unter dem Diagramm."));
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(panel_, 1);
    layout->addWidget(summary_);
}

void EntropyTab::draw() {
    const RunRecord& r = record();
    const int n = r.Fleas();
    const std::uint64_t jumps = r.Jumps();
    const std::uint64_t bound = PlotBound(jumps);
    if (!curve_ || curve_->Fleas() != n) {
        curve_ = std::make_unique<ExpectedEntropyCurve>(n);
        entropy_ = EntropyTable(n);
    }
    columns_ = PlotColumns(panel_->chart());

    // The theory over the whole plot, drawn anew only with a new plot.
    const std::array<std::uint64_t, 3> key{static_cast<std::uint64_t>(n), bound,
                                           static_cast<std::uint64_t>(columns_)};
    const double maximum = MaxEntropy(n);
    if (key != theoryKey_) {
        theoryKey_ = key;
        QList<QPointF> expected;
        // The curve through its exact values at both ends of each span: where
        // it alternates with the parity of t, the two ends of a span of even
        // length show both of its values.
        for (const ColumnSpan& span :
             ColumnSpans(bound, std::min(columns_, TheoryColumns), bound)) {
            expected.append({static_cast<double>(span.from), curve_->At(span.from)});
            if (span.to - span.from > 1) {
                expected.append({static_cast<double>(span.to - 1), curve_->At(span.to - 1)});
            }
        }
        const auto end = static_cast<double>(bound);
        if (expected.back().x() != end) {
            expected.append({end, curve_->At(bound)}); // to the right end
        }
        // A new axis range lays out every series: empty ones cost nothing.
        expected_->clear();
        maximum_->clear();
        run_->clear();
        SetRoundRange(x_, 0, end, 6);
        SetRoundRange(y_, 0, maximum * 1.08, 6);
        expected_->replace(expected);
        maximum_->replace(QList<QPointF>{{0, maximum}, {end, maximum}});
    }

    // The run: min and max per pixel column.
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns_, bound);
    const std::vector<Envelope> envelope = EntropyEnvelope(r, spans, entropy_);
    QList<QPointF> run;
    run.reserve(static_cast<qsizetype>(2 * spans.size()));
    for (std::size_t c = 0; c < spans.size(); ++c) {
        const auto x = static_cast<double>(spans[c].from);
        run.append({x, envelope[c].low});
        if (spans[c].to - spans[c].from > 1) {
            run.append({x, envelope[c].high});
        }
    }
    run_->setPoints(run);

    summary_->setText(QStringLiteral("Jetzt %1 links: ln C(%2, %1) = %3. Maximum bei %4 links: "
                                     "ln C(%2, %4) = %5. Erwartungswert nach %6: %7.")
                          .arg(QString::number(r.Current()), QString::number(n),
                               DecimalNumber(entropy_[static_cast<std::size_t>(r.Current())], 3),
                               QString::number(n / 2), DecimalNumber(maximum, 3),
                               JumpsDative(jumps), DecimalNumber(curve_->At(jumps), 3)));
}

EntropyTab::~EntropyTab() = default;
