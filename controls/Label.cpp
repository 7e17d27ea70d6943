// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Label.h"

#include "controls/Accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

Label::Label(QWidget* parent) : QWidget(parent) {
    InstallAccessibleControls();
    connect(&pacer_, &FramePacer::frame, this, &Label::Repaint);
}

void Label::setTextInterval(int milliseconds) {
    holdback_.setInterval(milliseconds, this);
}

void Label::setRepaintsChangedWords(bool changedWords) {
    changedWords_ = changedWords;
    // The pacer only keeps time then; the label says what to repaint.
    pacer_.setRepaints(!changedWords);
    words_ = changedWords ? shaped_.LayOut(shown_, font()) : std::vector<ShapedWords::Word>();
    update();
}

void Label::Repaint() {
    if (changedWords_ && !changed_.isEmpty()) {
        update(changed_);
        changed_ = QRegion();
    }
    AnnounceText();
}

void Label::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (changedWords_ && event->type() == QEvent::FontChange) {
        words_ = shaped_.LayOut(shown_, font());
        update();
    }
}

void Label::AnnounceText() {
    if (shown_ == announced_) {
        return;
    }
    announced_ = shown_;
    if (accessibleName().isEmpty()) { // else the text is not the name
        QAccessibleEvent event(this, QAccessible::NameChanged);
        SendAccessibleEvent(event);
    }
}

void Label::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    if (holdback_.Pass()) {
        ShowText();
    }
}

void Label::ShowText() {
    shown_ = text_;
    if (changedWords_) {
        // Where the old and the new line differ: each word that changed or
        // moved, and each word of one line that the other has not.
        std::vector<ShapedWords::Word> words = shaped_.LayOut(shown_, font());
        const auto at = [this](const ShapedWords::Word& word) {
            return QRectF(word.x, 0, word.width, height()).toAlignedRect().adjusted(-1, 0, 1, 0);
        };
        for (std::size_t i = 0; i < std::max(words.size(), words_.size()); ++i) {
            const bool inOld = i < words_.size(), inNew = i < words.size();
            if (inOld && inNew && words_[i].text == words[i].text && words_[i].x == words[i].x) {
                continue;
            }
            if (inOld) {
                changed_ += at(words_[i]);
            }
            if (inNew) {
                changed_ += at(words[i]);
            }
        }
        words_ = std::move(words);
    }
    pacer_.request();
}

void Label::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    if (changedWords_) {
        changed_ += rect(); // every word moves
    }
    pacer_.request();
}

void Label::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (!changedWords_) {
        painter.drawText(rect(), static_cast<int>(alignment_) | Qt::TextSingleLine, shown_);
        return;
    }
    const qreal top = ShapedWords::Top(rect(), alignment_, font());
    shaped_.Draw(painter, QPointF(0, top), words_, font(), event->region());
}
