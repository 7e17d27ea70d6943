// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/ReturnTab.h"

#include "analysiswindow/ChartPanel.h"
#include "controls/ErrorDisplay.h"
#include "controls/Label.h"
#include "analysiswindow/Texts.h"

#include "analysis/RunRecord.h"
#include "analysis/Theory.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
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

} // namespace

QString ReturnTab::ReplayCommand(std::uint32_t seed) {
    return QStringLiteral("kormelauf --seed %1").arg(seed);
}

ReturnTab::ReturnTab(const RunRecord& record, std::function<double()> pace, QWidget* parent)
    : RunTab(record, parent), pace_(std::move(pace)), table_(new QTableWidget(3, ColumnCount)),
      relaxation_(new QLabel), firstEven_(LiveLine("FirstEven")), seed_(new QLabel),
      copy_(new QPushButton(QStringLiteral("Befehl zum Wiederholen kopieren"))),
      panel_(new ChartPanel(QStringLiteral("Wiederkehr: mittlere Wiederkehrzeit je Aufteilung, "
                                           "nach Kac und in diesem Lauf"),
                            QStringLiteral("kormelauf-wiederkehr"))),
      tableHoldback_(ErrorDisplay::Guard([this] { WriteTable(); }), this) {
    tableHoldback_.setInterval(LiveTextIntervalMs, this);
    table_->setObjectName(QStringLiteral("Returns"));
    table_->setAccessibleName(
        QStringLiteral("Wiederkehrzeiten: Start, Gleichverteilung und jetzige Aufteilung"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Aufteilung"),
         QStringLiteral("Mittlere Wiederkehrzeit\nnach Kac, 2ᴺ / C(N, k)"),
         QStringLiteral("in Zeit"), QStringLiteral("Rückkehren\nin diesem Lauf"),
         QStringLiteral("Mittlere Wiederkehrzeit\nin diesem Lauf")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the next control
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed height for the header and the three rows: new figures in the
    // cells then repaint them and lay out nothing.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                           3 * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth());

    for (QLabel* label : {relaxation_, seed_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    relaxation_->setObjectName(QStringLiteral("Relaxation"));
    seed_->setObjectName(QStringLiteral("Seed"));
    copy_->setObjectName(QStringLiteral("CopySeed"));
    copy_->setToolTip(QStringLiteral("Kopiert den Befehl, der diesen Lauf im Hauptfenster genau "
                                     "so wieder ablaufen lässt"));
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ReplayCommand(this->record().Seed())); });

    QChart* chart = panel_->chart();
    chart->setTitle(QStringLiteral("Mittlere Wiederkehrzeit je Aufteilung"));
    x_ = AddValueAxis(chart, Qt::AlignBottom, QStringLiteral("Flöhe links (k)"));
    y_ = new QLogValueAxis;
    y_->setTitleText(QStringLiteral("Sprünge (logarithmisch)"));
    y_->setBase(10);
    y_->setLabelFormat(QStringLiteral("%.0e"));
    chart->addAxis(y_, Qt::AlignLeft);
    kac_ = AddLine(chart, QStringLiteral("Nach Kac: 2ᴺ / C(N, k)"), TheoryColour, 1.5);
    kac_->setObjectName(QStringLiteral("Kac"));
    observed_ = new QScatterSeries;
    observed_->setObjectName(QStringLiteral("Observed"));
    observed_->setName(QStringLiteral("Dieser Lauf: mittlere Zeit zwischen zwei Besuchen"));
    observed_->setColor(LeftColour);
    observed_->setBorderColor(LeftColour);
    observed_->setMarkerSize(7);
    chart->addSeries(observed_);
    observed_->attachAxis(x_);
    observed_->attachAxis(y_);
    const auto tip = [this](const QPointF& point) {
        const RunRecord& r = this->record();
        const int k = std::clamp(static_cast<int>(std::lround(point.x())), 0, r.Fleas());
        const auto i = static_cast<std::size_t>(k);
        const std::uint64_t returns = r.Returns()[i];
        QString text = QStringLiteral("%1 links: nach Kac im Mittel %2")
                           .arg(QString::number(k), JumpsText(KacReturnTime(r.Fleas(), k)));
        if (returns > 0) {
            text += QStringLiteral("; in diesem Lauf %1 Rückkehren, im Mittel nach %2")
                        .arg(WholeNumber(returns),
                             JumpsDative(static_cast<std::uint64_t>(
                                 std::llround(static_cast<double>(r.ReturnLengthSum()[i]) /
                                              static_cast<double>(returns)))));
        }
        return text;
    };
    panel_->view()->setToolTip(
        QStringLiteral("Kacs Zeit ist die mittlere Wiederkehrzeit im Gleichgewicht. Aufteilungen, "
                       "die der Lauf nur auf dem Weg dorthin besucht hat, kehren in ihm rasch "
                       "wieder: Ihre Punkte liegen weit unter der Kurve."));
    SetPointTips(kac_, tip);
    SetPointTips(observed_, tip);

    panel_->view()->setAccessibleDescription(QStringLiteral(
        "Logarithmisch aufgetragen, je Zahl k von Flöhen links: schwarz die mittlere "
        "Wiederkehrzeit nach Kac, blaue Punkte die mittlere Zeit zwischen zwei "
        "Besuchen in diesem Lauf."));
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(copy_);
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(table_);
    layout->addWidget(relaxation_);
    layout->addWidget(firstEven_);
    layout->addLayout(seedRow);
    layout->addWidget(panel_, 1);
}

void ReturnTab::WriteTable() {
    const RunRecord& r = record();
    if (!r.Started()) {
        return;
    }
    const int n = r.Fleas();
    const double perSecond = pace_ ? pace_() : 0.0;
    const int even = n / 2;

    const QString timeHeader =
        QStringLiteral("in Zeit, bei %1\nSprüngen pro Sekunde")
            .arg(DecimalNumber(perSecond, perSecond == std::floor(perSecond) ? 0 : 1));
    if (table_->horizontalHeaderItem(TimeColumn)->text() != timeHeader) {
        table_->horizontalHeaderItem(TimeColumn)->setText(timeHeader);
    }
    const struct {
        QString name;
        int k;
    } rows[] = {
        {QStringLiteral("Start: %1 links").arg(0), 0},
        {(n % 2 == 0 ? QStringLiteral("Gleichverteilung: %1 links")
                     : QStringLiteral("Mitte: %1 links"))
             .arg(even),
         even},
        {QStringLiteral("Jetzt: %1 links").arg(r.Current()), r.Current()},
    };
    for (int row = 0; row < 3; ++row) {
        const int k = rows[row].k;
        const auto i = static_cast<std::size_t>(k);
        const DecimalPower kac = KacReturnTime(n, k);
        const std::uint64_t returns = r.Returns()[i];
        SetCell(table_, row, SplitColumn, rows[row].name);
        SetCell(table_, row, KacColumn, JumpsText(kac));
        SetCell(table_, row, TimeColumn, DurationText(kac, perSecond));
        SetCell(table_, row, ReturnsColumn, WholeNumber(returns));
        SetCell(table_, row, ObservedColumn,
                returns > 0 ? JumpsText(AsDecimalPower(static_cast<double>(r.ReturnLengthSum()[i]) /
                                                       static_cast<double>(returns)))
                            : QStringLiteral("–"));
    }
}

void ReturnTab::draw() {
    if (tableHoldback_.pass()) {
        WriteTable();
    }
    const RunRecord& r = record();
    const int n = r.Fleas();
    const int even = n / 2;

    relaxation_->setText(QStringLiteral("Relaxationszeit −1 / ln(1 − 2/N): %1. In dieser Zeit "
                                        "schrumpft der Abstand des Erwartungswerts von N/2 auf den "
                                        "e-ten Teil.")
                             .arg(JumpsText(AsDecimalPower(RelaxationTime(n)))));
    const std::int64_t reached = r.FirstVisit(even);
    const QString expected =
        DecimalNumber(ExpectedFirstEvenTime(n), 1) + QStringLiteral(" Sprüngen");
    const QString observed =
        reached >= 0
            ? QStringLiteral("in diesem Lauf nach %1")
                  .arg(JumpsDative(static_cast<std::uint64_t>(reached)))
            : QStringLiteral("in diesem Lauf noch nicht (nach %1)").arg(JumpsDative(r.Jumps()));
    firstEven_->setText(QStringLiteral("Erstes Erreichen von %1 links: erwartet nach %2, %3.")
                            .arg(QString::number(even), expected, observed));
    seed_->setText(QStringLiteral("Startwert dieses Laufs: %1. Derselbe Lauf noch einmal: %2")
                       .arg(QString::number(r.Seed()), ReplayCommand(r.Seed())));

    // The plot: Kac's curve once per number of fleas, the run's returns each time.
    if (plottedFleas_ != n) {
        plottedFleas_ = n;
        QList<QPointF> kac;
        double top = 1;
        for (int k = 0; k <= n; ++k) {
            const DecimalPower value = KacReturnTime(n, k);
            kac.append({static_cast<double>(k), value.value});
            top = std::max(top, value.value);
        }
        kac_->replace(kac);
        SetRoundRange(x_, 0, n, std::min(n + 1, 11));
        // A tick every `step` decades, a round number of them, eight ticks or
        // fewer: 2^1000 / C(1000, 0) spans 301 decades.
        const int decades = static_cast<int>(std::ceil(std::log10(top))) + (n < 6 ? 1 : 0);
        int step = 1;
        for (int round : {1, 2, 5, 10, 20, 25, 50, 100}) {
            step = round;
            if (decades <= 8 * round) {
                break;
            }
        }
        y_->setBase(std::pow(10.0, step));
        y_->setRange(1, std::pow(10.0, decades));
    }
    QList<QPointF> observedPoints;
    for (int k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (r.Returns()[i] > 0) {
            observedPoints.append(
                {static_cast<double>(k), static_cast<double>(r.ReturnLengthSum()[i]) /
                                             static_cast<double>(r.Returns()[i])});
        }
    }
    ReplacePoints(observed_, observedPoints);
}
