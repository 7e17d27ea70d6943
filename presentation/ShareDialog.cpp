// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/ShareDialog.h"

#include "controls/ButtonKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString PageLink(const LessonSetup& setup) {
    return QLatin1String(PageFileName) + QLatin1Char('?') +
           QString::fromStdString(SetupQuery(setup));
}

QString DesktopCommand(const LessonSetup& setup) {
    return QString::fromStdString(SetupCommand(setup));
}

ShareDialog::ShareDialog(const LessonSetup& setup, QWidget* parent)
    : QDialog(parent), link_(new QLineEdit(PageLink(setup))),
      command_(new QLineEdit(DesktopCommand(setup))),
      copyLink_(new QPushButton(tr("Link kopieren"))),
      copyCommand_(new QPushButton(tr("Befehlszeile kopieren"))), status_(new QLabel) {
    setObjectName(QStringLiteral("TeilenDialog"));
    setWindowTitle(tr("Vorführung teilen"));
    link_->setObjectName(QStringLiteral("Link"));
    command_->setObjectName(QStringLiteral("Befehlszeile"));
    copyLink_->setObjectName(QStringLiteral("LinkKopieren"));
    copyCommand_->setObjectName(QStringLiteral("BefehlszeileKopieren"));
    status_->setObjectName(QStringLiteral("Kopiert"));

    auto* linkLabel = new QLabel(tr("&Link zur Seite (im Browser):"));
    auto* commandLabel = new QLabel(tr("&Befehlszeile für Kormelauf auf dem Rechner:"));
    linkLabel->setBuddy(link_);
    commandLabel->setBuddy(command_);
    for (QLineEdit* field : {link_, command_}) {
        field->setReadOnly(true);
        field->setCursorPosition(0);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(field->text()) + 24);
    }
    link_->setAccessibleName(tr("Link zur Seite"));
    command_->setAccessibleName(tr("Befehlszeile"));
    link_->setToolTip(tr("Die Seite mit diesem Aufbau; heißt die Datei der Seite anders, "
                         "den Namen vor dem „?“ anpassen."));
    auto* note = new QLabel(tr("Derselbe Aufbau mit demselben Startwert gibt denselben Lauf, "
                               "Sprung für Sprung."));
    note->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(linkLabel, 0, 0, 1, 2);
    grid->addWidget(link_, 1, 0);
    grid->addWidget(copyLink_, 1, 1);
    grid->addWidget(commandLabel, 2, 0, 1, 2);
    grid->addWidget(command_, 3, 0);
    grid->addWidget(copyCommand_, 3, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(status_);
    layout->addWidget(close);

    for (QPushButton* button : {copyLink_, copyCommand_}) {
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        ClickOnReturn(button);
    }
    connect(copyLink_, &QPushButton::clicked, this, [this] { copy(link_, tr("Link kopiert.")); });
    connect(copyCommand_, &QPushButton::clicked, this,
            [this] { copy(command_, tr("Befehlszeile kopiert.")); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTabOrder(link_, copyLink_);
    setTabOrder(copyLink_, command_);
    setTabOrder(command_, copyCommand_);
    copyLink_->setFocus();
}

QString ShareDialog::status() const {
    return status_->text();
}

void ShareDialog::copy(const QLineEdit* field, const QString& said) {
    QApplication::clipboard()->setText(field->text());
    status_->setText(said);
    status_->setAccessibleName(said);
}
