// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/DogsView.h"

#include "controls/FramePacer.h"
#include "presentation/PresentationColours.h"
#include "simulation/FlohModell.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace Colours = PresentationColours;

DogsView::DogsView(const FlohModell& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&animation_, &QTimer::timeout, this, [this] {
        if (since_.elapsed() >= animationMs_) {
            animation_.stop();
        }
        update();
    });
}

void DogsView::setNumbered(bool numbered) {
    numbered_ = numbered;
    update();
}

void DogsView::showJump(int index, int animationMs) {
    jumped_ = index;
    animationMs_ = animationMs;
    if (animationMs > 0 && index >= 0 && model_.Anzahl <= MaxDots) {
        since_.start();
        animation_.start(ScreenFrameMs(this));
        update();
    } else {
        // The ring moves with the next advance(), with the dots that moved.
        animation_.stop();
    }
}

QRectF DogsView::dogArea(bool left) const {
    const double gap = std::max(8.0, width() * 0.02);
    const double w = (width() - 3 * gap) / 2;
    return {left ? gap : 2 * gap + w, gap / 2, w, height() - gap};
}

QFont DogsView::countFont() const {
    QFont font = this->font();
    // Up to 63 px the glyphs come from Qt's cache; larger, each is filled
    // as a path every frame.
    font.setPixelSize(static_cast<int>(
        std::clamp(dogArea(true).height() * 0.35, 16.0, 63.0 / devicePixelRatioF())));
    font.setBold(true);
    return font;
}

QRect DogsView::countArea(bool left) const {
    // The count's line across the dog, inside its border.
    const QRectF area = dogArea(left);
    const double high = QFontMetricsF(countFont()).height() + 4;
    return QRectF(area.left() + 4, area.center().y() - high / 2, area.width() - 8, high)
        .toAlignedRect();
}

void DogsView::grid(int& columns, int& rows) const {
    const QRectF area = dogArea(true);
    const int n = std::max(model_.Anzahl, 1);
    // The most square cells for n dots in the area.
    const double aspect = area.width() / std::max(area.height(), 1.0);
    columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * aspect))), 1, n);
    rows = (n + columns - 1) / columns;
}

QPointF DogsView::dotCentre(int index, bool left) const {
    int columns = 1, rows = 1;
    grid(columns, rows);
    const QRectF area = dogArea(left);
    const double cw = area.width() / columns, ch = area.height() / rows;
    return {area.left() + (index % columns + 0.5) * cw, area.top() + (index / columns + 0.5) * ch};
}

double DogsView::dotRadius() const {
    int columns = 1, rows = 1;
    grid(columns, rows);
    const QRectF area = dogArea(true);
    return std::min(area.width() / columns, area.height() / rows) * 0.36;
}

void DogsView::prepare() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    const double r = dotRadius();
    if (background_.size() == pixels && background_.devicePixelRatio() == ratio &&
        spriteRadius_ == r) {
        return;
    }
    // The dogs' areas, drawn once for the size.
    background_ = QPixmap(pixels);
    background_.setDevicePixelRatio(ratio);
    QPainter p(&background_);
    p.fillRect(rect(), Colours::Background);
    p.setRenderHint(QPainter::Antialiasing);
    for (const bool left : {true, false}) {
        const QRectF area = dogArea(left);
        p.setPen(QPen(left ? Colours::Left : Colours::Right, 3));
        p.setBrush(left ? Colours::LeftTint : Colours::RightTint);
        p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 12, 12);
    }
    // A dot of each colour, plain and ringed, drawn once for the radius.
    spriteRadius_ = r;
    const int side = static_cast<int>(std::ceil(2 * r * 1.3 + 4));
    for (int k = 0; k < 4; ++k) {
        QPixmap sprite(QSize(side, side) * ratio);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter s(&sprite);
        s.setRenderHint(QPainter::Antialiasing);
        const bool ringed = k >= 2;
        s.setPen(ringed ? QPen(Colours::Jumped, std::max(2.0, r * 0.3)) : QPen(Qt::NoPen));
        s.setBrush(k % 2 == 0 ? Colours::Left : Colours::Right);
        s.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
        sprites_[static_cast<std::size_t>(k)] = sprite;
    }
}

QRegion DogsView::advance() {
    const int n = model_.Anzahl;
    QRegion changed;
    if (animation_.isActive() || shown_.size() != static_cast<std::size_t>(n) || !isVisible()) {
        changed = rect(); // a flea on its way, a new run
    } else if (n > MaxDots) {
        changed = QRegion(countArea(true)) + countArea(false); // the counts' texts
    } else {
        // The dots that changed dog, at both their places.
        const double r = dotRadius() * 1.3 + 3;
        for (int i = 0; i < n; ++i) {
            // The ring, too, moves from the flea before to this one.
            if (shown_[static_cast<std::size_t>(i)] != model_.Floh[static_cast<std::size_t>(i)] ||
                i == jumped_ || i == shownJumped_) {
                for (const bool left : {true, false}) {
                    const QPointF c = dotCentre(i, left);
                    changed += QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect();
                }
            }
        }
    }
    update(changed);
    shown_.assign(model_.Floh.begin(), model_.Floh.begin() + n);
    shownJumped_ = jumped_;
    return changed;
}

void DogsView::paintEvent(QPaintEvent* event) {
    prepare();
    QPainter p(this);
    // Only what is asked for: a frame asks for the dots that moved, small
    // squares all over the dogs, whose bounding box would be all of them.
    const qreal ratio = devicePixelRatioF();
    for (const QRect& asked : event->region()) {
        p.drawPixmap(asked, background_,
                     QRectF(QPointF(asked.topLeft()) * ratio, QSizeF(asked.size()) * ratio));
    }
    const int n = model_.Anzahl;
    if (n == 0) {
        return;
    }
    if (n > MaxDots) {
        const int left = model_.LeftCount();
        p.setFont(countFont());
        p.setPen(Colours::Left);
        p.drawText(countArea(true), Qt::AlignCenter, QString::number(left));
        p.setPen(Colours::Right);
        p.drawText(countArea(false), Qt::AlignCenter, QString::number(n - left));
        return;
    }
    const double r = dotRadius();
    QFont font = p.font();
    font.setPixelSize(std::max(8, static_cast<int>(r * 0.95)));
    font.setBold(true);
    p.setFont(font);
    if (numbered_ && (numbers_.size() != static_cast<std::size_t>(n) || numbersFont_ != font)) {
        // Laid out once, drawn every frame.
        numbersFont_ = font;
        numbers_.clear();
        for (int i = 1; i <= n; ++i) {
            numbers_.emplace_back(QString::number(i));
            numbers_.back().prepare(QTransform(), font);
        }
    }
    double travel = 1;
    if (animation_.isActive() && animationMs_ > 0) {
        const double s = std::clamp(static_cast<double>(since_.elapsed()) / animationMs_, 0.0, 1.0);
        travel = s * s * (3 - 2 * s); // eased
    }
    for (int i = 0; i < n; ++i) {
        const bool left = model_.Floh[static_cast<std::size_t>(i)];
        QPointF centre = dotCentre(i, left);
        if (i == jumped_ && travel < 1) {
            const QPointF from = dotCentre(i, !left);
            centre = from + (centre - from) * travel;
        }
        const QPixmap& sprite =
            sprites_[static_cast<std::size_t>((left ? 0 : 1) + (i == jumped_ ? 2 : 0))];
        const double half = sprite.width() / sprite.devicePixelRatio() / 2;
        p.drawPixmap(centre - QPointF(half, half), sprite);
        if (numbered_) {
            p.setPen(Colours::OnDot);
            const QStaticText& number = numbers_[static_cast<std::size_t>(i)];
            const QSizeF size = number.size();
            p.drawStaticText(centre - QPointF(size.width() / 2, size.height() / 2), number);
        }
    }
}
