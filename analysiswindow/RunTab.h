// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>

class QLabel;
class RunRecord;

// A tab that shows the program's run from its record: until there is a run,
// a note that says how to start one; then the tab's own content.
class RunTab : public QStackedWidget {
    Q_OBJECT

public:
    RunTab(const RunRecord& record, QWidget* parent = nullptr);

    // Shows the record as it is now.
    void refresh();

protected:
    // The page that holds the tab's content.
    QWidget* content() const { return content_; }
    const RunRecord& record() const { return record_; }
    // Draws the record, which has a run.
    virtual void draw() = 0;

private:
    const RunRecord& record_;
    QLabel* hint_;
    QWidget* content_;
};

// The note shown before the first run.
QString NoRunText();
