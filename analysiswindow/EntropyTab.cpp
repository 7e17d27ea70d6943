// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntropyTab.h"

#include "ChartPanel.h"
#include "PlotColumns.h"
#include "Texts.h"

#include "RunRecord.h"
#include "Theory.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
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
      summary_(new QLabel) {
    QChart* chart = panel_->chart();
    chart->setTitle(QStringLiteral("Entropie der Aufteilung, ln C(N, L)"));
    x_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("Sprünge"));
    y_ = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("ln C(N, L)"));
    maximum_ =
        AddLine(chart, QStringLiteral("Maximum ln C(N, ⌊N/2⌋)"), TheoryColour, 1, Qt::DashLine);
    maximum_->setObjectName(QStringLiteral("Maximum"));
    run_ = AddLine(chart, QStringLiteral("Dieser Lauf: ln C(N, L)"), LeftColour, 1);
    run_->setObjectName(QStringLiteral("Run"));
    expected_ =
        AddLine(chart, QStringLiteral("Erwartungswert E[ln C(N, L)] (exakt)"), TheoryColour, 1.5);
    expected_->setObjectName(QStringLiteral("Expected"));

    SetPointTips(run_, [this](const QPointF& point) {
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
    });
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

    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(panel_, 1);
    layout->addWidget(summary_);
}

EntropyTab::~EntropyTab() = default;

void EntropyTab::draw() {
    const RunRecord& r = record();
    const int n = r.Fleas();
    const std::uint64_t jumps = r.Jumps();
    if (!curve_ || curve_->Fleas() != n) {
        curve_ = std::make_unique<ExpectedEntropyCurve>(n);
    }
    columns_ = PlotColumns(panel_->chart());
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns_);
    const std::vector<Envelope> entropy = EntropyEnvelope(r, spans);

    QList<QPointF> run, expected;
    run.reserve(static_cast<qsizetype>(2 * spans.size()));
    expected.reserve(static_cast<qsizetype>(2 * spans.size()));
    for (std::size_t c = 0; c < spans.size(); ++c) {
        const auto x = static_cast<double>(spans[c].from);
        const auto [low, high] = curve_->Range(spans[c].from, spans[c].to);
        run.append({x, entropy[c].low});
        expected.append({x, low});
        if (spans[c].to - spans[c].from > 1) {
            run.append({x, entropy[c].high});
            expected.append({x, high});
        }
    }
    const double maximum = MaxEntropy(n);
    const double end = static_cast<double>(std::max<std::uint64_t>(jumps, 1));
    run_->replace(run);
    expected_->replace(expected);
    maximum_->replace(QList<QPointF>{{0, maximum}, {end, maximum}});
    SetRoundRange(x_, 0, end, 6);
    SetRoundRange(y_, 0, maximum * 1.08, 6);

    summary_->setText(QStringLiteral("Jetzt %1 links: ln C(%2, %1) = %3. Maximum bei %4 links: "
                                     "ln C(%2, %4) = %5. Erwartungswert nach %6: %7.")
                          .arg(QString::number(r.Current()), QString::number(n),
                               DecimalNumber(SplitEntropy(n, r.Current()), 3),
                               QString::number(n / 2), DecimalNumber(maximum, 3),
                               JumpsDative(jumps), DecimalNumber(curve_->At(jumps), 3)));
    panel_->view()->setAccessibleDescription(summary_->text());
}
