#pragma once

#include "ui_Borvendel.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class Timer;
struct Readouts;

// The window's outer frame at its designed place and size (1174, 409,
// 560 x 1007), moved and if need be shrunk into `available`.
QRect FitFrame(const QRect& available);

// The main window, Form1: the two dogs, the readouts, the jump trace and the
// controls. Its layout comes from Borvendel.ui; its handlers drive the flea
// model `Modell` by the jump timer.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Moves the window to its designed place, or into the screen's available
    // area where that place does not fit.
    void PlaceOnScreen();

    Timer* SprungTimer = nullptr; // one jump per tick; 50 ms until the slider is used
    // Set by `kormelauf --seed S`: every run starts from this seed instead of the clock.
    std::optional<std::uint32_t> ReplaySeed;

    // The handlers, bound to their events in the constructor.
    void FormCreate();
    void StartClick();
    void FlohzahlKeyDown(int key, Qt::KeyboardModifiers shift);
    void StopButtonClick();
    void refreshClick();
    void TempoChange();
    void SprungTimerTimer();
    void ExitClick();
    void FeedbackClick();

signals:
    // "Analyse…" in the window's context menu, or F2: the user asks for the
    // analysis of the run.
    void AnalysisRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Apply(const Readouts& readouts);
    void ReadDecimalSeparator();

    std::string decimalSeparator_ = ".";
};
