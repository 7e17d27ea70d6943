// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/TimeArrow.h"

#include <QWidget>

#include <cstdint>

class ChartPanel;
class Label;
class QComboBox;
class QLineSeries;
class QPushButton;
class QSpinBox;

// "Zeitpfeil": which way does the film run? A stretch of a fresh run, shown
// forwards or backwards as a coin decides; the class bets, the tab keeps
// the score and, after ten bets, holds it against the 50 % of guessing with
// its exact binomial band. From the start the answer is plain; after the
// burn-in the chain is reversible and the bet is a coin toss.
class TimeArrowTab : public QWidget {
    Q_OBJECT

public:
    // `seed`: the first round's; the rounds after it take the next ones.
    explicit TimeArrowTab(std::uint64_t seed, QWidget* parent = nullptr);

    const QuizStretch& stretch() const { return stretch_; }
    const QuizScore& score() const { return score_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* backwardButton() const { return backward_; }

private:
    void newRound();
    void bet(bool backward);
    void showScore();

    QSpinBox* fleas_;
    QComboBox* from_;
    ChartPanel* panel_;
    QLineSeries* line_;
    QPushButton* forward_;
    QPushButton* backward_;
    QPushButton* restart_;
    Label* outcome_;
    Label* scoreLine_;
    Label* verdict_;

    std::uint64_t seed_;
    QuizStretch stretch_;
    QuizScore score_;
};
