// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/EnsembleTab.h"

#include "analysis/PlotColumns.h"
#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/DistributionTab.h"
#include "analysiswindow/Export.h"
#include "analysiswindow/Texts.h"
#include "controls/ErrorDisplay.h"

#include "analysis/Agreement.h"
#include "analysis/Limits.h"
#include "analysis/RunRecord.h"
#include "analysis/Theory.h"

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace {

// Ensembles at the lowest priority: the threads RunEnsemble starts from
// this one inherit its nice value.
void LowerThisThreadsPriority() {
    // Linux keeps a nice value per thread, so passing this thread's id slows the ensemble's thread
    // and leaves the window's own at its normal priority. It has to run before RunEnsemble starts
    // its threads, as they inherit the value at creation. The return value is not used: if the
    // call fails, the ensemble runs at normal priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

// A spin box that writes its number as the window's texts do: "1000",
// "100.000".
class NumberBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // The cast to an unsigned type would turn a negative number into a huge one, -1 into
    // 18446744073709551615, so negative values are written as 0.
    QString textFromValue(int value) const override {
        return WholeNumber(static_cast<std::uint64_t>(std::max(value, 0)));
    }
};

// Creates the box without a parent; the layout it is later added to gives it one. The range has to
// be set before the value, since a fresh QSpinBox allows 0 to 99 and would cut a value of 1000
// down to 99.
QSpinBox* SpinBox(const char* name, int low, int high, int value, const QString& suffix) {
    auto* box = new NumberBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    box->setGroupSeparatorShown(true);
    box->setSuffix(suffix);
    box->setAccelerated(true);
    return box;
}

} // namespace

// Writes the command line that repeats an ensemble. A start of 0 is left out: 20 fleas, 100 jumps,
// 1000 runs and seed 7 give "--fleas 20 --jumps 100 --runs 1000 --seed 7", while a start of 5 adds
// " --start 5" after the 20. The numbers go in without group separators, unlike those in the
// window's texts.
QString EnsembleTab::simulateCommand(const EnsembleSettings& settings) {
    const QString start =
        settings.start != 0 ? QStringLiteral(" --start %1").arg(settings.start) : QString();
    // Each arg() call fills the lowest-numbered marker still left, so the calls must follow the
    // numbers and not the places in the text: %5 stands second but is filled last, by the optional
    // start.
    return QStringLiteral("kormelauf --simulate --fleas %1%5 --jumps %2 --runs %3 --seed %4")
        .arg(settings.fleas)
        .arg(settings.jumps)
        .arg(settings.runs)
        .arg(settings.seed)
        .arg(start);
}

// Throws if there is no finished ensemble. The button stays disabled until then, so the check
// matters to other callers. result_ and settings_ are replaced together in finish(), so the table
// and the settings written with it belong to the same ensemble, even while another one is being
// computed.
void EnsembleTab::saveCsv(const QString& path) {
    if (!hasResult()) {
        throw std::runtime_error(
            tr("Noch kein fertiges Ensemble: Es gibt nichts zu speichern.").toStdString());
    }
    SaveEnsembleCsv(path, result_, settings_);
}

// Leaves one core to the window and the rest of the system: 8 cores give 7 threads, 3 give 2. Two
// cores, one core, and the 0 that hardware_concurrency() returns when it cannot tell all give 1.
unsigned EnsembleTab::workerThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 2 ? cores - 1 : 1;
}

// Builds the controls, the three charts and their connections, all empty until drawResult() fills
// them. The widgets are created without a parent and pass to this tab when its layout takes them,
// so the members are plain pointers that the destructor need not delete.
EnsembleTab::EnsembleTab(QWidget* parent)
    : QWidget(parent), fleas_(SpinBox("Fleas", FewestFleas, MaxFleas, 20, tr(" Flöhe"))),
      runs_(SpinBox("Runs", FewestEnsembleRuns, MostEnsembleRuns, 1000, tr(" Läufe"))),
      jumps_(SpinBox("Jumps", FewestEnsembleJumps, MostEnsembleJumps, 100, tr(" Sprünge"))),
      startButton_(new QPushButton(tr("Ensemble &starten"))),
      cancelButton_(new QPushButton(tr("Abbre&chen"))), progress_(new QProgressBar),
      status_(new QLabel), parity_(new QLabel), zScore_(new QLabel), chiSquare_(new QLabel),
      command_(new QLabel), copyCommand_(new QPushButton(tr("Be&fehl kopieren"))),
      saveCsv_(new QPushButton(tr("Ensemble als CSV spe&ichern…"))),
      distribution_(new ChartPanel(tr("Ensemble: Verteilung der Flöhe links nach T "
                                      "Sprüngen, neben dem exakten Gesetz"),
                                   tr("kormelauf-ensemble-verteilung", "the file name offered"))),
      mean_(new ChartPanel(tr("Ensemble: Mittel der Flöhe links über die Läufe, neben "
                              "dem exakten Erwartungswert"),
                           tr("kormelauf-ensemble-mittel", "the file name offered"))),
      plotChoice_(new QComboBox), rightPlots_(new QStackedWidget),
      distance_(new ChartPanel(tr("Ensemble: Abstand der Verteilung vom Gleichgewicht d(t), "
                                  "exakt und über die Läufe beobachtet"),
                               tr("kormelauf-ensemble-abstand", "the file name offered"))),
      distanceTime_(SpinBox("DistanceTime", 0, 1000000, 0, tr(" Sprünge"))),
      distanceReadout_(new QLabel) {
    startButton_->setObjectName(QStringLiteral("Start"));
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    cancelButton_->setEnabled(false);
    progress_->setObjectName(QStringLiteral("Progress"));
    // The bar counts in thousandths: start() has the worker report its finished fraction times
    // 1000, and finish() sets 1000 for a completed ensemble. Change the range and both of these
    // have to change with it.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setFormat(tr("%p %"));
    progress_->setAccessibleName(tr("Fortschritt des Ensembles"));
    fleas_->setAccessibleName(tr("Flohzahl N"));
    runs_->setAccessibleName(tr("Zahl der Läufe M"));
    jumps_->setAccessibleName(tr("Sprünge je Lauf T"));
    // The limits are spelled out in this text and the next, while the boxes take theirs from the
    // constants; whoever changes a constant must change the text too.
    runs_->setToolTip(tr("Wie viele unabhängige Läufe vom Start aus (2 bis 100.000)"));
    jumps_->setToolTip(tr("Wie viele Sprünge jeder Lauf macht (1 bis 1.000.000)"));
    for (QLabel* label : {status_, parity_, zScore_, chiSquare_}) {
        label->setWordWrap(true);
    }
    status_->setObjectName(QStringLiteral("Status"));
    parity_->setObjectName(QStringLiteral("Parity"));
    zScore_->setObjectName(QStringLiteral("ZScore"));
    chiSquare_->setObjectName(QStringLiteral("ChiSquare"));
    command_->setObjectName(QStringLiteral("Command"));
    command_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    command_->setWordWrap(true);
    copyCommand_->setObjectName(QStringLiteral("CopyCommand"));
    copyCommand_->setToolTip(tr("Kopiert den Befehl, der dieses Ensemble als CSV-Tabelle "
                                "schreibt, Byte für Byte wie „Ensemble als CSV speichern“"));
    saveCsv_->setObjectName(QStringLiteral("SaveCsv"));
    saveCsv_->setToolTip(tr("Das Mittel und die Varianz über die Läufe Sprung für Sprung als "
                            "CSV-Tabelle speichern (wie „kormelauf --simulate … --runs M“)"));
    for (QPushButton* button : {copyCommand_, saveCsv_}) {
        button->setEnabled(false); // until an ensemble is done
    }
    // Copies the command for settings_, the ensemble on screen, and not for what the boxes hold
    // now; the user may have changed them since.
    connect(copyCommand_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(simulateCommand(settings_)); });
    connect(saveCsv_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                AskSaveFileName(this, tr("Ensemble als CSV speichern"),
                                tr("kormelauf-ensemble-%1.csv", "the file name offered")
                                    .arg(EnsembleFileTag(settings_)),
                                tr("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                                [this](const QString& path) { saveCsv(path); });
            }));
    status_->setText(tr("Noch kein Ensemble: N, M und T wählen und „Ensemble starten“. "
                        "M Läufe zu je T Sprüngen, alle vom Start aus (alle Flöhe "
                        "rechts), im Hintergrund auf %1 gerechnet.")
                         .arg(workerThreads() == 1 ? tr("einem Thread")
                                                   : tr("%1 Threads").arg(workerThreads())));

    // The distribution of L_T: bars for the runs, points for p_T.
    QChart* chart = distribution_->chart();
    chart->setTitle(tr("Flöhe links nach T Sprüngen"));
    distributionX_ = AddValueAxis(chart, Qt::AlignBottom, tr("Flöhe links nach T Sprüngen (k)"));
    distributionY_ = AddValueAxis(chart, Qt::AlignLeft, tr("Anteil der Läufe (%)"));
    // Bars at the splits, as in "Verteilung": no grid lines up between them.
    distributionX_->setGridLineVisible(false);
    // A QAreaSeries does not own its two boundary lines, so these get the tab as their parent, as
    // do upper_ and lower_ further down. The area series itself passes to the chart in
    // addSeries(), which must come before attachAxis(), since an axis can be attached only to a
    // series already in the chart.
    barTops_ = new QLineSeries(this);
    barBase_ = new QLineSeries(this);
    bars_ = new QAreaSeries(barTops_, barBase_);
    bars_->setObjectName(QStringLiteral("Bars"));
    bars_->setName(tr("Anteil der Läufe"));
    bars_->setColor(LeftColour);
    bars_->setBorderColor(LeftColour);
    chart->addSeries(bars_);
    bars_->attachAxis(distributionX_);
    bars_->attachAxis(distributionY_);
    exact_ = new QScatterSeries;
    exact_->setObjectName(QStringLiteral("Exact"));
    exact_->setName(tr("Exakt p_T(k)"));
    exact_->setColor(TheoryColour);
    exact_->setBorderColor(TheoryColour);
    exact_->setMarkerSize(6);
    chart->addSeries(exact_);
    exact_->attachAxis(distributionX_);
    exact_->attachAxis(distributionY_);
    // Reads the members when the pointer rests on a point, so this one function serves each later
    // ensemble without being connected again. The position is rounded to the nearest split and
    // clamped to 0..N, as the edge of a bar lies between splits: 7.4 reads split 7, and -0.6
    // rounds to -1 and reads split 0. The index therefore stays within finalCounts and exactLaw_,
    // which must both hold N + 1 entries.
    const auto lawTip = [this](const QPointF& point) {
        if (result_.finalCounts.empty()) {
            return QString();
        }
        const int k = std::clamp(static_cast<int>(std::lround(point.x())), 0, settings_.fleas);
        const auto i = static_cast<std::size_t>(k);
        return tr("%1 links: %2 von %3 Läufen (%4 %), exakt %5 %")
            .arg(QString::number(k), WholeNumber(result_.finalCounts[i]),
                 WholeNumber(settings_.runs),
                 DecimalNumber(100.0 * static_cast<double>(result_.finalCounts[i]) / settings_.runs,
                               2),
                 DecimalNumber(100 * exactLaw_[i], 2));
    };
    SetPointTips(bars_, lawTip);
    SetPointTips(exact_, lawTip);

    // The ensemble mean over t against E[L_t], with two standard errors.
    chart = mean_->chart();
    chart->setTitle(tr("Mittel über die Läufe"));
    meanX_ = AddValueAxis(chart, Qt::AlignBottom, tr("Sprünge (t)"));
    meanY_ = AddValueAxis(chart, Qt::AlignLeft, tr("Flöhe links"));
    // Bottom to top: the band of the runs' mean, a translucent blue; the
    // mean, blue, 2.5 px; the exact curve, black, dashed and thinner, so that
    // the mean shows beside it and between its dashes where the two lie on
    // the same pixels. With a thousand runs of 20 fleas the band is a few
    // pixels wide: beneath an unbroken exact curve, as it was, it vanished,
    // and so did the mean.
    upper_ = new QLineSeries(this);
    lower_ = new QLineSeries(this);
    band_ = new QAreaSeries(upper_, lower_);
    band_->setObjectName(QStringLiteral("Band"));
    band_->setName(tr("± 2 Standardfehler"));
    QColor bandColour = LeftColour;
    bandColour.setAlpha(70);
    band_->setColor(bandColour);
    band_->setBorderColor(Qt::transparent);
    chart->addSeries(band_);
    band_->attachAxis(meanX_);
    band_->attachAxis(meanY_);
    ensembleMean_ = AddLine(chart, tr("Mittel der Läufe"), LeftColour, 2.5);
    ensembleMean_->setObjectName(QStringLiteral("EnsembleMean"));
    expectedMean_ = AddLine(chart, tr("E[L_t] exakt"), TheoryColour, 1.5, Qt::DashLine);
    expectedMean_->setObjectName(QStringLiteral("ExpectedMean"));
    const auto meanTip = [this](const QPointF& point) {
        if (result_.mean.empty()) {
            return QString();
        }
        // Entry t of the mean is the state after t jumps, so the array runs from 0 to T and has T
        // + 1 entries; the clamp keeps a point beside the curve inside it. The ± figure is
        // computed from the settings and t alone, not from the scatter of the runs.
        const auto t = static_cast<std::size_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(settings_.jumps)));
        return tr("Nach %1: Mittel der Läufe %2 ± %3, exakt %4")
            .arg(JumpsDative(t), DecimalNumber(result_.mean[t], 3),
                 DecimalNumber(TwoStandardErrors(settings_.fleas, static_cast<double>(t),
                                                 settings_.runs, settings_.start),
                               3),
                 DecimalNumber(
                     ExpectedLeft(settings_.fleas, static_cast<double>(t), settings_.start), 3));
    };
    SetPointTips(ensembleMean_, meanTip);
    SetPointTips(expectedMean_, meanTip);
    SetPointTips(band_, meanTip);

    // The distance to equilibrium: the exact d(t) black, the runs' observed
    // distance as blue points, the floor they cannot go below with M runs
    // dashed, the cut-off a grey upright line, the chosen t a thin blue one.
    chart = distance_->chart();
    chart->setTitle(tr("Abstand zum Gleichgewicht d(t)"));
    distanceX_ = AddValueAxis(chart, Qt::AlignBottom, tr("Sprünge (t)"));
    distanceY_ = AddValueAxis(chart, Qt::AlignLeft, tr("Abstand d(t)"));
    exactDistance_ = AddLine(chart, tr("d(t) exakt"), TheoryColour, 2);
    exactDistance_->setObjectName(QStringLiteral("ExactDistance"));
    observedDistance_ = new QScatterSeries;
    observedDistance_->setObjectName(QStringLiteral("ObservedDistance"));
    observedDistance_->setName(tr("beobachtet"));
    observedDistance_->setColor(LeftColour);
    observedDistance_->setBorderColor(LeftColour);
    observedDistance_->setMarkerSize(5);
    chart->addSeries(observedDistance_);
    observedDistance_->attachAxis(distanceX_);
    observedDistance_->attachAxis(distanceY_);
    floor_ = AddLine(chart, tr("Boden"), LeftColour, 1.5, Qt::DashLine);
    floor_->setObjectName(QStringLiteral("Floor"));
    cutOff_ = AddLine(chart, tr("Cut-off"), BandColour.darker(150), 1.5, Qt::DotLine);
    cutOff_->setObjectName(QStringLiteral("CutOff"));
    timeMark_ = AddLine(chart, QString(), LeftColour, 1);
    timeMark_->setObjectName(QStringLiteral("TimeMark"));
    // The chosen t is read below the plot; its line needs no legend.
    for (QLegendMarker* marker : chart->legend()->markers(timeMark_)) {
        marker->setVisible(false);
    }
    // Gives the empty plot axes before the first ensemble. The vertical range of 0 to 1 is the one
    // drawDistance() sets again, and the upright lines for the cut-off and the chosen t are drawn
    // from 0 to 1 to span it.
    SetRoundRange(distanceX_, 0, 100, 6);
    SetRoundRange(distanceY_, 0, 1, 6);
    // Asks for the curve of settings_.fleas, as showDistanceAt() does once there is a result, so
    // pointing at the plot does not make distanceCurve() throw its cached curve away.
    const auto distanceTip = [this](const QPointF& point) {
        if (!hasResult()) {
            return QString();
        }
        const auto t = static_cast<std::uint64_t>(
            std::clamp(std::llround(point.x()), 0LL, static_cast<long long>(settings_.jumps)));
        return tr("Nach %1: d(t) exakt %2")
            .arg(JumpsDative(t), DecimalNumber(distanceCurve(settings_.fleas).At(t), 4));
    };
    SetPointTips(exactDistance_, distanceTip);
    SetPointTips(observedDistance_, distanceTip);
    plotChoice_->setObjectName(QStringLiteral("PlotChoice"));
    plotChoice_->addItem(tr("Mittel über die Läufe"));
    plotChoice_->addItem(tr("Abstand zum Gleichgewicht d(t)"));
    plotChoice_->setAccessibleName(tr("Rechte Grafik"));
    distanceTime_->setAccessibleName(tr("Zeitpunkt t für d(t)"));
    distanceTime_->setToolTip(tr("Liest d(t) exakt und, bis T, über die Läufe beobachtet ab "
                                 "(0 bis 1.000.000 Sprünge)"));
    distanceReadout_->setObjectName(QStringLiteral("DistanceReadout"));
    distanceReadout_->setWordWrap(true);
    distanceReadout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(distanceTime_, &QSpinBox::valueChanged, this, [this] { showDistanceAt(); });
    // Before the first ensemble the reading below the plot follows the box for N. Afterwards it
    // belongs to the ensemble on screen, and a new N in the box must not change it.
    connect(fleas_, &QSpinBox::valueChanged, this, [this] {
        if (!hasResult()) {
            showDistanceAt();
        }
    });

    // Any change of T that sends this signal counts as the user's choice and stops setFleas() from
    // proposing a T. Code that sets the box itself must therefore block its signals, as setFleas()
    // and finish() do. The box's initial value of 100 was set before this connection and does not
    // count.
    connect(jumps_, &QSpinBox::valueChanged, this, [this] { jumpsChosen_ = true; });
    connect(startButton_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] { start(); }));
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    // The worker emits progressed from outside the window's thread; the queued connection makes
    // showProgress() run in the window's thread, the one place where widgets may be touched.
    connect(this, &EnsembleTab::progressed, this, &EnsembleTab::showProgress, Qt::QueuedConnection);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(new QLabel(tr("N:")));
    settingsRow->addWidget(fleas_);
    settingsRow->addWidget(new QLabel(tr("M:")));
    settingsRow->addWidget(runs_);
    settingsRow->addWidget(new QLabel(tr("T:")));
    settingsRow->addWidget(jumps_);
    settingsRow->addWidget(startButton_);
    settingsRow->addWidget(progress_, 1);
    settingsRow->addWidget(cancelButton_);
    // Above the right-hand plot the choice of it and, for d(t), the time
    // to read it at; below the plots its reading in the mean's z-score's
    // place, so that the tab needs no more room for it.
    rightPlots_->addWidget(mean_);
    rightPlots_->addWidget(distance_);
    auto* right = new QVBoxLayout;
    auto* choiceRow = new QHBoxLayout;
    auto* choiceLabel = new QLabel(tr("Rechts:"));
    choiceLabel->setBuddy(plotChoice_);
    auto* timeLabel = new QLabel(tr("t:"));
    timeLabel->setBuddy(distanceTime_);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(plotChoice_, 1);
    choiceRow->addWidget(timeLabel);
    choiceRow->addWidget(distanceTime_);
    right->addLayout(choiceRow);
    // The index is at once the entry of plotChoice_ and the page of rightPlots_, so both must be
    // filled in the same order: 0 for the mean, 1 for the distance. The box for t and its reading
    // show with the distance, the z-score with the mean.
    const auto choose = [this, timeLabel](int index) {
        const bool distance = index == 1;
        rightPlots_->setCurrentIndex(index);
        timeLabel->setVisible(distance);
        distanceTime_->setVisible(distance);
        zScore_->setVisible(!distance);
        distanceReadout_->setVisible(distance);
    };
    connect(plotChoice_, &QComboBox::currentIndexChanged, this, choose);
    // Connecting does not report the entry already selected, so the first state has to be set by
    // hand; otherwise the z-score and the distance reading would both be visible at the start.
    choose(0);
    right->addWidget(rightPlots_, 1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(distribution_);
    charts->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settingsRow);
    // The status, a line or two across the tab; below the plots the
    // figures of the ensemble, then the command that repeats it, beside its
    // buttons. Beside the status, the command wrapped into four lines and
    // took the plots' height at the window's smallest size.
    layout->addWidget(status_);
    layout->addLayout(charts, 1);
    layout->addWidget(parity_);
    layout->addWidget(zScore_);
    layout->addWidget(distanceReadout_);
    layout->addWidget(chiSquare_);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(command_, 1);
    commandRow->addWidget(copyCommand_);
    commandRow->addWidget(saveCsv_);
    layout->addLayout(commandRow);

    // Tab follows the page: the settings, then each plot and its buttons,
    // then the ensemble's command and CSV.
    QWidget* previous = cancelButton_;
    for (ChartPanel* panel : {distribution_, mean_, distance_}) {
        if (panel == mean_) {
            setTabOrder(previous, plotChoice_);
            setTabOrder(plotChoice_, distanceTime_);
            previous = distanceTime_;
        }
        for (QWidget* next : {static_cast<QWidget*>(panel->view()),
                              panel->findChild<QWidget*>(QStringLiteral("SavePng")),
                              panel->findChild<QWidget*>(QStringLiteral("SaveSvg"))}) {
            if (next != nullptr) {
                setTabOrder(previous, next);
                previous = next;
            }
        }
    }
    setTabOrder(previous, copyCommand_);
    setTabOrder(copyCommand_, saveCsv_);
    localiseSpinBoxes();
    // Comes last because it writes to the distance chart, its time line and the reading, which all
    // have to exist by now. With no ensemble yet it shows the exact d(0) for the N in the box.
    showDistanceAt();
}

void EnsembleTab::localiseSpinBoxes() {
    for (QSpinBox* box : {fleas_, runs_, jumps_, distanceTime_}) {
        box->setLocale(NumberLocale()); // and the box writes its text anew
    }
}

void EnsembleTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // A box with a locale of its own no longer takes over the tab's, so the new one has to be
        // handed to each of them. Setting it sends the change event to the box and not to this
        // tab, so this does not call itself again.
        localiseSpinBoxes();
        showDistanceAt();
    }
    QWidget::changeEvent(event);
}

// The worker uses this object, its cancel flag and work_, so it must have ended before any of them
// goes. The flag asks it to stop, and wait() blocks until it has; deleting a QThread that is still
// running would abort the program. work_ is freed after this body, with the other members.
EnsembleTab::~EnsembleTab() {
    if (thread_ != nullptr) {
        cancelFlag_ = true;
        thread_->wait();
        delete thread_;
    }
}

// Takes over a flea count from outside. It does nothing while an ensemble runs, so that the boxes
// go on showing what is being computed.
void EnsembleTab::setFleas(int fleas) {
    if (isRunning()) {
        return;
    }
    fleas_->setValue(fleas);
    // Until the user picks T: the runs' burn-in, rounded up, so that the
    // mean shows the whole approach and L_T is near its final law.
    if (!jumpsChosen_) {
        // Without the blocker this proposed T would set jumpsChosen_ and be taken for the user's
        // own, and the next call with another N would leave T where it is.
        const QSignalBlocker quiet(jumps_);
        jumps_->setValue(static_cast<int>(PlotBound(RunRecord::BurnInFor(fleas))));
    }
}

// Draws a fresh 32-bit seed for each ensemble. It is kept in the settings and shown in the status
// and the command, so a random ensemble can be repeated too.
void EnsembleTab::start() {
    start(QRandomGenerator::global()->generate());
}

// Takes the settings from the boxes and hands them to a background thread; finish() collects the
// result in the window's thread. Work holds all that the two share: the worker writes its result
// and error there, and this side reads them after wait(). A call during a run is ignored, as it
// would replace the Work in use.
void EnsembleTab::start(std::uint32_t seed) {
    if (isRunning()) {
        return;
    }
    work_ = std::make_unique<Work>();
    work_->settings.fleas = fleas_->value();
    // No more fleas can start on the left than there are: a start_ of 30 with 20 fleas becomes 20.
    work_->settings.start = std::min(start_, fleas_->value());
    work_->settings.runs = static_cast<std::uint32_t>(runs_->value());
    work_->settings.jumps = static_cast<std::uint64_t>(jumps_->value());
    work_->settings.seed = seed;
    work_->settings.threads = workerThreads();
    // A cancelled ensemble leaves the flag set; unless it is cleared before the thread starts, the
    // next one would be told to stop at once.
    cancelFlag_ = false;
    Work* work = work_.get();
    // The lambda gets the plain pointer, while work_ keeps ownership until finish() or the
    // destructor has waited for the thread.
    thread_ = QThread::create([this, work] {
        LowerThisThreadsPriority();
        try {
            work->result = RunEnsemble(
                work->settings,
                [this](double done) { emit progressed(static_cast<int>(done * 1000)); },
                &cancelFlag_);
        } catch (...) {
            // An exception that left the thread's function would end the program. It is stored
            // here instead and thrown again by finish() in the window's thread, where the guard
            // can show it.
            work->error = std::current_exception();
        }
    });
    thread_->setObjectName(QStringLiteral("Ensemble"));
    // Connected before the thread starts, so that even a very short ensemble is not missed.
    // Queued, so finish() runs in the window's thread and may delete thread_, which it could not
    // do from inside that thread.
    connect(thread_, &QThread::finished, this, ErrorDisplay::Guard([this] { finish(); }),
            Qt::QueuedConnection);
    progress_->setValue(0);
    startButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    for (QSpinBox* box : {fleas_, runs_, jumps_}) {
        box->setEnabled(false);
    }
    // Kept as a member because showProgress() adds the time left to it again and again. The seed
    // is written without group separators, just as the command takes it.
    running_ = tr("Rechne %1 Läufe zu je %2 mit %3 Flöhen (Startwert %4) …")
                   .arg(WholeNumber(work->settings.runs), JumpsDative(work->settings.jumps),
                        QString::number(work->settings.fleas), QString::number(seed));
    status_->setText(running_);
    since_.start();
    thread_->start();
}

// Moves the bar on every report, but leaves the text alone once the ensemble is cancelled or over,
// so that a report still in the queue does not overwrite "Wird abgebrochen …" or the final
// message. After 30 seconds at 250 thousandths, the estimate is made from 30.0 and 0.25.
void EnsembleTab::showProgress(int permille) {
    progress_->setValue(permille);
    if (!isRunning() || cancelFlag_) {
        return;
    }
    const QString left =
        TimeLeftText(static_cast<double>(since_.elapsed()) / 1000, permille / 1000.0);
    const QString text = left.isEmpty() ? running_ : running_ + QLatin1Char(' ') + left;
    if (status_->text() != text) {
        status_->setText(text);
    }
}

// Asks the worker to stop and returns at once. The ensemble counts as running until the thread has
// ended and finish() has tidied up, so a new one cannot start in between.
void EnsembleTab::cancel() {
    if (isRunning()) {
        cancelFlag_ = true;
        cancelButton_->setEnabled(false);
        status_->setText(tr("Wird abgebrochen …"));
    }
}

// Ends a run in the window's thread, whether it is complete, cancelled or failed. The earlier
// ensemble stays in settings_ and result_ until a complete one replaces it, so a cancelled or
// failed run leaves the plots as they were.
void EnsembleTab::finish() {
    if (thread_ == nullptr) {
        return;
    }
    // QThread emits finished() shortly before the thread has really ended, so it has to be waited
    // for before it is deleted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // Moved into a local variable, the Work is freed on each way out of this function, the rethrow
    // included, and work_ is empty for the next start().
    const std::unique_ptr<Work> work = std::move(work_);
    startButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    for (QSpinBox* box : {fleas_, runs_, jumps_}) {
        box->setEnabled(true);
    }
    // Sent before the outcome is looked at, so that listeners hear of a failed or cancelled run as
    // well; the branches below return or throw.
    emit finished();
    if (work->error) {
        status_->setText(tr("Das Ensemble ist fehlgeschlagen."));
        // Lands in the guard that start() put around finish(). The status text has to be set
        // before it, since nothing after this line runs.
        std::rethrow_exception(work->error);
    }
    // With an earlier ensemble on screen, N, M and T go back to its values, so that the boxes
    // agree with the plots beside them. Without one the boxes keep what the user entered.
    if (work->result.cancelled) {
        progress_->setValue(0);
        if (!hasResult()) {
            status_->setText(tr("Abgebrochen. Noch kein fertiges Ensemble: N, M und T "
                                "wählen und „Ensemble starten“."));
            return;
        }
        // The settings of the ensemble on screen, beside it.
        fleas_->setValue(settings_.fleas);
        runs_->setValue(static_cast<int>(settings_.runs));
        {
            const QSignalBlocker quiet(jumps_); // the user's choice of T stays as it was
            jumps_->setValue(static_cast<int>(settings_.jumps));
        }
        status_->setText(tr("Abgebrochen; gezeigt ist weiter das letzte fertige "
                            "Ensemble: %1")
                             .arg(finishedText()));
        return;
    }
    progress_->setValue(1000);
    // settings_, result_ and exactLaw_ describe one ensemble and must be replaced together, before
    // finishedText() and drawResult() read them. The exact law is found by carrying the start
    // forward through T jumps, the same T and start that the runs had.
    settings_ = work->settings;
    result_ = std::move(work->result);
    ExactDistribution law(settings_.fleas, settings_.start);
    law.Advance(settings_.jumps);
    exactLaw_ = law.P();
    status_->setText(tr("Fertig: %1").arg(finishedText()));
    drawResult();
}

QString EnsembleTab::finishedText() const {
    return tr("%1 Läufe zu je %2 mit %3 Flöhen, Startwert %4.")
        .arg(WholeNumber(settings_.runs), JumpsDative(settings_.jumps),
             QString::number(settings_.fleas), QString::number(settings_.seed));
}

// Fills all plots and texts from settings_, result_ and exactLaw_, so it may be called only once
// these are set. Nothing is read from the boxes, which may already hold other numbers.
void EnsembleTab::drawResult() {
    const int n = settings_.fleas;
    const std::uint64_t t = settings_.jumps;
    const double runs = settings_.runs;

    // L_T against p_T, over the splits worth showing.
    const std::vector<HistogramBar> bars = HistogramBars(result_.finalCounts, exactLaw_);
    // front() and back() need at least one bar. Splits outside these two are left off the axis.
    const int first = bars.front().split, last = bars.back().split;
    QList<QPointF> tops, exact;
    double highest = 0;
    for (const HistogramBar& bar : bars) {
        const int k = bar.split;
        // Four points trace one bar: up its left edge, across and down its right edge. With a half
        // width of 0.4, split 7 with a share of 12 gives (6.6, 0), (6.6, 12), (7.4, 12), (7.4, 0).
        // The next split begins at 7.6, so the line runs along zero in the gap, and a single area
        // series draws all the bars.
        tops.append({k - BarHalfWidth, 0});
        tops.append({k - BarHalfWidth, bar.share});
        tops.append({k + BarHalfWidth, bar.share});
        tops.append({k + BarHalfWidth, 0});
        exact.append({static_cast<double>(k), bar.law});
        highest = std::max({highest, bar.share, bar.law});
    }
    barTops_->replace(tops);
    // The base line at zero reaches one split beyond the bars on both sides, so that it lies
    // beneath the whole outline.
    barBase_->replace(QList<QPointF>{{first - 1.0, 0}, {last + 1.0, 0}});
    exact_->replace(exact);
    SetRoundRange(distributionX_, first - 0.5, last + 0.5, std::min(last - first + 2, 11));
    // Leaves eight percent above the highest bar or point: a highest value of 18 asks for an axis
    // up to 19.44.
    SetRoundRange(distributionY_, 0, highest * 1.08, 6);

    // The mean over t, min and max per column of the plot.
    const int columns = std::max(static_cast<int>(mean_->chart()->plotArea().width()), 400);
    QList<QPointF> mean, expected, upper, lower;
    double top = 1;
    const std::vector<ColumnSpan> spans = ColumnSpans(t, columns, t);
    const std::vector<EnsembleColumn> envelope =
        EnsembleMeanEnvelope(result_.mean, n, settings_.runs, spans, settings_.start);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const EnsembleColumn& column = envelope[i];
        const auto x = static_cast<double>(column.from);
        mean.append({x, column.meanLow});
        // A column that covers several times gets two points at the same x, which draw an upright
        // stroke from its lowest to its highest mean. A column of one time has a single value, and
        // one point is enough.
        if (spans[i].to - spans[i].from > 1) {
            mean.append({x, column.meanHigh});
        }
        expected.append({x, column.expected});
        upper.append({x, column.meanHigh + column.error});
        // A number of fleas cannot be negative, so the band stops at 0: a low of 0.3 with an error
        // of 0.5 gives 0 and not -0.2.
        lower.append({x, std::max(0.0, column.meanLow - column.error)});
        top = std::max({top, column.meanHigh + column.error, column.expected});
    }
    ensembleMean_->replace(mean);
    expectedMean_->replace(expected);
    upper_->replace(upper);
    lower_->replace(lower);
    SetRoundRange(meanX_, 0, static_cast<double>(std::max<std::uint64_t>(t, 1)), 6);
    SetRoundRange(meanY_, 0, top * 1.08, 6);

    parity_->setText(tr("Parität: L_T hat die Parität von T = %1, also ist nur eine "
                        "%2 Zahl von Flöhen links möglich; p_T ist bei den anderen "
                        "Aufteilungen 0 und strebt nie gegen das Binomialgesetz.")
                         .arg(WholeNumber(t), t % 2 == 0 ? tr("gerade") : tr("ungerade")));
    // Tests the last entry of the mean, the one after T jumps. Expectation and variance both come
    // from the theory for these settings, so the spread seen among the runs does not enter.
    const double z = MeanZScore(result_.mean[static_cast<std::size_t>(t)], runs,
                                ExpectedLeft(n, static_cast<double>(t), settings_.start),
                                VarianceLeft(n, static_cast<double>(t), settings_.start));
    zScore_->setText(
        tr("Mittel bei T: %1, exakt %2; z-Wert %3 (|z| < 2 bei etwa 95 % "
           "der Ensembles, die der Theorie folgen).")
            .arg(DecimalNumber(result_.mean[static_cast<std::size_t>(t)], 3),
                 DecimalNumber(ExpectedLeft(n, static_cast<double>(t), settings_.start), 3),
                 DecimalNumber(z, 2)));
    const ChiSquare chi = PooledChiSquare(result_.finalCounts, exactLaw_, static_cast<int>(t % 2));
    // Without a degree of freedom left after pooling there is nothing to test, and the text says
    // so in place of a figure.
    chiSquare_->setText(
        chi.degreesOfFreedom > 0
            ? tr("L_T gegen p_T (Aufteilungen der Parität von T, zu mindestens 5 "
                 "erwarteten Läufen zusammengefasst): ") +
                  ChiSquareText(chi)
            : tr("L_T gegen p_T: zu wenige Läufe oder mögliche Aufteilungen für einen "
                 "Chi-Quadrat-Test."));
    // Gives screen readers the plot's message in words. It copies the labels, so it has to follow
    // the setText() calls above.
    distribution_->view()->setAccessibleDescription(parity_->text() + QLatin1Char(' ') +
                                                    chiSquare_->text());
    mean_->view()->setAccessibleDescription(zScore_->text());
    drawDistance();
    // The caption and file tag go with the views, so that an exported picture names the ensemble
    // it shows. They have to be renewed for each ensemble, or a later picture would carry the
    // earlier one's settings.
    for (ChartPanel* panel : {distribution_, mean_, distance_}) {
        SetExportCaption(*panel->view(), EnsembleCaption(settings_));
        SetExportFileTag(*panel->view(), EnsembleFileTag(settings_));
    }
    command_->setText(
        tr("Dasselbe Ensemble als CSV auf der Kommandozeile: %1").arg(simulateCommand(settings_)));
    // Once enabled, both stay so during later runs, since they work on the last finished ensemble,
    // which remains available.
    for (QPushButton* button : {copyCommand_, saveCsv_}) {
        button->setEnabled(true);
    }
}

// Keeps the curve for one N and builds a new one when another N is asked for, so that moving t
// does not start from scratch. The reference is valid until a call with a different N replaces the
// curve; do not hold on to it across such a call.
ParityDistanceCurve& EnsembleTab::distanceCurve(int fleas) {
    if (!distanceCurve_ || distanceCurve_->Fleas() != fleas) {
        distanceCurve_ = std::make_unique<ParityDistanceCurve>(fleas);
    }
    return *distanceCurve_;
}

void EnsembleTab::drawDistance() {
    const int n = settings_.fleas;
    const std::uint64_t t = settings_.jumps;
    ParityDistanceCurve& curve = distanceCurve(n);
    const int columns = std::max(static_cast<int>(distance_->chart()->plotArea().width()), 400);
    const std::vector<ColumnSpan> spans = ColumnSpans(t, columns, t);
    QList<QPointF> exact;
    for (const Envelope& column : curve.Columns(spans)) {
        const auto x = static_cast<double>(column.from);
        exact.append({x, column.high});
        // As in the mean plot, two points at one x draw the column's span; where both ends are
        // equal, the second point is left out.
        if (column.low != column.high) {
            exact.append({x, column.low});
        }
    }
    // Kept in a member because showDistanceAt() looks up its readings there; it must be filled
    // before the call at the end of this function.
    observed_ = ObservedDistances(n, settings_.start, settings_.runs, result_.sampleTimes,
                                  result_.sampleCounts);
    QList<QPointF> observed, floor;
    for (const ObservedDistance& o : observed_) {
        observed.append({static_cast<double>(o.t), o.observed});
        floor.append({static_cast<double>(o.t), o.floor});
    }
    ReplacePoints(exactDistance_, exact);
    ReplacePoints(observedDistance_, observed);
    ReplacePoints(floor_, floor);
    // The line is drawn if the cut-off lies within 0..T. Otherwise an empty list takes away the
    // line left by the ensemble before.
    const double cut = CutOffTime(n, settings_.start);
    ReplacePoints(cutOff_, cut <= static_cast<double>(t) ? QList<QPointF>{{cut, 0}, {cut, 1}}
                                                         : QList<QPointF>{});
    SetRoundRange(distanceX_, 0, static_cast<double>(std::max<std::uint64_t>(t, 1)), 6);
    SetRoundRange(distanceY_, 0, 1, 6);
    showDistanceAt();
}

// Rewrites the reading below the plot, the line at the chosen t and the description for screen
// readers. It works without an ensemble too, with the N in the box and the exact value alone. For
// 20 fleas the quoted cut-off is 5 · ln 20, about 15 jumps.
void EnsembleTab::showDistanceAt() {
    const int n = hasResult() ? settings_.fleas : fleas_->value();
    const auto t = static_cast<std::uint64_t>(distanceTime_->value());
    const double cut = CutOffTime(n);
    QString text = tr("d(%1) exakt %2 bei %3 Flöhen; Cut-off (N/4) ln N ≈ %4 Sprünge.")
                       .arg(WholeNumber(t), DecimalNumber(distanceCurve(n).At(t), 4),
                            QString::number(n), DecimalNumber(cut, 0));
    QList<QPointF> mark;
    if (hasResult() && t <= settings_.jumps && !observed_.empty()) {
        // The last sample time at or before t.
        const auto after = std::upper_bound(
            observed_.begin(), observed_.end(), t,
            [](std::uint64_t time, const ObservedDistance& o) { return time < o.t; });
        const ObservedDistance& o = *(after - 1);
        text +=
            QLatin1Char(' ') + tr("Über die %1 Läufe beobachtet bei t = %2: %3 (Boden %4).")
                                   .arg(WholeNumber(settings_.runs), WholeNumber(o.t),
                                        DecimalNumber(o.observed, 4), DecimalNumber(o.floor, 4));
        // The line stands at the t that was chosen, while the text names the sample's own time,
        // which may be a little earlier.
        mark = {{static_cast<double>(t), 0}, {static_cast<double>(t), 1}};
    } else if (hasResult()) {
        text +=
            QLatin1Char(' ') + tr("Beobachtet nur bis T = %1.").arg(WholeNumber(settings_.jumps));
    }
    // mark is still empty without an ensemble or for a t beyond T, and replacing the points with
    // it removes the old line.
    ReplacePoints(timeMark_, mark);
    distanceReadout_->setText(text);
    distance_->view()->setAccessibleDescription(text);
}
