// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/AnalysisWindow.h"

#include "analysiswindow/DistributionTab.h"
#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/EntropyTab.h"
#include "controls/ErrorDisplay.h"
#include "analysiswindow/Export.h"
#include "analysiswindow/HistoryTab.h"
#include "analysiswindow/ReturnTab.h"

#include "analysis/RunRecord.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Fits a 1366 x 768 screen with its panel and the window's frame.
constexpr QSize DesignedSize{1200, 660};

} // namespace

struct AnalysisWindow::CsvWork {
    QString path;
    int fleas = 0;
    std::uint64_t jumps = 0;
    std::uint32_t seed = 0;
    bool saved = false;
    std::exception_ptr error;
};

AnalysisWindow::AnalysisWindow(const RunRecord& record, std::function<double()> pace,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), pace_(std::move(pace)), tabs_(new QTabWidget),
      history_(new HistoryTab(record)), distribution_(new DistributionTab(record)),
      entropy_(new EntropyTab(record)), returns_(new ReturnTab(record, pace_)),
      ensemble_(new EnsembleTab),
      saveCsv_(new QPushButton(QStringLiteral("Lauf als CSV speichern…"))) {
    setObjectName(QStringLiteral("Analyse"));
    setWindowTitle(QStringLiteral("Kormelauf – Analyse"));
    // Closing the main window ends the program, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    tabs_->setObjectName(QStringLiteral("Tabs"));
    // Pages without a frame: a line of text that changes repaints the
    // window's plain background behind it, not the frame of the whole page.
    tabs_->setDocumentMode(true);
    tabs_->addTab(history_, QStringLiteral("&Verlauf"));
    tabs_->addTab(distribution_, QStringLiteral("V&erteilung"));
    tabs_->addTab(entropy_, QStringLiteral("E&ntropie"));
    tabs_->addTab(returns_, QStringLiteral("&Wiederkehr"));
    tabs_->addTab(ensemble_, QStringLiteral("Ense&mble"));
    runTabs_ = {history_, distribution_, entropy_, returns_};
    connect(tabs_, &QTabWidget::currentChanged, this,
            ErrorDisplay::Guard([this](int) { frame(); }));

    saveCsv_->setObjectName(QStringLiteral("SaveCsv"));
    saveCsv_->setToolTip(
        QStringLiteral("Den ganzen Lauf Sprung für Sprung als CSV-Tabelle speichern "
                       "(wie „kormelauf --simulate“)"));
    connect(saveCsv_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                if (!record_.Started()) {
                    throw std::runtime_error("Noch kein Lauf: Es gibt nichts zu speichern.");
                }
                AskSaveFileName(this, QStringLiteral("Lauf als CSV speichern"),
                                QStringLiteral("kormelauf-lauf-%1.csv").arg(record_.Seed()),
                                QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                                [this](const QString& path) { saveRunCsv(path); });
            }));
    auto* close = new QPushButton(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveCsv_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    // Escape closes; Ctrl+Tab and Ctrl+Shift+Tab go through the tabs,
    // wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    const auto step = [this](int by) {
        tabs_->setCurrentIndex((tabs_->currentIndex() + by + tabs_->count()) % tabs_->count());
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [step] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [step] { step(-1); });

    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, ErrorDisplay::Guard([this] {
        AwaitFrame();
        frame();
    }));

    resize(DesignedSize);
    setMinimumSize(800, 520);
}

AnalysisWindow::~AnalysisWindow() {
    if (csvThread_ != nullptr) {
        csvCancel_ = true;
        csvThread_->wait();
        delete csvThread_;
    }
}

void AnalysisWindow::present() {
    if (!isVisible()) {
        // Into the available area of the screen, at its designed size where that fits.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            resize(size().boundedTo(available.size() - QSize(16, 40)));
        }
    }
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

AnalysisWindow::State AnalysisWindow::Read() const {
    State state;
    state.started = record_.Started();
    state.fleas = record_.Fleas();
    state.seed = record_.Seed();
    state.jumps = record_.Jumps();
    state.run = runs_;
    state.pace = pace_ ? pace_() : 0.0;
    return state;
}

void AnalysisWindow::frame() {
    State now = Read();
    // Same seed and fleas with more jumps is the same run: a replay of it
    // gives the same counts.
    if (now.started && (!last_.started || now.fleas != last_.fleas || now.seed != last_.seed ||
                        now.jumps < last_.jumps)) {
        ++runs_;
        now.run = runs_;
        ensemble_->setFleas(now.fleas);
    }
    last_ = now;
    const int index = tabs_->currentIndex();
    if (index < 0 || index >= static_cast<int>(runTabs_.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (drawnValid_[i] && drawn_[i] == now) {
        return;
    }
    runTabs_[i]->refresh();
    drawn_[i] = now;
    drawnValid_[i] = true;
    ++drawings_;
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    drawnValid_ = {};
    const QScreen* shown = screen();
    const double hertz = shown != nullptr && shown->refreshRate() > 1 ? shown->refreshRate() : 60.0;
    framePeriodMs_ = 1000.0 / hertz;
    frameClock_.start();
    frameIndex_ = 0;
    AwaitFrame();
    ErrorDisplay::Guard([this] { frame(); })();
}

void AnalysisWindow::AwaitFrame() {
    // The next frame after the one due, or after now where the window fell
    // behind: never two frames in one period of the screen.
    const double now = static_cast<double>(frameClock_.nsecsElapsed()) / 1e6;
    frameIndex_ =
        std::max(frameIndex_ + 1, static_cast<std::uint64_t>(std::floor(now / framePeriodMs_)) + 1);
    const double wait = static_cast<double>(frameIndex_) * framePeriodMs_ - now;
    frameTimer_.start(std::max(1, static_cast<int>(std::lround(wait))));
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    frameTimer_.stop();
    QWidget::hideEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    // Closed, the window does no more work: an ensemble under way ends.
    ensemble_->cancel();
    QWidget::closeEvent(event);
}

void AnalysisWindow::saveRunCsv(const QString& path) {
    if (csvThread_ != nullptr) {
        throw std::runtime_error("Der Lauf wird schon gespeichert.");
    }
    if (!record_.Started()) {
        throw std::runtime_error("Noch kein Lauf: Es gibt nichts zu speichern.");
    }
    csvWork_ = std::make_unique<CsvWork>();
    csvWork_->path = path;
    csvWork_->fleas = record_.Fleas();
    csvWork_->jumps = record_.Jumps();
    csvWork_->seed = record_.Seed();
    csvCancel_ = false;
    CsvWork* work = csvWork_.get();
    csvThread_ = QThread::create([this, work] {
        try {
            work->saved = SaveRunCsv(work->path, work->fleas, work->jumps, work->seed, &csvCancel_);
        } catch (...) {
            work->error = std::current_exception();
        }
    });
    connect(csvThread_, &QThread::finished, this, ErrorDisplay::Guard([this] { FinishCsv(); }),
            Qt::QueuedConnection);
    saveCsv_->setEnabled(false);
    csvThread_->start(QThread::LowPriority);
}

void AnalysisWindow::FinishCsv() {
    if (csvThread_ == nullptr) {
        return;
    }
    csvThread_->wait();
    delete csvThread_;
    csvThread_ = nullptr;
    saveCsv_->setEnabled(true);
    const std::unique_ptr<CsvWork> work = std::move(csvWork_);
    if (work->error) {
        std::rethrow_exception(work->error);
    }
    if (work->saved) {
        emit runCsvSaved(work->path);
    }
}
