#include "Label.h"

#include <QPainter>

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    pacer_.request();
}

void Label::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    pacer_.request();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(alignment_) | Qt::TextSingleLine, text_);
}
