// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/HistoryTab.h"

#include "analysis/PlotColumns.h"
#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/Texts.h"
#include "controls/Label.h"

#include "analysis/RunRecord.h"
#include "analysis/Theory.h"
#include "analysis/TimeArrow.h"

#include <QCheckBox>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSpinBox>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

HistoryTab::HistoryTab(const RunRecord& record, QWidget* parent)
    : RunPlotTab(record, tr("Verlauf: Anteil der Flöhe links über den ganzen Lauf"),
                 tr("kormelauf-verlauf", "the file name offered"),
                 tr("Anteil der Flöhe links über den ganzen Lauf"), tr("Anteil links (%)"), 1,
                 parent),
      expectation_(LiveLine("Expectation", 2)), runs_(new QSpinBox),
      severalFleas_(new QCheckBox(tr("Da&zu N = 10, 100 und 1000"))),
      backwards_(new QCheckBox(tr("&Rückwärts"))), backwardsNote_(LiveLine("BackwardsNote", 2)) {
    QChart* chart = panel()->chart();

    band_ = AddArea(chart, tr("Erwartungswert ± 2 Standardabweichungen (exakt)"), BandColour);
    band_->setObjectName(QStringLiteral("Band"));
    // The other runs' lines, beneath this run's: as many as may be drawn,
    // empty and out of the legend until they are (drawOtherRuns).
    for (std::size_t i = 0; i < MostRunsTogether - 1 + ComparedFleas(0).size(); ++i) {
        QLineSeries* line = AddLine(chart, QString(), LeftColour, 1);
        line->setObjectName(QStringLiteral("OtherRun"));
        for (QLegendMarker* marker : chart->legend()->markers(line)) {
            marker->setVisible(false);
        }
        SetPointTips(line, [this, i](const QPointF& point) {
            if (i >= others_.Setups().size()) {
                return QString();
            }
            const RunSetup& s = others_.Setups()[i];
            return tr("Lauf mit Startwert %1, %2 Flöhe: um Sprung %3 etwa %4 % links")
                .arg(QString::number(s.seed), QString::number(s.fleas),
                     WholeNumber(static_cast<std::uint64_t>(std::max(0.0, point.x()))),
                     DecimalNumber(point.y(), 1));
        });
        otherLines_.push_back(line);
    }
    addRun(tr("Dieser Lauf: Anteil links"));
    mean_ = AddArea(chart, tr("Erwartungswert (exakt)"), TheoryColour);
    mean_->setObjectName(QStringLiteral("Mean"));

    setRunTips([this](std::uint64_t t, int low, int high) {
        const int n = this->record().Fleas();
        if (low == high) {
            return tr("Sprung %1: %2 von %3 Flöhen links (%4 %)")
                .arg(WholeNumber(t), QString::number(low), QString::number(n),
                     DecimalNumber(100.0 * low / n, 1));
        }
        return tr("Um Sprung %1: %2 bis %3 von %4 Flöhen links")
            .arg(WholeNumber(t), QString::number(low), QString::number(high), QString::number(n));
    });
    SetPointTips(mean_, [this](const QPointF& point) {
        const int n = this->record().Fleas();
        const int start = this->record().Start();
        const double t = static_cast<double>(
            runJumpAt(static_cast<std::uint64_t>(std::max(0.0, std::round(point.x())))));
        return tr("Nach %1 im Mittel %2 Flöhe links (%3 %), "
                  "Standardabweichung %4")
            .arg(JumpsDative(static_cast<std::uint64_t>(t)),
                 DecimalNumber(ExpectedLeft(n, t, start), 2),
                 DecimalNumber(100 * ExpectedLeft(n, t, start) / n, 1),
                 DecimalNumber(std::sqrt(VarianceLeft(n, t, start)), 2));
    });

    panel()->view()->setAccessibleDescription(
        tr("Blau: der Anteil der Flöhe links in diesem Lauf, je Bildspalte kleinster und "
           "größter Wert. Schwarz: sein exakter Erwartungswert, grau: der Bereich von "
           "zwei Standardabweichungen darum. Die Zahlen stehen unter dem Diagramm."));
    content()->layout()->addWidget(expectation_);

    // Runs beside this one: 1 is this run alone.
    runs_->setObjectName(QStringLiteral("Runs"));
    runs_->setRange(1, MostRunsTogether);
    runs_->setValue(1);
    runs_->setAccessibleName(tr("Läufe im Verlauf"));
    runs_->setToolTip(tr("Wie viele Läufe gleicher Flohzahl und gleichen Starts zusammen: "
                         "dieser und die mit den folgenden Startwerten (1 bis 20)"));
    severalFleas_->setObjectName(QStringLiteral("SeveralFleas"));
    severalFleas_->setToolTip(tr("Dazu je einen Lauf von 10, 100 und 1000 Flöhen vom "
                                 "Startwert dieses Laufs, als Anteil: Je mehr Flöhe, desto "
                                 "enger bleibt der Anteil bei 50 %"));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Läufe:"));
    label->setBuddy(runs_);
    row->addWidget(label);
    row->addWidget(runs_);
    row->addWidget(severalFleas_);
    row->addStretch(1);
    static_cast<QBoxLayout*>(content()->layout())->addLayout(row);
    connect(runs_, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(severalFleas_, &QCheckBox::toggled, this, [this] { refresh(); });

    backwards_->setObjectName(QStringLiteral("Backwards"));
    backwards_->setToolTip(tr("Den Lauf vom letzten Sprung zum ersten zeichnen: Jeder Sprung "
                              "macht sich selbst rückgängig, also ist auch der rückwärts "
                              "gelesene Lauf ein möglicher Lauf des Modells."));
    connect(backwards_, &QCheckBox::toggled, this, [this] { refresh(); });
    backwardsNote_->setVisible(false);
    content()->layout()->addWidget(backwards_);
    content()->layout()->addWidget(backwardsNote_);
}

std::uint64_t HistoryTab::runJumpAt(std::uint64_t x) const {
    const std::uint64_t jumps = record().Jumps();
    return drawnBackwards_ ? jumps - std::min(x, jumps) : x;
}

void HistoryTab::drawTheory(const std::vector<ColumnSpan>& spans, std::uint64_t end,
                            bool reversed) {
    const RunRecord& r = record();
    if (!theory_ || theory_->Fleas() != r.Fleas() || theory_->Start() != r.Start()) {
        theory_.emplace(r.Fleas(), r.Start());
    }
    const std::vector<ShareTheoryColumn> theory =
        reversed ? ReversedShareTheory(*theory_, spans, r.Jumps()) : theory_->Columns(spans);
    std::vector<Envelope> mean, band;
    mean.reserve(theory.size());
    band.reserve(theory.size());
    for (const ShareTheoryColumn& column : theory) {
        mean.push_back({column.from, column.meanLow, column.meanHigh});
        band.push_back({column.from, column.bandLow, column.bandHigh});
    }
    drawRibbonTo(mean_, mean, TheoryHalfWidth, end);
    drawRibbonTo(band_, band, 0, end);
}

void HistoryTab::drawOtherRuns(const std::vector<ColumnSpan>& spans) {
    const RunRecord& r = record();
    // Backwards, this run alone: the others are drawn forwards only.
    const bool reversed = backwards_->isChecked();
    std::vector<RunSetup> setups =
        reversed ? std::vector<RunSetup>{}
                 : CompanionSeeds(r.Fleas(), r.Start(), r.Seed(), runs_->value());
    const std::size_t companions = setups.size();
    if (severalFleas_->isChecked() && !reversed) {
        for (const RunSetup& setup : ComparedFleas(r.Seed())) {
            setups.push_back(setup);
        }
    }
    others_.Set(setups);
    others_.AdvanceTo(r.Jumps());
    QChart* chart = panel()->chart();
    // The lines not in use: empty, out of the legend.
    for (std::size_t i = setups.size(); i < otherLines_.size(); ++i) {
        ReplacePoints(otherLines_[i], {});
        for (QLegendMarker* marker : chart->legend()->markers(otherLines_[i])) {
            marker->setVisible(false);
        }
    }
    // The other runs of this N in a paler blue, one legend entry for all;
    // the other N each in a colour of its own.
    static const QColor FleaColours[] = {QColor::fromRgb(PlotFleas10),
                                         QColor::fromRgb(PlotFleas100),
                                         QColor::fromRgb(PlotFleas1000)};
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const bool companion = i < companions;
        const QString name =
            companion ? tr("Läufe mit den Startwerten %1 bis %2")
                            .arg(QString::number(setups.front().seed),
                                 QString::number(setups[companions - 1].seed))
                      : tr("%1 Flöhe, Startwert %2")
                            .arg(QString::number(setups[i].fleas), QString::number(setups[i].seed));
        QColor colour = companion ? LeftColour.lighter(170) : FleaColours[(i - companions) % 3];
        QLineSeries* line = otherLines_[i];
        line->setName(name);
        line->setPen(LinePen(colour, 1));
        // One legend entry for all the runs of this N.
        for (QLegendMarker* marker : chart->legend()->markers(line)) {
            marker->setVisible(!companion || i == 0);
        }
    }
    const std::vector<std::vector<Envelope>> envelopes = others_.ShareEnvelopes(spans);
    for (std::size_t i = 0; i < envelopes.size(); ++i) {
        ReplacePoints(otherLines_[i], EnvelopeLine(spans, envelopes[i]));
    }
}

void HistoryTab::draw() {
    const RunRecord& r = record();
    const int n = r.Fleas();
    const std::uint64_t jumps = r.Jumps();
    const std::uint64_t bound = PlotBound(jumps);

    // The theory over the whole plot, drawn anew only with a new plot: per
    // pixel column, as the run, the smallest and largest value of its jumps.
    // Backwards, the run and its exact curves are read from the run's last
    // jump, which moves with every frame: both are drawn anew each time, to
    // the run's end.
    const bool reversed = backwards_->isChecked();
    const bool newPlot = preparePlot(n, bound, 100);
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns(), bound);
    if (newPlot || reversed || drawnBackwards_) {
        if (reversed) {
            drawTheory(spans, jumps, true);
        } else {
            drawTheory(ColumnSpans(bound, columns(), bound), bound, false);
        }
    }
    drawnBackwards_ = reversed;

    // The run: min and max per pixel column.
    drawRun(spans, [&r, reversed](const std::vector<ColumnSpan>& some) {
        return reversed ? ReversedShareEnvelope(r, some) : ShareEnvelope(r, some);
    });
    backwardsNote_->setVisible(reversed);
    if (reversed) {
        backwardsNote_->setText(
            tr("Rückwärts: Bei Schritt s steht der Stand nach Sprung %1 − s, die exakten "
               "Kurven laufen mit. Der Lauf endet, wo er begann: bei %2 Flöhen links.")
                .arg(WholeNumber(jumps), QString::number(r.Start())));
    }
    drawOtherRuns(spans);

    const auto t = static_cast<double>(jumps);
    summary()->setText(tr("%1 Flöhe, %2; jetzt %3 links (%4 %).")
                           .arg(QString::number(n), JumpsText(jumps), QString::number(r.Current()),
                                DecimalNumber(100.0 * r.Current() / n, 1)));
    expectation_->setText(tr("Exakt nach %1: %2 ± %3 links (Erwartungswert ± "
                             "Standardabweichung); auf lange Sicht %4 ± %5.")
                              .arg(JumpsDative(jumps),
                                   DecimalNumber(ExpectedLeft(n, t, r.Start()), 2),
                                   DecimalNumber(std::sqrt(VarianceLeft(n, t, r.Start())), 2),
                                   DecimalNumber(n / 2.0, 1), DecimalNumber(std::sqrt(n) / 2, 2)));
}
