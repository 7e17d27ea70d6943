// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook/HandbookWindow.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Folder(const QString& language) {
    return QStringLiteral("qrc:/handbook/%1/").arg(language);
}

} // namespace

bool HasHandbook(const QString& language) {
    return !language.isEmpty() &&
           QFile::exists(QStringLiteral(":/handbook/%1/index.html").arg(language));
}

HandbookWindow::HandbookWindow(const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window),
      language_(HasHandbook(language) ? language : QStringLiteral("de")) {
    setObjectName(QStringLiteral("Handbook"));
    setWindowTitle(tr("Kormelauf – Handbuch"));
    setWindowIcon(QIcon(QStringLiteral(":/insect.ico")));

    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("Back"));
    back_->setText(tr("◀ Zurück"));
    back_->setToolTip(tr("Zur vorigen Seite (Alt+Links)"));
    back_->setShortcut(QKeySequence::Back);
    forward_ = new QToolButton(this);
    forward_->setObjectName(QStringLiteral("Forward"));
    forward_->setText(tr("Vor ▶"));
    forward_->setToolTip(tr("Zur nächsten Seite (Alt+Rechts)"));
    forward_->setShortcut(QKeySequence::Forward);
    contents_ = new QToolButton(this);
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setText(tr("Inhalt"));
    contents_->setToolTip(tr("Zum Inhaltsverzeichnis (Alt+Pos1)"));
    contents_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Pages"));
    browser_->setOpenLinks(true);
    // Pages of the handbook here; other sites in the desktop's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({Folder(language_)});
    browser_->setAccessibleName(tr("Seite des Handbuchs"));

    // Escape closes the window, as it closes the analysis window.
    auto* closing = new QAction(this);
    closing->setShortcut(Qt::Key_Escape);
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, this, [this] { updateButtons(); });
    connect(browser_, &QTextBrowser::forwardAvailable, this, [this] { updateButtons(); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Kormelauf – Handbuch")
                                       : tr("Kormelauf – Handbuch – %1").arg(title));
    });

    browser_->setSource(contentsUrl());
    updateButtons();
    resize(900, 760);
}

QUrl HandbookWindow::contentsUrl() const {
    return QUrl(Folder(language_) + QStringLiteral("index.html"));
}

void HandbookWindow::showPage(const QString& page) {
    browser_->setSource(QUrl(Folder(language_)).resolved(QUrl(page)));
}

void HandbookWindow::updateButtons() {
    back_->setEnabled(browser_->isBackwardAvailable());
    forward_->setEnabled(browser_->isForwardAvailable());
}

void OpenHandbook(std::unique_ptr<HandbookWindow>& window, const QString& language) {
    const QString shown = HasHandbook(language) ? language : QStringLiteral("de");
    if (window == nullptr || window->language() != shown) {
        window = std::make_unique<HandbookWindow>(language);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
