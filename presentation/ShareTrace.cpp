// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/ShareTrace.h"

#include "presentation/PresentationColours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Colours = PresentationColours;

ShareTrace::ShareTrace(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ShareTrace::setRun(const RunRecord* record) {
    record_ = record;
    columns_ = 0; // every column anew
    layer_ = QPixmap();
    update();
}

QString ShareTrace::caption() const {
    return tr("Sprünge → · Anteil links ↑ · gestrichelt: Erwartung, Band: ±2σ");
}

QRect ShareTrace::captionArea() const {
    // Below the jumps' labels, in as many lines as the width asks for.
    const int em = fontMetrics().height();
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width() - em), 10 * em),
                                                   Qt::TextWordWrap | Qt::AlignHCenter, caption());
    return QRect(em / 2, height() - lines.height(), std::max(1, width() - em), lines.height());
}

QRect ShareTrace::plotArea() const {
    const int em = fontMetrics().height();
    const int left = fontMetrics().horizontalAdvance(tr("%1 %").arg(100)) + em;
    const int bottom = captionArea().top() - em - em / 3;
    return QRect(left, em / 2, std::max(1, width() - left - em), std::max(1, bottom - em / 2));
}

std::uint64_t ShareTrace::bound() const {
    return PlotBound(record_ != nullptr && record_->Started() ? record_->Jumps() : 0);
}

void ShareTrace::advance() {
    if (!isVisible()) {
        return;
    }
    update(refreshColumns());
}

QRect ShareTrace::refreshColumns() {
    if (record_ == nullptr || !record_->Started()) {
        spans_.clear();
        run_.clear();
        theory_.clear();
        layer_ = QPixmap();
        return rect();
    }
    bool whole = false;
    const std::uint64_t jumps = record_->Jumps();
    // The frame is measured anew only for a new size, font or caption: the
    // caption's lines take a layout.
    const QRect was = area_;
    if (!measured_) {
        area_ = plotArea();
        measured_ = true;
    }
    const int columns = area_.width();
    const std::uint64_t bound = PlotBound(jumps);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (columns != columns_ || bound != bound_ || area_ != was || layer_.size() != pixels ||
        layer_.devicePixelRatio() != ratio) {
        columns_ = columns;
        bound_ = bound;
        theory_ = ShareTheoryEnvelope(record_->Fleas(), ColumnSpans(bound, columns, bound),
                                      record_->Start());
        run_.clear();
        drawnJumps_ = 0;
        layer_ = QPixmap(pixels);
        layer_.setDevicePixelRatio(ratio);
        QPainter p(&layer_);
        drawBackground(p);
        whole = true;
    }
    spans_ = ColumnSpans(jumps, columns, bound);
    // The columns from the one that held the last jump drawn onwards: the
    // earlier ones are complete and stay as drawn.
    const std::size_t first = run_.empty() ? 0 : run_.size() - 1;
    run_.resize(first);
    const std::vector<Envelope> fresh = ShareEnvelope(
        *record_,
        std::vector<ColumnSpan>(spans_.begin() + static_cast<std::ptrdiff_t>(first), spans_.end()));
    run_.insert(run_.end(), fresh.begin(), fresh.end());
    drawnJumps_ = jumps;
    QPainter p(&layer_);
    // From the column before the first new one, whose ribbon reaches into it.
    const std::size_t from = first == 0 ? 0 : first - 1;
    drawRun(p, from);
    if (whole || run_.empty()) {
        return rect();
    }
    // What changed: from that column to the run's end, the plot's height.
    const int left = static_cast<int>(std::floor(xAt(static_cast<double>(run_[from].from)))) - 2;
    const int right = static_cast<int>(std::ceil(xAt(static_cast<double>(drawnJumps_)))) + 3;
    return QRect(left, 0, right - left, height()).intersected(rect());
}

double ShareTrace::xAt(double t) const {
    const QRect& area = area_;
    return area.left() + t / static_cast<double>(std::max<std::uint64_t>(bound_, 1)) * area.width();
}

double ShareTrace::yAt(double share) const {
    const QRect& area = area_;
    return area.bottom() + 1 - share / 100.0 * area.height();
}

void ShareTrace::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (layer_.isNull() || layer_.size() != size() * ratio || layer_.devicePixelRatio() != ratio ||
        !measured_) {
        refreshColumns();
    }
    QPainter p(this);
    if (layer_.isNull()) {
        p.fillRect(rect(), Colours::Background);
        return;
    }
    // Only what is asked for: a frame of a growing run asks for its end.
    const QRect asked = event->rect();
    p.drawPixmap(asked, layer_,
                 QRectF(QPointF(asked.topLeft()) * ratio, QSizeF(asked.size()) * ratio));
}

void ShareTrace::resizeEvent(QResizeEvent* event) {
    measured_ = false;
    QWidget::resizeEvent(event);
}

void ShareTrace::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange ||
        event->type() == QEvent::StyleChange) {
        measured_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

void ShareTrace::drawBackground(QPainter& p) const {
    p.setFont(font());
    p.fillRect(rect(), Colours::Background);
    const QRect& area = area_;
    const double bound = static_cast<double>(std::max<std::uint64_t>(bound_, 1));
    const auto x = [this](double t) { return xAt(t); };
    const auto y = [this](double share) { return yAt(share); };
    // The band and the mean, over the whole plot; the last column reaches
    // to the bound.
    if (!theory_.empty()) {
        QPainterPath band;
        const auto edge = [&](std::size_t c) {
            return c + 1 < theory_.size() ? static_cast<double>(theory_[c + 1].from) : bound;
        };
        band.moveTo(x(0), y(theory_[0].bandHigh));
        for (std::size_t c = 0; c < theory_.size(); ++c) {
            band.lineTo(x(static_cast<double>(theory_[c].from)), y(theory_[c].bandHigh));
            band.lineTo(x(edge(c)), y(theory_[c].bandHigh));
        }
        for (std::size_t c = theory_.size(); c-- > 0;) {
            band.lineTo(x(edge(c)), y(theory_[c].bandLow));
            band.lineTo(x(static_cast<double>(theory_[c].from)), y(theory_[c].bandLow));
        }
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Colours::Band);
        p.drawPath(band);
        QPainterPath mean;
        mean.moveTo(x(0), y((theory_[0].meanLow + theory_[0].meanHigh) / 2));
        for (std::size_t c = 0; c < theory_.size(); ++c) {
            mean.lineTo(x(edge(c)), y((theory_[c].meanLow + theory_[c].meanHigh) / 2));
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Colours::Mean, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mean);
    }

    // The axes: the share at 0, 50 and 100 %, the jumps at 0 and the bound.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Colours::Axis, 1));
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    const int em = fontMetrics().height();
    p.setPen(Colours::Text);
    for (const int share : {0, 50, 100}) {
        const int at = static_cast<int>(y(share));
        p.drawLine(area.left() - em / 3, at, area.left(), at);
        p.drawText(QRect(0, at - em / 2, area.left() - em / 2, em),
                   Qt::AlignRight | Qt::AlignVCenter, tr("%1 %").arg(share));
    }
    const QRect below(area.left(), area.bottom() + em / 3, area.width(), em);
    p.drawText(below, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    p.drawText(below, Qt::AlignRight | Qt::AlignTop, QString::number(bound_));
    p.drawText(captionArea(), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, caption());
}

void ShareTrace::drawRun(QPainter& p, std::size_t from) const {
    if (run_.size() <= from) {
        return;
    }
    const QRect& area = area_;
    const double bound = static_cast<double>(std::max<std::uint64_t>(bound_, 1));
    const std::vector<Envelope> columns(run_.begin() + static_cast<std::ptrdiff_t>(from),
                                        run_.end());
    const Ribbon ribbon =
        ColumnRibbon(columns, drawnJumps_, {bound / area.width(), 100.0 / area.height()}, 1.25);
    QPainterPath path;
    for (std::size_t i = 0; i < ribbon.upper.size(); ++i) {
        const QPointF at(xAt(ribbon.upper[i].x), yAt(ribbon.upper[i].y));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    for (std::size_t i = ribbon.lower.size(); i-- > 0;) {
        path.lineTo(xAt(ribbon.lower[i].x), yAt(ribbon.lower[i].y));
    }
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Colours::Left);
    p.drawPath(path);
}
