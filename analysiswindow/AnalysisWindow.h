// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class DistributionTab;
class EnsembleTab;
class EntropyTab;
class HistoryTab;
class QPushButton;
class QTabWidget;
class ReturnTab;
class RunRecord;
class RunTab;
class QThread;

// "Kormelauf – Analyse": the program's run held against the exact theory of
// the chain, beside the main window. It reads the run's record (the main
// window's) at the pace of the screen while it is shown, and
// draws the tab in view when the record has changed; the main window does
// nothing for it. A new run (a new seed or number of fleas, or fewer jumps
// than before) starts a new picture; after Stop the stopped run stays.
class AnalysisWindow : public QWidget {
    Q_OBJECT

public:
    // `pace`: the main window's jumps per second, for the times on the
    // "Wiederkehr" tab.
    AnalysisWindow(const RunRecord& record, std::function<double()> pace,
                   QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    // Shows the window (or brings it to the front) with the current run.
    void present();
    // Reads the record and draws the tab in view if anything changed: what
    // the window does once a frame.
    void frame();
    // How many runs the window has seen begin, and the drawings it has made.
    std::uint64_t runsSeen() const { return runs_; }
    std::uint64_t drawings() const { return drawings_; }

    // Saves the run as CSV in the background (replayed from its seed);
    // runCsvSaved() follows, errors go to the error display.
    void saveRunCsv(const QString& path);
    bool isSavingCsv() const { return csvThread_ != nullptr; }

    HistoryTab* historyTab() const { return history_; }
    DistributionTab* distributionTab() const { return distribution_; }
    EntropyTab* entropyTab() const { return entropy_; }
    ReturnTab* returnTab() const { return returns_; }
    EnsembleTab* ensembleTab() const { return ensemble_; }
    QTabWidget* tabs() const { return tabs_; }

signals:
    void runCsvSaved(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets the timer for the next frame of the screen.
    void AwaitFrame();
    // What a drawing depends on.
    struct State {
        bool started = false;
        int fleas = 0;
        std::uint32_t seed = 0;
        std::uint64_t jumps = 0;
        std::uint64_t run = 0;
        double pace = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    State Read() const;
    void FinishCsv();

    const RunRecord& record_;
    std::function<double()> pace_;
    QTabWidget* tabs_;
    HistoryTab* history_;
    DistributionTab* distribution_;
    EntropyTab* entropy_;
    ReturnTab* returns_;
    EnsembleTab* ensemble_;
    QPushButton* saveCsv_;
    std::array<RunTab*, 4> runTabs_{};
    std::array<State, 4> drawn_{};     // per run tab, what it shows
    std::array<bool, 4> drawnValid_{}; // false: draw at the next frame
    State last_;                       // at the last frame
    std::uint64_t runs_ = 0;
    std::uint64_t drawings_ = 0;
    QTimer frameTimer_{this}; // a child, as all the window's work is
    // Frames fall on whole multiples of the screen's frame period since the
    // window was shown: 60 a second on a 60 Hz screen.
    QElapsedTimer frameClock_;
    double framePeriodMs_ = 1000.0 / 60;
    std::uint64_t frameIndex_ = 0; // of the frame the timer waits for

    QThread* csvThread_ = nullptr;
    std::atomic<bool> csvCancel_{false};
    struct CsvWork;
    std::unique_ptr<CsvWork> csvWork_;
};
