// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Lets at most one change an interval show, for figures that change faster
// than anyone can read them. A change that comes sooner is held back: the
// first change after the interval shows instead, or, where none comes, the
// held one shows on its own a little after the interval (`lag` later), so
// that the last change always shows.
class Holdback : public QObject {
    Q_OBJECT

public:
    // `show` shows the newest change, when a held one is due on its own.
    Holdback(std::function<void()> show, QObject* parent = nullptr);

    // The shortest time between two changes shown, in milliseconds (0, the
    // default: none). A held change shows on its own two frames of `shownOn`'s
    // screen after it: changes that come with each frame bring the next one
    // to show before that.
    void setInterval(int milliseconds, const QWidget* shownOn);
    // A new change: true where it shows now (the caller shows it), false
    // where it is held back.
    bool pass();

private:
    void markShown();

    std::function<void()> show_;
    int interval_ = 0, lag_ = 0;
    QElapsedTimer sinceShown_;
    QTimer held_;
};
