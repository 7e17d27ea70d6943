#include "ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorDisplay {

namespace {

void ShowBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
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

void ShowMessage(const QString& message) {
    CurrentPresenter()(ApplicationTitle(QCoreApplication::applicationFilePath()),
                       MessageText(message));
}

void Show(const std::exception& e) {
    ShowMessage(QString::fromUtf8(e.what()));
}

void SetPresenter(Presenter presenter) {
    CurrentPresenter() = presenter ? std::move(presenter) : Presenter(ShowBox);
}

} // namespace ErrorDisplay
