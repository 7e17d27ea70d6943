// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ErrorDisplay.h"

#include "common/CoreMessage.h"
#include "controls/CoreTextTable.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace ErrorDisplay {

namespace {

// Room left for the window manager's caption and border around the box,
// which are not known before the box is first shown.
constexpr QSize FrameAllowance{16, 48};

// A critical message box with an OK button that, as it is shown, shortens its
// message until the box fits the available area of its screen. The message is
// plain text, whatever it looks like.
class FittingBox : public QMessageBox {
public:
    FittingBox(const QString& title, const QString& message, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent),
          message_(message) {
        setTextFormat(Qt::PlainText);
        setText(message_);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Before QMessageBox sizes the box and QDialog places it.
        if (!event->spontaneous()) {
            fit();
        }
        QMessageBox::showEvent(event);
    }

private:
    // Each text set while the box is visible sizes it anew: the box is as
    // high as the text needs at the width the box chooses for it. The text
    // fits when the box fits the room and the text its label: a word too
    // long for a line would be cut off at the label's edge.
    bool fits(const QString& text, QSize room) {
        setText(text);
        if (width() > room.width() || height() > room.height()) {
            return false;
        }
        const auto* label = findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr) {
            return true;
        }
        const QRect inside = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, inside.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
        return needed.width() <= inside.width() && needed.height() <= inside.height();
    }

    void fit() {
        const QScreen* screen = this->screen();
        if (screen == nullptr) {
            return;
        }
        const QRect available = screen->availableGeometry();
        const QSize frame = (frameGeometry().size() - size()).expandedTo(FrameAllowance);
        const QSize room = available.size() - frame;

        // No more characters than fill every line of the screen with the
        // narrowest of them: laying out all of a very long text is slow.
        const QFontMetrics metrics(font());
        int narrowest = metrics.averageCharWidth();
        for (const QChar c : QStringLiteral(" .,:;'|!ijlt1")) {
            narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
        }
        const qsizetype lines = room.height() / std::max(1, metrics.lineSpacing()) + 1;
        const qsizetype most = lines * (available.width() / std::max(1, narrowest) + 1);

        // Binary search for the most characters that fit; `fitting` always does.
        const qsizetype length = message_.size();
        qsizetype fitting = 0;
        qsizetype tooMany = length + 1;
        if (length > most) {
            tooMany = most + 1;
        } else if (fits(message_, room)) {
            return;
        } else {
            tooMany = length;
        }
        while (tooMany - fitting > 1) {
            const qsizetype keep = fitting + (tooMany - fitting) / 2;
            if (fits(ShortenInTheMiddle(message_, keep), room)) {
                fitting = keep;
            } else {
                tooMany = keep;
            }
        }
        setText(ShortenInTheMiddle(message_, fitting));
    }

    QString message_;
};

void ShowBox(const QString& title, const QString& text) {
    FittingBox box(title, text, QApplication::activeWindow());
    box.exec();
}

Presenter& CurrentPresenter() {
    static Presenter presenter = ShowBox;
    return presenter;
}

} // namespace

QString ApplicationTitle(const QString& programPath) {
    const QString fileName = programPath.section(QLatin1Char('/'), -1);
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty()) {
        return name;
    }
    return name.front() + name.mid(1).toLower();
}

QString MessageText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

QString ShortenInTheMiddle(const QString& text, qsizetype keep) {
    if (text.size() <= keep) {
        return text;
    }
    keep = std::max<qsizetype>(keep, 0);
    qsizetype head = keep / 2;
    qsizetype tail = text.size() - (keep - head);
    // Neither half starts or ends inside a pair of UTF-16 units.
    if (head > 0 && text[head - 1].isHighSurrogate()) {
        --head;
    }
    if (tail < text.size() && text[tail].isLowSurrogate()) {
        ++tail;
    }
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

void ShowMessage(const QString& message) {
    CurrentPresenter()(ApplicationTitle(QCoreApplication::applicationFilePath()),
                       MessageText(message));
}

void Show(const std::exception& e) {
    ShowMessage(QString::fromStdString(ErrorText(e, CoreTextTable())));
}

void SetPresenter(Presenter presenter) {
    CurrentPresenter() = presenter ? std::move(presenter) : Presenter(ShowBox);
}

} // namespace ErrorDisplay
