// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/FramePacer.h"

#include <QColor>
#include <QPen>
#include <QStaticText>
#include <QWidget>

// The horizontal percentage gauge: a black frame, the back colour inside it,
// the fore colour from the left up to the percentage, and "<percent>%" in
// the middle, drawn white by exclusive-or so that it shows on either colour.
// Every change paints at once: the window sets it on each jump. Assistive
// technology hears of a new value at most once per frame of the screen.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit Gauge(QWidget* parent = nullptr);

    int progress() const { return progress_; }
    // Values outside 0..100 are taken as the nearer end.
    void setProgress(int percent);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // Room for the text four times over, and for a line of it.
    QSize sizeHint() const override {
        return {4 * fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2,
                fontMetrics().height() + 6};
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOutText();
    void announceProgress();

    int progress_ = 0;
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};

    // The percentage text, laid out once per value and font.
    QStaticText text_;
    int textWidth_ = 0;
    int textHeight_ = 0;
    QPen textPen_{Qt::white};

    int announced_ = 0; // the value assistive technology last heard of
    FramePacer announcer_{this};
};
