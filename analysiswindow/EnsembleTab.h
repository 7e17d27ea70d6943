// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Distance.h"
#include "analysis/Ensemble.h"

#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

class ChartPanel;
class QAreaSeries;
class QComboBox;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QStackedWidget;
class QThread;
class QValueAxis;

// "Ensemble": M runs of T jumps from the start, in the background, held
// against the exact law p_T and the exact mean E[L_t]. The work runs on all
// cores but one, at the lowest priority, so that the main window keeps its
// pace; progress and the result come to the window by queued signals.
class EnsembleTab : public QWidget {
    Q_OBJECT

public:
    explicit EnsembleTab(QWidget* parent = nullptr);
    // Cancels the work and waits for it: no thread outlives the tab.
    ~EnsembleTab() override;

    // The fleas the next ensemble starts with (the run's, when one begins),
    // and, until the user picks T, their burn-in as T.
    void setFleas(int fleas);
    // L_0 of the next ensemble's runs (the run's, when one begins; at most its fleas).
    void setStart(int start) { start_ = start; }
    // Starts an ensemble with the spin boxes' settings; `seed` picks the
    // generator's stream (by default a fresh one).
    void start();
    void start(std::uint32_t seed);
    // Asks the work to stop; finished() follows within milliseconds.
    void cancel();
    bool isRunning() const { return thread_ != nullptr; }

    // The settings and result of the last ensemble that ran to its end, the
    // one on screen; none before the first.
    bool hasResult() const { return !result_.mean.empty(); }
    const EnsembleSettings& settings() const { return settings_; }
    const EnsembleResult& result() const { return result_; }
    ChartPanel* distributionPanel() const { return distribution_; }
    ChartPanel* meanPanel() const { return mean_; }
    // The distance to equilibrium d(t), in place of the mean when chosen.
    ChartPanel* distancePanel() const { return distance_; }

    // The threads an ensemble runs on: every core but one for the window,
    // and at least one.
    static unsigned workerThreads();

    // The command that writes the ensemble's CSV:
    // "kormelauf --simulate --fleas N --jumps T --runs M --seed S".
    static QString simulateCommand(const EnsembleSettings& settings);
    // Saves the ensemble on screen as CSV, the bytes simulateCommand()
    // writes; throws where there is none or the file cannot be written.
    void saveCsv(const QString& path);

signals:
    // The fraction done, in thousandths; sent from the work's threads.
    void progressed(int permille);
    // The work has ended (done, cancelled or failed) and its thread is gone.
    void finished();

protected:
    void changeEvent(QEvent* event) override;

private:
    void finish();
    // Draws the ensemble on screen, settings_ and result_.
    void drawResult();
    // "1000 Läufe zu je 50 Sprüngen mit 20 Flöhen, Startwert 7."
    QString finishedText() const;
    // The status while the work runs, with the time it has left.
    void showProgress(int permille);
    // The spin boxes' numbers in the window's NumberLocale().
    void localiseSpinBoxes();
    // d(t) against the runs' observed distance and its floor, with the
    // cut-off; the curve of the ensemble's N, kept.
    void drawDistance();
    // The exact and the observed d at the time chosen in distanceTime_,
    // and its mark on the plot.
    void showDistanceAt();
    ParityDistanceCurve& distanceCurve(int fleas);

    QSpinBox* fleas_;
    QSpinBox* runs_;
    QSpinBox* jumps_;
    QPushButton* startButton_;
    int start_ = 0;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* status_;
    QLabel* parity_;
    QLabel* zScore_;
    QLabel* chiSquare_;
    QLabel* command_;
    QPushButton* copyCommand_;
    QPushButton* saveCsv_;
    ChartPanel* distribution_;
    QValueAxis* distributionX_;
    QValueAxis* distributionY_;
    QLineSeries* barTops_;
    QLineSeries* barBase_;
    QAreaSeries* bars_;
    QScatterSeries* exact_;
    ChartPanel* mean_;
    QValueAxis* meanX_;
    QValueAxis* meanY_;
    QLineSeries* ensembleMean_;
    QLineSeries* expectedMean_;
    QLineSeries* upper_;
    QLineSeries* lower_;
    QAreaSeries* band_;
    QComboBox* plotChoice_;
    QStackedWidget* rightPlots_;
    ChartPanel* distance_;
    QValueAxis* distanceX_;
    QValueAxis* distanceY_;
    QLineSeries* exactDistance_;
    QScatterSeries* observedDistance_;
    QLineSeries* floor_;
    QLineSeries* cutOff_;
    QLineSeries* timeMark_;
    QSpinBox* distanceTime_;
    QLabel* distanceReadout_;

    // The work under way: its settings, and what it leaves for finish().
    struct Work {
        EnsembleSettings settings;
        EnsembleResult result;
        std::exception_ptr error;
    };
    bool jumpsChosen_ = false; // the user set T: new runs leave it
    QThread* thread_ = nullptr;
    QString running_;     // the status of the work under way
    QElapsedTimer since_; // its start
    std::unique_ptr<Work> work_;
    std::atomic<bool> cancelFlag_{false};

    EnsembleSettings settings_;
    EnsembleResult result_;
    std::vector<double> exactLaw_; // p_T for settings_
    std::unique_ptr<ParityDistanceCurve> distanceCurve_;
    std::vector<ObservedDistance> observed_; // at result_'s sample times
};
