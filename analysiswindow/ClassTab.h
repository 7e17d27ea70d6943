// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/ClassTable.h"

#include <QString>
#include <QWidget>

class ChartPanel;
class Label;
class QAreaSeries;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QValueAxis;

// "Klasse": what the groups of a class measured, typed or pasted into a
// table, held against the exact law of that quantity (analysis/ClassTable):
// the class's values as bars beside the law, or a hand run inside the band
// of the exact mean, and one sentence on whether they agree. Every change
// is kept at once in the user's data folder (StoredPath()), so that the
// table is there again when the program opens next; it saves and loads as
// CSV. What the table refuses is said below it, naming the line; the table
// stays as it was.
class ClassTab : public QWidget {
    Q_OBJECT

public:
    explicit ClassTab(QWidget* parent = nullptr);

    // Where the table is kept between sessions:
    // QStandardPaths::AppDataLocation/class-table.csv.
    static QString StoredPath();

    const ClassTable& table() const { return table_; }
    const ClassResult& result() const { return result_; }

    // Adds the rows of `text` (ReadClassText) below the table: false, and
    // the refusal shown, where the text is refused.
    bool paste(const QString& text);
    // Replaces the table by a CSV file, or saves it there; a refusal or an
    // error is shown below the table, and a refused file changes nothing.
    bool loadCsv(const QString& path);
    bool saveCsv(const QString& path);
    // Removes every row.
    void clear();

    // What the tab said last went wrong; empty after a change it took.
    QString refusal() const;
    QString sentence() const;
    ChartPanel* panel() const { return panel_; }
    QTableWidget* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes `table` if its rows pass its settings: shows it, keeps it,
    // and draws; else shows the refusal and keeps the one there was.
    bool take(ClassTable table);
    void settingsChanged();
    void cellChanged(int row);
    void removeSelectedRows();
    void fillGrid();
    void showSettings();
    void draw();
    void store();
    void refuse(const QString& text);

    ClassTable table_;
    ClassResult result_;
    bool filling_ = false;

    QComboBox* quantity_;
    QSpinBox* fleas_;
    QSpinBox* start_;
    QSpinBox* jump_;
    QLabel* startNote_;
    QTableWidget* grid_;
    QPushButton* pasteButton_;
    QPushButton* removeButton_;
    QPushButton* clearButton_;
    QPushButton* loadButton_;
    QPushButton* saveButton_;
    QLabel* refusal_;
    QLabel* sentence_;
    ChartPanel* panel_;
    QValueAxis* x_;
    QValueAxis* y_;
    QAreaSeries* bars_;
    QLineSeries* law_;
    QAreaSeries* band_;
    QLineSeries* mean_;
    std::vector<QLineSeries*> runs_;
};
