// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ClassTab;
class DistributionTab;
class EnsembleTab;
class TimeArrowTab;
class EntropyTab;
class HandbookWindow;
class HistoryTab;
class QPushButton;
class QTabWidget;
class ReturnTab;
class RunRecord;
class RunTab;
class QThread;

// "Kormelauf – Analyse": the program's run held against the exact theory of
// the chain, beside the main window. While it is shown it reads the run's
// record (the main window's) ten times a second and draws
// the tab in view, plots and texts together, when the record has changed;
// the main window does nothing for it. While nothing changes it sleeps (see
// frame()). A new run (a new seed or number of fleas, or fewer jumps than
// before) starts a new picture; after Stop the stopped run stays.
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
    // Reads the record and draws the tab in view if anything changed for
    // it: what the window does once a frame. A frame that finds nothing to
    // draw stops the frames; the window then looks at the record whenever
    // the program handles an event (the record changes only in the main
    // window's handlers), and starts them again once there is something to
    // draw.
    void frame();
    // Whether the frames have stopped for want of change.
    bool isSleeping() const { return sleeping_; }
    // How many runs the window has seen begin, and the drawings it has made.
    std::uint64_t runsSeen() const { return runs_; }
    std::uint64_t drawings() const { return drawings_; }

    // Saves the run as CSV in the background (replayed from its seed);
    // runCsvSaved() follows, errors go to the error display.
    void saveRunCsv(const QString& path);
    bool isSavingCsv() const { return csvThread_ != nullptr; }

    // F1: the handbook at its page on this window, in the language of the
    // texts; in the handbook window already open, where there is one.
    void openHandbook();

    HistoryTab* historyTab() const { return history_; }
    DistributionTab* distributionTab() const { return distribution_; }
    EntropyTab* entropyTab() const { return entropy_; }
    ReturnTab* returnTab() const { return returns_; }
    EnsembleTab* ensembleTab() const { return ensemble_; }
    TimeArrowTab* timeArrowTab() const { return timeArrow_; }
    ClassTab* classTab() const { return classTab_; }
    QTabWidget* tabs() const { return tabs_; }
    // Brings the tab of that name in a link to the front (SetupTabs:
    // "history" ... "ensemble"); false for a name not among them.
    bool showTab(std::string_view name);

signals:
    void runCsvSaved(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a drawing depends on.
    struct State {
        bool started = false;
        int fleas = 0;
        int start = 0;
        std::uint32_t seed = 0;
        std::uint64_t jumps = 0;
        std::uint64_t run = 0;
        double pace = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    // A tab of the window, and what it shows of the run.
    struct Page {
        RunTab* run; // nullptr: a tab that does not show the run
        std::optional<State> drawn;
    };
    State read() const;
    bool isNewRun(const State& now) const;
    const Page* currentPage() const;
    // Whether a frame would draw something now.
    bool isDue() const;
    void sleep();
    void wake();
    void finishCsv();

    const RunRecord& record_;
    std::function<double()> pace_;
    QTabWidget* tabs_;
    HistoryTab* history_;
    DistributionTab* distribution_;
    EntropyTab* entropy_;
    ReturnTab* returns_;
    EnsembleTab* ensemble_;
    TimeArrowTab* timeArrow_;
    ClassTab* classTab_;
    QPushButton* saveCsv_;
    std::vector<Page> pages_; // in the order of the tabs
    State last_;              // at the last frame
    std::uint64_t runs_ = 0;
    std::uint64_t drawings_ = 0;
    QTimer frameTimer_{this}; // a child, as all the window's work is
    bool sleeping_ = false;

    std::unique_ptr<HandbookWindow> handbook_; // where no other is open
    QThread* csvThread_ = nullptr;
    std::atomic<bool> csvCancel_{false};
    struct CsvWork;
    std::unique_ptr<CsvWork> csvWork_;
};
