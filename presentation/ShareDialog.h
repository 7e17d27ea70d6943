// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/LessonSetup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The page's usual file name: the link of a set-up is this name and the
// set-up's query ("kormelauf.html?view=present&fleas=20"). A copy renamed
// on a stick needs its own name before the "?".
inline constexpr char PageFileName[] = "kormelauf.html";

// The link to the page for a set-up, and the desktop's command line.
QString PageLink(const LessonSetup& setup);
QString DesktopCommand(const LessonSetup& setup);

// "Teilen…" in the presentation view: the view's set-up as a link for the
// page and as a command line for the desktop, in two read-only fields,
// each with a button that puts it on the clipboard.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShareDialog(const LessonSetup& setup, QWidget* parent = nullptr);

    QLineEdit* link() const { return link_; }
    QLineEdit* command() const { return command_; }
    QPushButton* copyLinkButton() const { return copyLink_; }
    QPushButton* copyCommandButton() const { return copyCommand_; }
    // What the last copy said ("Link kopiert."), for the eye and the screen reader.
    QString status() const;

private:
    void copy(const QLineEdit* field, const QString& said);

    QLineEdit* link_;
    QLineEdit* command_;
    QPushButton* copyLink_;
    QPushButton* copyCommand_;
    QLabel* status_;
};
