// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

struct FlohModell;

// The two dogs as two areas, the left one and the right one. Up to
// MaxDots fleas each flea is a dot on its dog, at its own place (flea i in
// cell i of either area), numbered on request; the flea that jumped last
// is ringed, and at slow paces seen to move across. Past MaxDots each dog
// shows its count only.
class DogsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxDots = 100;

    explicit DogsView(const FlohModell& model, QWidget* parent = nullptr);

    void setNumbered(bool numbered);
    bool numbered() const { return numbered_; }
    // Flea `index` (0-based) has just jumped; none is -1. With
    // `animationMs` > 0 its dot travels from the other dog for that long.
    void showJump(int index, int animationMs);
    int jumped() const { return jumped_; }
    // The model has moved on: repaints what changed since the last call,
    // and returns that part: the dots that changed dog (or, past MaxDots,
    // the counts), the whole view for a new run or a flea on its way.
    QRegion advance();
    bool isAnimating() const { return animation_.isActive(); }

    // Where flea `index` sits on the left (or right) dog, in widget pixels,
    // and the dots' radius: for the tests and the animation alike.
    QPointF dotCentre(int index, bool left) const;
    double dotRadius() const;
    QRectF dogArea(bool left) const;
    // Past MaxDots: the font of a dog's count, and where it is written.
    QFont countFont() const;
    QRect countArea(bool left) const;

    QSize minimumSizeHint() const override { return {200, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void grid(int& columns, int& rows) const;
    // The background and the dots' pictures for the current size.
    void prepare();

    const FlohModell& model_;
    bool numbered_ = false;
    int jumped_ = -1;
    int animationMs_ = 0;
    QElapsedTimer since_;
    QTimer animation_;                 // frames of the jump's animation only
    std::vector<QStaticText> numbers_; // "1".."N", laid out for numbersFont_
    QFont numbersFont_;
    QPixmap background_;
    std::array<QPixmap, 4> sprites_; // left, right, left ringed, right ringed
    double spriteRadius_ = 0;
    std::vector<bool> shown_; // the sides as last asked to be drawn
    int shownJumped_ = -1;
};
