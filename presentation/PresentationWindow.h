// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/LessonSetup.h"
#include "analysis/RunRecord.h"
#include "simulation/FlohModell.h"

#include "presentation/ShareDialog.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DogsView;
class FramePacer;
class JumpClock;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class ReadoutRow;

class ShareTrace;

// The presentation view, the lesson's face of the core beside the main
// window: the counts and the jump number in big type, the fleas on their
// dogs, the share over time against the exact mean, and the run's set-up
// and pace in the view itself. It keeps a flea model of its own; a run from
// seed S, N fleas and L_0 = 0 is the main window's run from S.
//
// Keys (shown in the tooltips and the legend): Space pause/resume, Right
// one jump, + and - the speed, N a new run, F11 full screen, F2 the
// analysis of the view's run.
class PresentationWindow : public QWidget {
    Q_OBJECT

public:
    explicit PresentationWindow(QWidget* parent = nullptr);
    ~PresentationWindow() override;

    const FlohModell& model() const { return model_; }
    // The current run, as the analysis records one: bounded however long it
    // runs. Its left counts L_0..L_t in full while it is short enough
    // (RunRecord::HasFullSeries).
    const RunRecord& record() const { return record_; }
    const std::vector<std::uint16_t>& lefts() const { return record_.Series(); }
    const JumpClock& clock() const { return *clock_; }
    bool isRunning() const;
    double pace() const;

    // The actions of the buttons and keys.
    void newRun();
    void togglePause();
    void step();
    void faster();
    void slower();
    void toggleFullScreen();
    // "Rückwärts abspielen": the jumps, by the clock or one step, undo the
    // run's latest jump, back to its start, where the run pauses; the trace
    // shows the run read backwards, itself a run of the model from L_T.
    void setBackwards(bool backwards);
    const RunRecord& reversedRecord() const { return reversed_; }

    // The readouts' font size in pixels, set from the view's size.
    int readoutPixelSize() const;

    // The current run's set-up as a lesson's link carries it: its fleas,
    // start and seed, the pace (to four digits), the language of the texts.
    LessonSetup setup() const;
    // Takes the fleas, start, seed and speed that `setup` gives into the
    // settings and begins a new run with them.
    void applySetup(const LessonSetup& setup);
    // "Teilen…": the set-up as a link and a command line, in a small dialog.
    void share();
    ShareDialog* shareDialog() const { return shareDialog_; }

signals:
    // F2: the analysis window for the view's run, record().
    void analysisRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void jump(int count);
    void jumpBack(int count);
    void refresh();
    void arrange();
    void retranslate();
    void paceChanged();

    FlohModell model_{};
    RunRecord record_;
    RunRecord reversed_; // the run read backwards, while played backwards
    JumpClock* clock_ = nullptr;
    FramePacer* pacer_ = nullptr;
    DogsView* dogs_ = nullptr;
    ShareTrace* trace_ = nullptr;
    QLabel* leftCount_ = nullptr;
    QLabel* jumpCount_ = nullptr;
    QLabel* rightCount_ = nullptr;
    QPushButton* newRun_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* step_ = nullptr;
    QCheckBox* backwards_ = nullptr;
    QPushButton* share_ = nullptr;
    // Gone by itself once closed (deleted on close), or with the view.
    QPointer<ShareDialog> shareDialog_;
    QLabel* speedLabel_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* fleasLabel_ = nullptr;
    QSpinBox* fleas_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QSpinBox* start_ = nullptr;
    QLabel* seedLabel_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* numbers_ = nullptr;
    QLabel* seedShown_ = nullptr;
    QLabel* legend_ = nullptr;
    ReadoutRow* readouts_ = nullptr;
    QGridLayout* settings_ = nullptr;
    std::vector<QWidget*> cells_;
    int settingsColumns_ = 0;
};

// Shows `window`, made on first use and then maximized, raised and active.
void OpenPresentation(std::unique_ptr<PresentationWindow>& window);
