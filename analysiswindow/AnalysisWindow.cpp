// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/AnalysisWindow.h"

#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/ClassTab.h"
#include "analysiswindow/DistributionTab.h"
#include "analysiswindow/EnsembleTab.h"
#include "analysiswindow/EntropyTab.h"
#include "analysiswindow/Export.h"
#include "analysiswindow/HistoryTab.h"
#include "analysiswindow/ReturnTab.h"
#include "analysiswindow/Texts.h"
#include "analysiswindow/TimeArrowTab.h"
#include "controls/ErrorDisplay.h"
#include "handbook/HandbookWindow.h"

#include "analysis/LessonSetup.h"
#include "analysis/RunRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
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
      timeArrow_(new TimeArrowTab(QRandomGenerator::global()->generate64())),
      classTab_(new ClassTab), saveCsv_(new QPushButton(tr("Lauf als CSV speichern…"))) {
    setObjectName(QStringLiteral("Analyse"));
    setWindowTitle(tr("Kormelauf – Analyse"));
    // Closing the main window ends the program, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    tabs_->setObjectName(QStringLiteral("Tabs"));
    // Pages without a frame: a line of text that changes repaints the
    // window's plain background behind it, not the frame of the whole page.
    tabs_->setDocumentMode(true);
    // The tabs, in their order: a tab of the run is a RunTab.
    const std::pair<QWidget*, QString> tabs[] = {
        {history_, tr("&Verlauf")},   {distribution_, tr("V&erteilung")},
        {entropy_, tr("E&ntropie")},  {returns_, tr("&Wiederkehr")},
        {ensemble_, tr("Ense&mble")}, {timeArrow_, tr("&Zeitpfeil")},
        {classTab_, tr("&Klasse")},
    };
    for (const auto& [tab, title] : tabs) {
        tabs_->addTab(tab, title);
        pages_.push_back({qobject_cast<RunTab*>(tab), std::nullopt});
    }
    connect(tabs_, &QTabWidget::currentChanged, this,
            ErrorDisplay::Guard([this](int) { frame(); }));

    saveCsv_->setObjectName(QStringLiteral("SaveCsv"));
    saveCsv_->setEnabled(record_.Started()); // and with the first run's frame
    saveCsv_->setToolTip(tr("Den ganzen Lauf Sprung für Sprung als CSV-Tabelle speichern "
                            "(wie „kormelauf --simulate“)"));
    connect(saveCsv_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                AskSaveFileName(
                    this, tr("Lauf als CSV speichern"),
                    tr("kormelauf-lauf-%1.csv", "the file name offered")
                        .arg(RunFileTag(record_.Fleas(), record_.Jumps(), record_.Seed())),
                    tr("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                    [this](const QString& path) { saveRunCsv(path); });
            }));
    auto* close = new QPushButton(tr("Schließen"));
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
    // Tab goes through the page in view, then to the window's buttons.
    setTabOrder(tabs_, saveCsv_);
    setTabOrder(saveCsv_, close);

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

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, ErrorDisplay::Guard([this] { openHandbook(); }));

    frameTimer_.setInterval(LiveTextIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, ErrorDisplay::Guard([this] { frame(); }));

    resize(DesignedSize);
    // 800 x 560 at least, more where the language's texts need it: a
    // longer language's buttons are never squeezed below their texts.
    setMinimumSize(QSize(800, 560).expandedTo(minimumSizeHint()));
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

void AnalysisWindow::openHandbook() {
    const QString language = QString::fromLatin1(LanguageCode(TextsLanguage()));
    HandbookWindow* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* handbook = qobject_cast<HandbookWindow*>(widget);
        if (handbook != nullptr && handbook->isVisible() &&
            handbook->language() == (HasHandbook(language) ? language : QStringLiteral("de"))) {
            shown = handbook;
            break;
        }
    }
    if (shown == nullptr) {
        OpenHandbook(handbook_, language);
        shown = handbook_.get();
    }
    shown->showPage(QStringLiteral("analysis.html"));
    shown->show();
    shown->raise();
    shown->activateWindow();
}

bool AnalysisWindow::showTab(std::string_view name) {
    // SetupTabs names the tabs in the order they are shown.
    const auto* found = std::find(SetupTabs.begin(), SetupTabs.end(), name);
    if (found == SetupTabs.end()) {
        return false;
    }
    tabs_->setCurrentIndex(static_cast<int>(found - SetupTabs.begin()));
    return true;
}

AnalysisWindow::State AnalysisWindow::read() const {
    State state;
    state.started = record_.Started();
    state.fleas = record_.Fleas();
    state.start = record_.Start();
    state.seed = record_.Seed();
    state.jumps = record_.Jumps();
    state.run = runs_;
    state.pace = pace_ ? pace_() : 0.0;
    return state;
}

bool AnalysisWindow::isNewRun(const State& now) const {
    // Same seed and fleas with more jumps is the same run: a replay of it
    // gives the same counts.
    return now.started && (!last_.started || now.fleas != last_.fleas || now.start != last_.start ||
                           now.seed != last_.seed || now.jumps < last_.jumps);
}

const AnalysisWindow::Page* AnalysisWindow::currentPage() const {
    const int index = tabs_->currentIndex();
    return index >= 0 && index < static_cast<int>(pages_.size())
               ? &pages_[static_cast<std::size_t>(index)]
               : nullptr;
}

bool AnalysisWindow::isDue() const {
    const State now = read();
    if (isNewRun(now)) {
        return true;
    }
    const Page* page = currentPage();
    return page != nullptr && page->run != nullptr && page->drawn != now;
}

void AnalysisWindow::frame() {
    State now = read();
    if (isNewRun(now)) {
        ++runs_;
        now.run = runs_;
        ensemble_->setFleas(now.fleas);
        ensemble_->setStart(now.start);
    }
    last_ = now;
    saveCsv_->setEnabled(now.started && csvThread_ == nullptr);
    const int index = tabs_->currentIndex();
    Page* page = index >= 0 && index < static_cast<int>(pages_.size())
                     ? &pages_[static_cast<std::size_t>(index)]
                     : nullptr;
    if (page == nullptr || page->run == nullptr || page->drawn == now) {
        sleep();
        return;
    }
    page->run->refresh();
    page->drawn = now;
    ++drawings_;
    wake();
}

void AnalysisWindow::sleep() {
    frameTimer_.stop();
    if (!sleeping_ && isVisible()) {
        sleeping_ = true;
        qApp->installEventFilter(this);
    }
}

void AnalysisWindow::wake() {
    if (sleeping_) {
        sleeping_ = false;
        qApp->removeEventFilter(this);
    }
    if (isVisible() && !frameTimer_.isActive()) {
        frameTimer_.start();
    }
}

bool AnalysisWindow::eventFilter(QObject*, QEvent*) {
    // Asleep: the record changed in the handler of an earlier event, so the
    // change is seen by the next one (the main window's next tick, or its
    // repaint).
    if (sleeping_ && isDue()) {
        wake();
    }
    return false;
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    for (Page& page : pages_) {
        page.drawn.reset();
    }
    ErrorDisplay::Guard([this] { frame(); })();
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    frameTimer_.stop();
    if (sleeping_) {
        sleeping_ = false;
        qApp->removeEventFilter(this);
    }
    QWidget::hideEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    // Closed, the window does no more work: an ensemble under way ends.
    ensemble_->cancel();
    QWidget::closeEvent(event);
}

void AnalysisWindow::saveRunCsv(const QString& path) {
    if (csvThread_ != nullptr) {
        throw std::runtime_error(tr("Der Lauf wird schon gespeichert.").toStdString());
    }
    if (!record_.Started()) {
        throw std::runtime_error(tr("Noch kein Lauf: Es gibt nichts zu speichern.").toStdString());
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
    connect(csvThread_, &QThread::finished, this, ErrorDisplay::Guard([this] { finishCsv(); }),
            Qt::QueuedConnection);
    saveCsv_->setEnabled(false);
    csvThread_->start(QThread::LowPriority);
}

void AnalysisWindow::finishCsv() {
    if (csvThread_ == nullptr) {
        return;
    }
    csvThread_->wait();
    delete csvThread_;
    csvThread_ = nullptr;
    saveCsv_->setEnabled(record_.Started());
    const std::unique_ptr<CsvWork> work = std::move(csvWork_);
    if (work->error) {
        std::rethrow_exception(work->error);
    }
    if (work->saved) {
        emit runCsvSaved(work->path);
    }
}
