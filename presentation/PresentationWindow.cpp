// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/PresentationWindow.h"

#include "analysis/TimeArrow.h"

#include "controls/ButtonKeys.h"
#include "controls/FramePacer.h"
#include "presentation/DogsView.h"
#include "presentation/JumpClock.h"
#include "presentation/PresentationColours.h"
#include "presentation/PresentationRun.h"
#include "presentation/ReadoutRow.h"
#include "presentation/ShareDialog.h"
#include "presentation/ShareTrace.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Colours = PresentationColours;

namespace {

// Every control at least this high and wide: a finger's width on a touch screen.
constexpr int TouchSize = 44;
constexpr int DefaultFleas = 20;

// A label and its field side by side, as one cell of the settings.
QWidget* Cell(QLabel* label, QWidget* field) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    if (label != nullptr) {
        label->setBuddy(field);
        row->addWidget(label);
    }
    row->addWidget(field, 1);
    return cell;
}

QString ColourStyle(const QColor& colour) {
    return QStringLiteral("color: %1;").arg(colour.name());
}

} // namespace

PresentationWindow::PresentationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Vorfuehrung"));
    setMinimumSize(360, 560);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colours::Background);
    palette.setColor(QPalette::WindowText, Colours::Text);
    setPalette(palette);

    clock_ = new JumpClock(this);
    pacer_ = new FramePacer(this);
    pacer_->setRepaints(false);

    leftCount_ = new QLabel;
    jumpCount_ = new QLabel;
    rightCount_ = new QLabel;
    leftCount_->setStyleSheet(ColourStyle(Colours::Left));
    jumpCount_->setStyleSheet(ColourStyle(Colours::Text));
    rightCount_->setStyleSheet(ColourStyle(Colours::Right));
    leftCount_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    jumpCount_->setAlignment(Qt::AlignCenter);
    rightCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    leftCount_->setObjectName(QStringLiteral("Links"));
    jumpCount_->setObjectName(QStringLiteral("Sprung"));
    rightCount_->setObjectName(QStringLiteral("Rechts"));
    dogs_ = new DogsView(model_);
    dogs_->setObjectName(QStringLiteral("Hunde"));
    trace_ = new ShareTrace;
    trace_->setObjectName(QStringLiteral("Verlauf"));

    newRun_ = new QPushButton;
    newRun_->setObjectName(QStringLiteral("NeuerLauf"));
    pause_ = new QPushButton;
    pause_->setObjectName(QStringLiteral("Pause"));
    step_ = new QPushButton;
    step_->setObjectName(QStringLiteral("Schritt"));
    share_ = new QPushButton;
    share_->setObjectName(QStringLiteral("Teilen"));
    speedLabel_ = new QLabel;
    speed_ = new QSlider(Qt::Horizontal);
    speed_->setObjectName(QStringLiteral("Tempo"));
    speed_->setRange(0, PaceSteps);
    speed_->setPageStep(PaceKeyStep);
    speed_->setSingleStep(PaceKeyStep / 4);
    speed_->setValue(PositionFor(DefaultPace));
    fleasLabel_ = new QLabel;
    fleas_ = new QSpinBox;
    fleas_->setObjectName(QStringLiteral("Flohzahl"));
    fleas_->setRange(2, MaxFleas);
    fleas_->setValue(DefaultFleas);
    startLabel_ = new QLabel;
    start_ = new QSpinBox;
    start_->setObjectName(QStringLiteral("Startlinks"));
    start_->setRange(0, DefaultFleas);
    seedLabel_ = new QLabel;
    seed_ = new QLineEdit;
    seed_->setObjectName(QStringLiteral("Startwert"));
    // 0..4294967295, or empty.
    seed_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(
            "|[0-9]{1,9}|[1-3][0-9]{9}|4[01][0-9]{8}|42[0-8][0-9]{7}|429[0-3][0-9]{6}|"
            "4294[0-8][0-9]{5}|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}|4294967[01][0-9]{2}|"
            "42949672[0-8][0-9]|429496729[0-5]")),
        seed_));
    numbers_ = new QCheckBox;
    numbers_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    numbers_->setObjectName(QStringLiteral("Nummern"));
    seedShown_ = new QLabel;
    seedShown_->setObjectName(QStringLiteral("LaufStartwert"));
    legend_ = new QLabel;
    legend_->setObjectName(QStringLiteral("Tasten"));
    legend_->setWordWrap(true);

    for (QWidget* control : std::initializer_list<QWidget*>{newRun_, pause_, step_, speed_, fleas_,
                                                            start_, seed_, numbers_, share_}) {
        control->setMinimumSize(TouchSize, TouchSize);
    }
    for (QPushButton* button : {newRun_, pause_, step_, share_}) {
        ClickOnReturn(button);
    }

    backwards_ = new QCheckBox;
    backwards_->setObjectName(QStringLiteral("Rueckwaerts"));
    backwards_->setMinimumSize(TouchSize, TouchSize);

    readouts_ = new ReadoutRow(leftCount_, jumpCount_, rightCount_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newRun_);
    buttons->addWidget(pause_);
    buttons->addWidget(step_);
    buttons->addStretch();
    buttons->addWidget(share_);
    settings_ = new QGridLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(readouts_);
    layout->addWidget(dogs_, 5);
    layout->addWidget(trace_, 4);
    layout->addLayout(buttons);
    layout->addLayout(settings_);
    layout->addWidget(legend_);

    // The settings as cells, placed by arrange() for the view's width.
    cells_ = {Cell(speedLabel_, speed_),
              Cell(fleasLabel_, fleas_),
              Cell(startLabel_, start_),
              Cell(seedLabel_, seed_),
              numbers_,
              backwards_,
              seedShown_};
    for (QWidget* cell : cells_) {
        settings_->addWidget(cell, 0, 0);
    }
    setTabOrder(newRun_, pause_);
    setTabOrder(pause_, step_);
    setTabOrder(step_, speed_);
    setTabOrder(speed_, fleas_);
    setTabOrder(fleas_, start_);
    setTabOrder(start_, seed_);
    setTabOrder(seed_, numbers_);
    setTabOrder(numbers_, backwards_);
    setTabOrder(backwards_, share_);

    connect(newRun_, &QPushButton::clicked, this, &PresentationWindow::newRun);
    connect(pause_, &QPushButton::clicked, this, &PresentationWindow::togglePause);
    connect(step_, &QPushButton::clicked, this, &PresentationWindow::step);
    connect(backwards_, &QCheckBox::toggled, this, &PresentationWindow::setBackwards);
    connect(share_, &QPushButton::clicked, this, &PresentationWindow::share);
    connect(speed_, &QSlider::valueChanged, this, &PresentationWindow::paceChanged);
    connect(fleas_, &QSpinBox::valueChanged, this, [this](int n) { start_->setMaximum(n); });
    connect(numbers_, &QCheckBox::toggled, dogs_, &DogsView::setNumbered);
    connect(clock_, &JumpClock::jumpsDue, this, &PresentationWindow::jump);
    connect(pacer_, &FramePacer::frame, this, &PresentationWindow::refresh);

    const auto key = [this](QKeySequence sequence, auto slot) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    key(Qt::Key_Space, &PresentationWindow::togglePause);
    key(Qt::Key_Right, &PresentationWindow::step);
    key(Qt::Key_Plus, &PresentationWindow::faster);
    key(Qt::Key_Minus, &PresentationWindow::slower);
    key(Qt::Key_N, &PresentationWindow::newRun);
    key(Qt::Key_F11, &PresentationWindow::toggleFullScreen);
    key(Qt::Key_B, [this] { setBackwards(!backwards_->isChecked()); });
    key(Qt::Key_F2, &PresentationWindow::analysisRequested);

    retranslate();
    arrange();
    paceChanged();
    newRun();
    clock_->setRunning(true);
    retranslate();
    resize(1024, 768);
}

PresentationWindow::~PresentationWindow() = default;

bool PresentationWindow::isRunning() const {
    return clock_->isRunning();
}

double PresentationWindow::pace() const {
    return clock_->pace();
}

void PresentationWindow::newRun() {
    if (backwards_->isChecked()) { // a new run plays forwards
        const QSignalBlocker quiet(backwards_);
        backwards_->setChecked(false);
    }
    const int count = fleas_->value();
    const int left = std::min(start_->value(), count);
    std::optional<std::uint32_t> seed;
    if (!seed_->text().isEmpty()) {
        seed = static_cast<std::uint32_t>(seed_->text().toULongLong());
    }
    StartPresentationRun(model_, count, left, seed);
    record_.Begin(count, model_.Generator.seed, left);
    trace_->setRun(&record_);
    dogs_->showJump(-1, 0);
    seedShown_->setText(tr("Startwert dieses Laufs: %1").arg(model_.Generator.seed));
    if (clock_->isRunning()) {
        clock_->setRunning(true); // the pace from the run's start
    }
    refresh();
}

void PresentationWindow::togglePause() {
    clock_->setRunning(!clock_->isRunning());
    retranslate();
}

void PresentationWindow::step() {
    if (clock_->isRunning()) {
        clock_->setRunning(false);
        retranslate();
    }
    jump(1);
}

void PresentationWindow::faster() {
    speed_->setValue(speed_->value() + PaceKeyStep);
}

void PresentationWindow::slower() {
    speed_->setValue(speed_->value() - PaceKeyStep);
}

void PresentationWindow::toggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void PresentationWindow::setBackwards(bool backwards) {
    if (backwards_->isChecked() != backwards) {
        backwards_->setChecked(backwards); // comes back here
        return;
    }
    if (backwards) {
        reversed_.Begin(model_.Anzahl, record_.Seed(), model_.LeftCount());
        trace_->setRun(&reversed_);
    } else {
        // Forwards again from where the run stands: its record up to here,
        // replayed from its seed (the jumps ahead are the same ones again).
        FlohModell replay{};
        StartPresentationRun(replay, model_.Anzahl, record_.Start(), record_.Seed());
        record_.Begin(model_.Anzahl, record_.Seed(), record_.Start());
        while (replay.Spruenge != model_.Spruenge) {
            record_.Add(replay.Jump().left);
        }
        trace_->setRun(&record_);
    }
    pacer_->request();
}

void PresentationWindow::jumpBack(int count) {
    int flea = -1;
    for (int i = 0; i < count; ++i) {
        const int undone = JumpBack(model_, record_.Seed());
        if (undone < 0) { // at the start: nothing more to undo
            clock_->setRunning(false);
            retranslate();
            break;
        }
        flea = undone;
        reversed_.Add(model_.LeftCount());
    }
    dogs_->showJump(flea, clock_->isRunning() ? 0 : 400);
    pacer_->request();
}

void PresentationWindow::jump(int count) {
    if (backwards_->isChecked()) {
        jumpBack(count);
        return;
    }
    int flea = -1;
    for (int i = 0; i < count; ++i) {
        if (i + 1 == count) {
            // The flea the next draw picks, from a copy of the generator.
            RandomGenerator next = model_.Generator;
            flea = static_cast<int>(next.Index(static_cast<std::uint32_t>(model_.Anzahl)));
        }
        record_.Add(model_.Jump().left);
    }
    // Seen to move at slow paces and on a single step: most of the time
    // until the next jump, at most 0.4 s.
    const bool slow = !clock_->isRunning() || clock_->pace() <= AnimatedPace;
    const int animation =
        slow ? static_cast<int>(std::min(400.0, 600.0 / std::max(clock_->pace(), 1.0))) : 0;
    dogs_->showJump(flea, clock_->isRunning() ? animation : 400);
    pacer_->request();
}

void PresentationWindow::refresh() {
    const QLocale locale;
    const int left = model_.LeftCount();
    leftCount_->setText(tr("Links: %1").arg(locale.toString(left)));
    rightCount_->setText(tr("Rechts: %1").arg(locale.toString(model_.Anzahl - left)));
    jumpCount_->setText(tr("Sprung %1").arg(locale.toString(model_.Spruenge)));
    trace_->advance();
    dogs_->advance();
}

void PresentationWindow::paceChanged() {
    clock_->setPace(PaceAt(speed_->value()));
    retranslate();
}

LessonSetup PresentationWindow::setup() const {
    LessonSetup setup;
    setup.view = SetupView::Presentation;
    setup.fleas = record_.Fleas();
    setup.start = record_.Start();
    setup.seed = record_.Seed();
    // The pace as the link writes it, so that the set-up read back is this one.
    setup.speed = QString::number(PaceAt(speed_->value()), 'g', 4).toDouble();
    // The catalogue's own language, as the analysis window reads it.
    setup.language = QCoreApplication::translate(
                         "AnalysisTexts", "de",
                         "The language of the texts: the ISO 639 code of the catalogue's language")
                         .toStdString();
    return setup;
}

void PresentationWindow::applySetup(const LessonSetup& setup) {
    if (setup.fleas) {
        fleas_->setValue(*setup.fleas);
    }
    if (setup.start) {
        start_->setValue(*setup.start); // within the fleas
    }
    if (setup.seed) {
        seed_->setText(QString::number(*setup.seed));
    }
    if (setup.speed) {
        speed_->setValue(PositionFor(*setup.speed));
    }
    newRun();
}

void PresentationWindow::share() {
    delete shareDialog_;
    auto* dialog = new ShareDialog(setup(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    shareDialog_ = dialog;
    dialog->open();
}

int PresentationWindow::readoutPixelSize() const {
    return leftCount_->font().pixelSize();
}

void PresentationWindow::arrange() {
    // The readouts three across a wide view; upright, the jump number above
    // the two counts.
    const bool across = width() >= height();
    // The largest type, up to a twentieth of the height, in which the
    // widest readout fits its column.
    const int columnWidth = (width() - 40) / (across ? 3 : 2);
    const QLocale locale;
    const QStringList widest{tr("Rechts: %1").arg(locale.toString(MaxFleas)),
                             tr("Links: %1").arg(locale.toString(MaxFleas)),
                             tr("Sprung %1").arg(locale.toString(9'999'999))};
    int pixels = std::clamp(height() / 20, 16, 120);
    QFont font = leftCount_->font();
    font.setBold(true);
    for (; pixels > 12; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (std::all_of(widest.begin(), widest.end(), [&](const QString& text) {
                return metrics.horizontalAdvance(text) <= columnWidth;
            })) {
            break;
        }
    }
    readouts_->arrange(across, pixels);

    const int columns = width() >= 900 ? 3 : 1;
    if (columns == settingsColumns_) {
        return;
    }
    settingsColumns_ = columns;
    for (QWidget* cell : cells_) {
        settings_->removeWidget(cell);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int at = static_cast<int>(i);
        settings_->addWidget(cells_[i], at / columns, at % columns);
    }
}

void PresentationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void PresentationWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QWidget::changeEvent(event);
}

void PresentationWindow::retranslate() {
    setWindowTitle(tr("Kormelauf – Vorführung"));
    const bool running = clock_->isRunning();
    newRun_->setText(tr("Neuer Lauf"));
    newRun_->setToolTip(tr("Ein neuer Lauf mit Anzahl, Startaufteilung und Startwert (Taste N)"));
    pause_->setText(running ? tr("Pause") : tr("Weiter"));
    pause_->setToolTip(tr("Hält den Lauf an oder lässt ihn weiterlaufen (Leertaste)"));
    step_->setText(tr("Schritt"));
    step_->setToolTip(tr("Genau ein Sprung; ein laufender Lauf hält dafür an (Pfeil nach rechts)"));
    share_->setText(tr("Teilen…"));
    share_->setToolTip(tr("Dieser Aufbau als Link für die Seite und als Befehlszeile, zum "
                          "Kopieren; F2 öffnet die Analyse dieses Laufs"));
    const double pace = PaceAt(speed_->value());
    speedLabel_->setText(tr("Tempo: %1/s").arg(QLocale().toString(pace, 'f', pace < 10 ? 1 : 0)));
    speed_->setToolTip(tr("Sprünge je Sekunde, von 0,5 bis 1000 (Tasten + und −)"));
    fleasLabel_->setText(tr("Flöhe:"));
    fleas_->setToolTip(tr("Anzahl der Flöhe, 2 bis 1000; gilt ab dem nächsten Lauf"));
    startLabel_->setText(tr("Am Start links:"));
    start_->setToolTip(tr("So viele Flöhe (Nummer 1 bis L₀) sitzen am Start auf dem linken Hund"));
    seedLabel_->setText(tr("Startwert:"));
    seed_->setPlaceholderText(tr("neu je Lauf"));
    seed_->setToolTip(tr("0 bis 4294967295: derselbe Startwert gibt denselben Lauf; leer: "
                         "jeder Lauf einen neuen"));
    backwards_->setText(tr("Rückwärts abspielen"));
    backwards_->setToolTip(tr("Spielt den Lauf Sprung für Sprung zurück bis zum Start: Jeder "
                              "Sprung macht sich selbst rückgängig (Taste B)"));
    numbers_->setText(tr("Flöhe nummerieren"));
    numbers_->setToolTip(tr("Zeigt die Nummer jedes Flohs (bis 100 Flöhe)"));
    legend_->setText(tr("Tasten: Leertaste Pause/Weiter · → ein Sprung · + / − Tempo · "
                        "N neuer Lauf · F11 Vollbild · F2 Analyse"));
    // The names a screen reader gives.
    newRun_->setAccessibleName(newRun_->text());
    pause_->setAccessibleName(pause_->text());
    step_->setAccessibleName(step_->text());
    backwards_->setAccessibleName(backwards_->text());
    share_->setAccessibleName(tr("Aufbau teilen"));
    speed_->setAccessibleName(tr("Tempo"));
    fleas_->setAccessibleName(tr("Anzahl der Flöhe"));
    start_->setAccessibleName(tr("Flöhe am Start links"));
    seed_->setAccessibleName(tr("Startwert"));
    numbers_->setAccessibleName(numbers_->text());
    leftCount_->setAccessibleName(tr("Flöhe links"));
    rightCount_->setAccessibleName(tr("Flöhe rechts"));
    jumpCount_->setAccessibleName(tr("Sprünge"));
    dogs_->setAccessibleName(tr("Die beiden Hunde und ihre Flöhe"));
    trace_->setAccessibleName(tr("Anteil links über die Sprünge, mit Erwartung und Band"));
}

void OpenPresentation(std::unique_ptr<PresentationWindow>& window) {
    if (!window) {
        window = std::make_unique<PresentationWindow>();
        // The lesson's view fills its screen, whichever way up it stands:
        // its area first, for a desktop without a window manager to maximize.
        if (const QScreen* screen = window->screen()) {
            window->setGeometry(screen->availableGeometry());
        }
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
