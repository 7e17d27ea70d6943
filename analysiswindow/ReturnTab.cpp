// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/ReturnTab.h"

#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/Texts.h"

#include "analysis/RunRecord.h"
#include "analysis/Theory.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

enum Column { SplitColumn, KacColumn, TimeColumn, ReturnsColumn, ObservedColumn, ColumnCount };

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (column != SplitColumn) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        table->setItem(row, column, item);
    }
    if (item->text() != text) {
        item->setText(text);
    }
}

// A holder of a wrapping label whose text changes with the run: its height
// follows the lines the text needs at its width, and a new text lays out
// the window only when that changes. A label in a layout lays out the whole
// window with every new text (5 ms a frame with 1000 fleas, most of it in
// the other labels' line breaks).
class SteadyLabel : public QWidget {
public:
    explicit SteadyLabel(QLabel* label) : label_(label) {
        label->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(label->sizeHint().height());
    }
    QSize sizeHint() const override { return {label_->minimumSizeHint().width(), minimumHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Fits the height to the label's text at the present width.
    void fit() {
        const int needed = label_->heightForWidth(width());
        if (needed > 0 && needed != minimumHeight()) {
            setFixedHeight(needed);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        label_->setGeometry(rect());
        fit();
        QWidget::resizeEvent(event);
    }

private:
    QLabel* label_;
};

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

} // namespace

QString ReturnTab::replayCommand(std::uint32_t seed, int fleas) {
    return QStringLiteral("kormelauf --seed %1 --fleas %2").arg(seed).arg(fleas);
}

ReturnTab::Splits ReturnTab::plottedSplits(int fleas, std::uint64_t jumpsAfterBurnIn) {
    const ReturnPlot plot = PlottedSplits(fleas, jumpsAfterBurnIn);
    return {plot.first, plot.last};
}

double ReturnTab::kacTime(int k) {
    // Kac's times of this N, kept: each costs up to N/2 multiplications,
    // and a frame asks for a hundred and more with 1000 fleas.
    const int n = record().Fleas();
    if (kacFleas_ != n) {
        kacFleas_ = n;
        kacTimes_.assign(static_cast<std::size_t>(n) + 1, 0.0);
    }
    double& kac = kacTimes_[static_cast<std::size_t>(k)];
    if (kac == 0) {
        kac = KacReturnTime(n, k).value;
    }
    return kac;
}

ReturnTab::Splits ReturnTab::splitsNow() {
    const RunRecord& r = record();
    const ReturnPlot plot =
        PlottedSplits(r.Fleas(), JumpsAfterBurnIn(r), [this](int k) { return kacTime(k); });
    return {plot.first, plot.last};
}

ReturnTab::ReturnTab(const RunRecord& record, std::function<double()> pace, QWidget* parent)
    : RunTab(record, parent), pace_(std::move(pace)), table_(new QTableWidget(3, ColumnCount)),
      relaxation_(new QLabel), firstEven_(new QLabel), seed_(new QLabel),
      copy_(new QPushButton(tr("Befehl zum Wiederholen &kopieren"))), plotNote_(new QLabel),
      panel_(new ChartPanel(tr("Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, "
                               "nach Kac und in diesem Lauf"),
                            tr("kormelauf-wiederkehr", "the file name offered"))) {
    table_->setObjectName(QStringLiteral("Returns"));
    table_->setAccessibleName(tr("Wiederkehrzeiten: Start, Gleichstand und jetzige Aufteilung"));
    table_->setHorizontalHeaderLabels(
        {tr("Aufteilung"), tr("Mittlere Wiederkehrzeit\nnach Kac, 2ᴺ / C(N, k)"), tr("in Zeit"),
         tr("Rückkehren\nin diesem Lauf"), tr("Mittlere Wiederkehrzeit\nin diesem Lauf")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the next control
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header and the three rows, no more and no less.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                           3 * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth());

    for (QLabel* label : {relaxation_, firstEven_, seed_, plotNote_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    relaxation_->setObjectName(QStringLiteral("Relaxation"));
    firstEven_->setObjectName(QStringLiteral("FirstEven"));
    seed_->setObjectName(QStringLiteral("Seed"));
    plotNote_->setObjectName(QStringLiteral("PlotNote"));
    copy_->setObjectName(QStringLiteral("CopySeed"));
    copy_->setToolTip(tr("Kopiert den Befehl, der diesen Lauf im Hauptfenster genau "
                         "so wieder ablaufen lässt"));
    connect(copy_, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(
            replayCommand(this->record().Seed(), this->record().Fleas()));
    });

    QChart* chart = panel_->chart();
    chart->setTitle(tr("Mittlere Wiederkehrzeit, wo der Lauf sie zeigen kann"));
    x_ = AddValueAxis(chart, Qt::AlignBottom, tr("Flöhe links (k)"));
    y_ = new QLogValueAxis;
    y_->setTitleText(tr("Sprünge"));
    y_->setBase(10);
    y_->setLabelFormat(QStringLiteral("%.0f"));
    y_->setMinorTickCount(-1);
    chart->addAxis(y_, Qt::AlignLeft);
    kac_ = AddLine(chart, tr("Nach Kac: 2ᴺ / C(N, k)"), TheoryColour, 1.5);
    kac_->setObjectName(QStringLiteral("Kac"));
    kac_->setPointsVisible(true);
    observed_ = new QScatterSeries;
    observed_->setObjectName(QStringLiteral("Observed"));
    observed_->setName(tr("Dieser Lauf: Sprünge je Besuch"));
    observed_->setColor(LeftColour);
    observed_->setBorderColor(LeftColour);
    observed_->setMarkerSize(8);
    chart->addSeries(observed_);
    observed_->attachAxis(x_);
    observed_->attachAxis(y_);
    const auto tip = [this](const QPointF& point) {
        const RunRecord& r = this->record();
        const int k = std::clamp(static_cast<int>(std::lround(point.x())), 0, r.Fleas());
        QString text = tr("%1 links: nach Kac im Mittel alle %2")
                           .arg(QString::number(k), JumpsText(KacReturnTime(r.Fleas(), k)));
        if (r.Jumps() >= r.BurnIn() && VisitsAfterBurnIn(r, k) > 0) {
            const std::uint64_t visits = VisitsAfterBurnIn(r, k);
            text += tr("; in diesem Lauf nach der Einschwingzeit %1 Besuche, alle %2", nullptr,
                       PluralCount(static_cast<double>(visits)))
                        .arg(WholeNumber(visits), JumpsText(AsDecimalPower(JumpsPerVisit(r, k))));
        }
        return text;
    };
    SetPointTips(kac_, tip);
    SetPointTips(observed_, tip);
    panel_->view()->setAccessibleDescription(
        tr("Logarithmisch aufgetragen, je Zahl k von Flöhen links, für die Aufteilungen, zu denen "
           "der Lauf oft genug zurückkehren sollte: schwarz die mittlere Wiederkehrzeit nach Kac, "
           "blaue Punkte die Sprünge je Besuch in diesem Lauf nach der Einschwingzeit."));

    // The texts on the left, the plot on the right: at the window's smallest
    // size the plot keeps the height it needs beside the table.
    auto* texts = new QVBoxLayout;
    texts->addWidget(relaxation_);
    firstEvenHolder_ = new SteadyLabel(firstEven_);
    texts->addWidget(firstEvenHolder_);
    texts->addWidget(seed_);
    texts->addWidget(copy_, 0, Qt::AlignLeft);
    texts->addWidget(plotNote_);
    texts->addStretch();
    auto* below = new QHBoxLayout;
    below->addLayout(texts, 1);
    below->addWidget(panel_, 2);
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(table_);
    layout->addLayout(below, 1);

    // Tab follows the page: the table, the copy button, the plot and then
    // its buttons.
    QWidget* previous = table_;
    for (QWidget* next : {static_cast<QWidget*>(copy_), static_cast<QWidget*>(panel_->view()),
                          panel_->findChild<QWidget*>(QStringLiteral("SavePng")),
                          panel_->findChild<QWidget*>(QStringLiteral("SaveSvg"))}) {
        if (next != nullptr) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

void ReturnTab::writeTable() {
    const RunRecord& r = record();
    if (!r.Started()) {
        return;
    }
    const int n = r.Fleas();
    const double perSecond = pace_ ? pace_() : 0.0;
    const int even = n / 2;

    const QString timeHeader =
        tr("in Zeit, bei %1\nSprüngen pro Sekunde", nullptr, PluralCount(perSecond))
            .arg(DecimalNumber(perSecond, perSecond == std::floor(perSecond) ? 0 : 1));
    if (table_->horizontalHeaderItem(TimeColumn)->text() != timeHeader) {
        table_->horizontalHeaderItem(TimeColumn)->setText(timeHeader);
    }
    const struct {
        QString name;
        int k;
    } rows[] = {
        {tr("Start: %1 links").arg(r.Start()), r.Start()},
        {(n % 2 == 0 ? tr("Gleichstand: %1 links") : tr("Mitte: %1 links")).arg(even), even},
        {tr("Jetzt: %1 links").arg(r.Current()), r.Current()},
    };
    for (int row = 0; row < 3; ++row) {
        const int k = rows[row].k;
        const DecimalPower kac = KacReturnTime(n, k);
        const std::uint64_t returns = r.Returns()[static_cast<std::size_t>(k)];
        SetCell(table_, row, SplitColumn, rows[row].name);
        SetCell(table_, row, KacColumn, JumpsText(kac));
        SetCell(table_, row, TimeColumn, DurationText(kac, perSecond));
        SetCell(table_, row, ReturnsColumn, WholeNumber(returns));
        SetCell(table_, row, ObservedColumn,
                returns > 0 ? JumpsText(AsDecimalPower(MeanReturnLength(r, k)))
                            : QStringLiteral("–"));
    }

    const std::int64_t reached = r.FirstVisit(even);
    const QString observed =
        reached >= 0
            ? tr("in diesem Lauf nach %1").arg(JumpsDative(static_cast<std::uint64_t>(reached)))
            : tr("in diesem Lauf noch nicht (nach %1)").arg(JumpsDative(r.Jumps()));
    const QString firstEven =
        tr("Erstes Erreichen von %1 links: erwartet nach %2 "
           "Sprüngen, %3.")
            .arg(QString::number(even), DecimalNumber(ExpectedFirstEvenTime(n, r.Start()), 1),
                 observed);
    if (firstEven_->text() != firstEven) {
        firstEven_->setText(firstEven);
        static_cast<SteadyLabel*>(firstEvenHolder_)->fit();
    }

    const Splits splits = splitsNow();
    QString note;
    if (splits.first <= splits.last) {
        note =
            tr("Im Diagramm: die Aufteilungen von %1 bis %2 links, zu denen der "
               "Lauf nach der Einschwingzeit von %3 nach Kac mindestens %4-mal "
               "zurückgekehrt sein sollte; blau die Sprünge je Besuch nach der Einschwingzeit, wo "
               "er es ist.")
                .arg(QString::number(splits.first), QString::number(splits.last),
                     JumpsDative(r.BurnIn()), QString::number(PlottedReturns));
    } else {
        note = tr("Das Diagramm vergleicht die Aufteilungen, zu denen der Lauf nach "
                  "der Einschwingzeit von %1 nach Kac mindestens %2-mal zurückgekehrt "
                  "sein sollte: ab etwa %3.")
                   .arg(JumpsDative(r.BurnIn()), QString::number(PlottedReturns),
                        JumpsDative(FirstPlottedJump(n, r.BurnIn())));
    }
    SetText(plotNote_, note);
}

void ReturnTab::draw() {
    writeTable();
    const RunRecord& r = record();
    const int n = r.Fleas();
    SetText(relaxation_, tr("Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit schrumpft der "
                            "Abstand des Erwartungswerts von N/2 auf den e-ten Teil.")
                             .arg(JumpsText(AsDecimalPower(RelaxationTime(n)))));
    SetText(seed_, tr("Startwert dieses Laufs: %1. Derselbe Lauf noch einmal:\n%2")
                       .arg(QString::number(r.Seed()), replayCommand(r.Seed(), n)));
    drawPlot();
}

void ReturnTab::drawPlot() {
    const RunRecord& r = record();
    const int n = r.Fleas();
    const Splits splits = splitsNow();
    // The run's time between visits where it has come back often enough
    // after its burn-in.
    QList<QPointF> observed;
    for (const ReturnPoint& point : ReturnPlotOf(r, [this](int k) { return kacTime(k); }).points) {
        if (point.jumpsPerVisit > 0) {
            observed.append({static_cast<double>(point.split), point.jumpsPerVisit});
        }
    }
    // Kac's curve and the axes change with the splits shown, the run's
    // points with each return.
    if (plottedFleas_ != n || splits.first != plotted_.first || splits.last != plotted_.last) {
        plottedFleas_ = n;
        plotted_ = splits;
        QList<QPointF> kac;
        for (int k = splits.first; k <= splits.last; ++k) {
            kac.append({static_cast<double>(k), KacReturnTime(n, k).value});
        }
        // Clear the points first: no layout of the old ones on the new axes.
        observed_->clear();
        kac_->replace(kac);
        const bool any = splits.first <= splits.last;
        const double low = any ? splits.first - 0.5 : n / 2 - 1.5;
        const double high = any ? splits.last + 0.5 : n / 2 + 1.5;
        SetRoundRange(x_, low, high, std::min(static_cast<int>(high - low) + 1, 11));
    }
    // Decades that hold Kac's times and the run's means: the middle's Kac
    // time is at least 2 and a return takes at least 2 jumps.
    double bottom = HUGE_VAL, top = 0;
    for (const QList<QPointF>& points : {kac_->points(), observed}) {
        for (const QPointF& p : points) {
            bottom = std::min(bottom, p.y());
            top = std::max(top, p.y());
        }
    }
    const double from = top > 0 ? std::pow(10.0, std::floor(std::log10(bottom))) : 1.0;
    const double to =
        top > 0 ? std::pow(10.0, std::max(std::ceil(std::log10(top)), std::log10(from) + 1))
                : 100.0;
    if (y_->min() != from || y_->max() != to) {
        y_->setRange(from, to);
    }
    ReplacePoints(observed_, observed);
}
