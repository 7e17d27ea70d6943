// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/TimeArrowTab.h"

#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/Texts.h"
#include "controls/CoreTextTable.h"
#include "controls/ErrorDisplay.h"
#include "controls/Label.h"
#include "simulation/FlohModell.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

TimeArrowTab::TimeArrowTab(std::uint64_t seed, QWidget* parent)
    : QWidget(parent), fleas_(new QSpinBox), from_(new QComboBox),
      panel_(new ChartPanel(tr("Zeitpfeil: ein Ausschnitt aus einem Lauf"),
                            tr("kormelauf-zeitpfeil", "the file name offered"))),
      forward_(new QPushButton(tr("Läuft v&orwärts"))),
      backward_(new QPushButton(tr("Läuft rüc&kwärts"))),
      restart_(new QPushButton(tr("Wertung neu &beginnen"))), outcome_(LiveLine("Outcome")),
      scoreLine_(LiveLine("Score", 2)), verdict_(LiveLine("Verdict", 2)), seed_(seed) {
    fleas_->setObjectName(QStringLiteral("QuizFleas"));
    fleas_->setRange(2, MaxFleas);
    fleas_->setValue(100);
    fleas_->setAccessibleName(tr("Flöhe im Lauf"));
    from_->setObjectName(QStringLiteral("QuizFrom"));
    from_->addItem(tr("vom Start an (alle Flöhe rechts)"));
    from_->addItem(tr("nach der Einschwingzeit"));
    from_->setCurrentIndex(1);
    from_->setAccessibleName(tr("Ausschnitt"));

    auto* settings = new QFormLayout;
    settings->addRow(tr("Flöhe:"), fleas_);
    settings->addRow(tr("Ausschnitt:"), from_);

    QChart* chart = panel_->chart();
    chart->setTitle(tr("Läuft der Film vorwärts oder rückwärts?"));
    QValueAxis* x = AddValueAxis(chart, Qt::AlignBottom, tr("Schritte des Ausschnitts"));
    QValueAxis* y = AddValueAxis(chart, Qt::AlignLeft, tr("Anteil links (%)"));
    line_ = AddLine(chart, tr("Anteil der Flöhe links"), LeftColour, 1.5);
    line_->setObjectName(QStringLiteral("Stretch"));
    SetRoundRange(x, 0, static_cast<double>(QuizStretchJumps), 5);
    SetRoundRange(y, 0, 100, 6);
    panel_->view()->setAccessibleDescription(
        tr("Der Anteil der Flöhe links über 200 Sprünge eines Laufs, vorwärts oder rückwärts "
           "gezeigt. Wetten Sie mit den Knöpfen darunter auf die Richtung."));

    forward_->setObjectName(QStringLiteral("Forward"));
    backward_->setObjectName(QStringLiteral("Backward"));
    restart_->setObjectName(QStringLiteral("Restart"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(forward_);
    buttons->addWidget(backward_);
    buttons->addStretch();
    buttons->addWidget(restart_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);
    layout->addWidget(outcome_);
    layout->addWidget(scoreLine_);
    layout->addWidget(verdict_);

    connect(forward_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] { bet(false); }));
    connect(backward_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] { bet(true); }));
    connect(restart_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                score_ = {};
                outcome_->setText({});
                showScore();
            }));
    // New settings: a new stretch for them, the score goes on.
    connect(fleas_, &QSpinBox::valueChanged, this,
            ErrorDisplay::Guard([this](int) { newRound(); }));
    connect(from_, &QComboBox::currentIndexChanged, this,
            ErrorDisplay::Guard([this](int) { newRound(); }));

    newRound();
    showScore();
}

void TimeArrowTab::newRound() {
    stretch_ =
        MakeQuizStretch(fleas_->value(), QuizStretchJumps,
                        from_->currentIndex() == 0 ? QuizFrom::Start : QuizFrom::Settled, seed_++);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(stretch_.share.size()));
    for (std::size_t s = 0; s < stretch_.share.size(); ++s) {
        points.append({static_cast<double>(s), stretch_.share[s]});
    }
    ReplacePoints(line_, points);
}

void TimeArrowTab::bet(bool backward) {
    const bool right = backward == stretch_.backward;
    score_.Bet(right);
    const QString way = stretch_.backward ? tr("rückwärts") : tr("vorwärts");
    outcome_->setText(right ? tr("Richtig: Der Film lief %1.").arg(way)
                            : tr("Falsch: Der Film lief %1.").arg(way));
    showScore();
    newRound();
}

void TimeArrowTab::showScore() {
    const BinomialBand band = GuessingBand(score_.bets);
    QString text = tr("%1 von %2 Wetten richtig (%3 %).")
                       .arg(QString::number(score_.right), QString::number(score_.bets),
                            DecimalNumber(score_.Share(), 0));
    if (score_.bets >= QuizBetsForVerdict) {
        text +=
            QLatin1Char(' ') +
            tr("Mit Raten (50 %) liegen mit %1 % Wahrscheinlichkeit %2 bis %3 richtig "
               "(%4 bis %5 %).")
                .arg(DecimalNumber(100 * band.probability, 1), QString::number(band.low),
                     QString::number(band.high), DecimalNumber(100.0 * band.low / score_.bets, 0),
                     DecimalNumber(100.0 * band.high / score_.bets, 0));
    }
    scoreLine_->setText(text);
    verdict_->setText(QString::fromStdString(QuizVerdictText(JudgeQuiz(score_), CoreTextTable())));
}
