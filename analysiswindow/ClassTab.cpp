// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/ClassTab.h"

#include "analysiswindow/ChartPanel.h"
#include "analysiswindow/Export.h"
#include "analysiswindow/Texts.h"
#include "controls/CoreTextTable.h"
#include "controls/ErrorDisplay.h"

#include "common/CoreMessage.h"
#include "common/CoreTexts.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <exception>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString ErrorOf(const std::exception& error) {
    return Text(ErrorText(error, CoreTextTable()));
}

// The half width of a bar, of the distance between two bars.
constexpr double BarShare = 0.4;

} // namespace

ClassTab::ClassTab(QWidget* parent)
    : QWidget(parent), quantity_(new QComboBox), fleas_(new QSpinBox), start_(new QSpinBox),
      jump_(new QSpinBox), startNote_(new QLabel), grid_(new QTableWidget(0, 2)),
      pasteButton_(new QPushButton(tr("E&infügen"))),
      removeButton_(new QPushButton(tr("Zeilen &löschen"))),
      clearButton_(new QPushButton(tr("Lee&ren"))), loadButton_(new QPushButton(tr("La&den…"))),
      saveButton_(new QPushButton(tr("&Speichern…"))), refusal_(new QLabel), sentence_(new QLabel),
      panel_(new ChartPanel(tr("Klasse: die gemessenen Werte der Gruppen neben dem exakten "
                               "Gesetz"),
                            tr("kormelauf-klasse", "the file name offered"))) {
    setObjectName(QStringLiteral("ClassTab"));
    quantity_->setObjectName(QStringLiteral("Quantity"));
    quantity_->addItems({tr("Erste Zeit bis zur gleichen Aufteilung"),
                         tr("Flöhe links nach t Sprüngen"), tr("p-Wert eines fairen Laufs"),
                         tr("Handlauf mit Würfel oder Münze")});
    fleas_->setObjectName(QStringLiteral("Fleas"));
    fleas_->setRange(2, MaxClassFleas);
    start_->setObjectName(QStringLiteral("Start"));
    jump_->setObjectName(QStringLiteral("Jump"));
    jump_->setRange(0, MaxClassJump);
    for (QSpinBox* box : {fleas_, start_, jump_}) {
        box->setLocale(NumberLocale());
        box->setKeyboardTracking(false);
    }
    startNote_->setObjectName(QStringLiteral("StartNote"));
    startNote_->setWordWrap(true);

    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setHorizontalHeaderLabels({tr("Gruppe"), tr("Wert")});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setAccessibleName(tr("Klassentabelle"));
    grid_->setAccessibleDescription(
        tr("Eine Zeile je Messung: die Gruppe und ihr Wert. Strg+V fügt Zeilen aus der "
           "Zwischenablage ein, Entf löscht die gewählten Zeilen."));
    grid_->installEventFilter(this);
    // Tab leaves the table, as everywhere in the window; the arrows go
    // from cell to cell.
    grid_->setTabKeyNavigation(false);
    pasteButton_->setObjectName(QStringLiteral("Paste"));
    pasteButton_->setToolTip(tr("Werte aus der Zwischenablage anfügen: einer je Zeile, oder "
                                "„Gruppe;Wert“, mit Komma oder Punkt"));
    removeButton_->setObjectName(QStringLiteral("Remove"));
    clearButton_->setObjectName(QStringLiteral("Clear"));
    loadButton_->setObjectName(QStringLiteral("Load"));
    saveButton_->setObjectName(QStringLiteral("Save"));
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setWordWrap(true);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusal_->setStyleSheet(QStringLiteral("color: #a00000"));
    sentence_->setObjectName(QStringLiteral("Sentence"));
    sentence_->setWordWrap(true);
    sentence_->setFocusPolicy(Qt::StrongFocus); // to be read by the keyboard

    QChart* chart = panel_->chart();
    x_ = AddValueAxis(chart, Qt::AlignBottom, QString());
    x_->setGridLineVisible(false);
    y_ = AddValueAxis(chart, Qt::AlignLeft, QString());
    bars_ = AddArea(chart, tr("Die Klasse: Anteil der Werte"), LeftColour);
    bars_->setObjectName(QStringLiteral("Bars"));
    law_ = AddLine(chart, QString(), TheoryColour, 1.5);
    law_->setObjectName(QStringLiteral("Law"));
    law_->setPointsVisible(true);
    band_ = AddArea(chart, QString(), BandColour);
    band_->setObjectName(QStringLiteral("Band"));
    mean_ = AddLine(chart, tr("Exakter Mittelwert E[L_t]"), TheoryColour, 1.5);
    mean_->setObjectName(QStringLiteral("Mean"));
    panel_->view()->setAccessibleDescription(
        tr("Blaue Balken: wie oft die Klasse jeden Wert gemessen hat, als Anteil. Schwarze "
           "Punkte: das exakte Gesetz. Bei Handläufen: jeder Lauf als blaue Linie im grauen "
           "Band von zwei Standardabweichungen um den exakten Mittelwert. Das Urteil steht "
           "unter dem Diagramm."));

    auto* form = new QFormLayout;
    form->addRow(tr("Messgröße:"), quantity_);
    form->addRow(tr("Flöhe N:"), fleas_);
    form->addRow(tr("Start links L₀:"), start_);
    form->addRow(tr("Sprünge t:"), jump_);
    form->addRow(startNote_);
    auto* editButtons = new QHBoxLayout;
    editButtons->addWidget(pasteButton_);
    editButtons->addWidget(removeButton_);
    editButtons->addWidget(clearButton_);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(loadButton_);
    fileButtons->addWidget(saveButton_);
    fileButtons->addStretch();
    auto* stored = new QLabel(tr("Die Tabelle wird bei jeder Änderung im Datenordner des "
                                 "Programms gesichert und beim nächsten Start wieder geladen."));
    stored->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(grid_, 1);
    left->addLayout(editButtons);
    left->addLayout(fileButtons);
    left->addWidget(refusal_);
    left->addWidget(stored);
    auto* right = new QVBoxLayout;
    right->addWidget(panel_, 1);
    right->addWidget(sentence_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);

    connect(quantity_, &QComboBox::currentIndexChanged, this,
            ErrorDisplay::Guard([this](int) { settingsChanged(); }));
    for (QSpinBox* box : {fleas_, start_, jump_}) {
        connect(box, &QSpinBox::valueChanged, this,
                ErrorDisplay::Guard([this](int) { settingsChanged(); }));
    }
    connect(grid_, &QTableWidget::cellChanged, this,
            ErrorDisplay::Guard([this](int row, int) { cellChanged(row); }));
    connect(pasteButton_, &QPushButton::clicked, this,
            ErrorDisplay::Guard([this] { paste(QGuiApplication::clipboard()->text()); }));
    connect(removeButton_, &QPushButton::clicked, this,
            ErrorDisplay::Guard([this] { removeSelectedRows(); }));
    connect(clearButton_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] { clear(); }));
    connect(loadButton_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                const QString path = QFileDialog::getOpenFileName(
                    this, tr("Klassentabelle laden"), SaveFolder(), tr("CSV-Dateien (*.csv)"));
                if (!path.isEmpty()) {
                    RememberSaveFolder(QFileInfo(path).absolutePath());
                    loadCsv(path);
                }
            }));
    connect(saveButton_, &QPushButton::clicked, this, ErrorDisplay::Guard([this] {
                AskSaveFileName(this, tr("Klassentabelle speichern"),
                                tr("kormelauf-klasse.csv", "the file name offered"),
                                tr("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                                [this](const QString& path) { saveCsv(path); });
            }));

    // The table of the last session, where there is one.
    const QString path = StoredPath();
    if (QFile::exists(path)) {
        QFile file(path);
        try {
            if (!file.open(QIODevice::ReadOnly)) {
                throw std::runtime_error(file.errorString().toStdString());
            }
            table_ = ReadClassTableCsv(file.readAll().toStdString());
        } catch (const std::exception& error) {
            // Kept aside, not overwritten by the next change.
            file.close();
            const QString aside =
                QFileInfo(path).dir().filePath(QStringLiteral("class-table-unreadable.csv"));
            QFile::remove(aside);
            QFile::rename(path, aside);
            refuse(tr("Die gesicherte Tabelle war nicht lesbar und liegt nun in „%1“: %2")
                       .arg(QDir::toNativeSeparators(aside), ErrorOf(error)));
        }
    }
    showSettings();
    fillGrid();
    draw();
}

QString ClassTab::StoredPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("class-table.csv"));
}

QString ClassTab::refusal() const {
    return refusal_->text();
}

QString ClassTab::sentence() const {
    return sentence_->text();
}

void ClassTab::refuse(const QString& text) {
    refusal_->setText(text);
}

bool ClassTab::take(ClassTable table) {
    try {
        CheckClassRows(table.settings, table.rows);
    } catch (const std::exception& error) {
        refuse(ErrorOf(error));
        return false;
    }
    table_ = std::move(table);
    refuse(QString());
    draw();
    store();
    return true;
}

void ClassTab::store() {
    try {
        const QString path = StoredPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        SaveBytes(path, QByteArray::fromStdString(ClassTableCsv(table_)));
    } catch (const std::exception& error) {
        refuse(tr("Die Tabelle ließ sich nicht sichern: %1").arg(ErrorOf(error)));
    }
}

bool ClassTab::paste(const QString& text) {
    try {
        const std::vector<ClassRow> rows =
            ReadClassText(text.toStdString(), table_.settings, table_.rows);
        ClassTable next = table_;
        next.rows.insert(next.rows.end(), rows.begin(), rows.end());
        if (!take(std::move(next))) {
            return false;
        }
    } catch (const std::exception& error) {
        refuse(ErrorOf(error));
        return false;
    }
    fillGrid();
    return true;
}

bool ClassTab::loadCsv(const QString& path) {
    ClassTable loaded;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        loaded = ReadClassTableCsv(file.readAll().toStdString());
    } catch (const std::exception& error) {
        refuse(
            tr("„%1“ ist nicht geladen: %2").arg(QDir::toNativeSeparators(path), ErrorOf(error)));
        return false;
    }
    if (!take(std::move(loaded))) {
        return false;
    }
    showSettings();
    fillGrid();
    return true;
}

bool ClassTab::saveCsv(const QString& path) {
    try {
        SaveBytes(path, QByteArray::fromStdString(ClassTableCsv(table_)));
    } catch (const std::exception& error) {
        refuse(ErrorOf(error));
        return false;
    }
    return true;
}

void ClassTab::clear() {
    ClassTable next = table_;
    next.rows.clear();
    take(std::move(next));
    fillGrid();
}

void ClassTab::removeSelectedRows() {
    std::vector<bool> removed(table_.rows.size());
    for (const QModelIndex& index : grid_->selectionModel()->selectedIndexes()) {
        if (static_cast<std::size_t>(index.row()) < removed.size()) {
            removed[static_cast<std::size_t>(index.row())] = true;
        }
    }
    ClassTable next = table_;
    next.rows.clear();
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        if (!removed[i]) {
            next.rows.push_back(table_.rows[i]);
        }
    }
    // Taking a count out of the middle of a hand run is refused by its step.
    take(std::move(next));
    fillGrid();
}

void ClassTab::settingsChanged() {
    if (filling_) {
        return;
    }
    ClassTable next = table_;
    next.settings = {static_cast<ClassQuantity>(quantity_->currentIndex()), fleas_->value(),
                     std::min(start_->value(), fleas_->value()), jump_->value()};
    take(std::move(next));
    showSettings(); // back to the table's where they were refused
}

void ClassTab::cellChanged(int row) {
    if (filling_) {
        return;
    }
    // The rows as the grid has them: a row without a value is not yet one.
    ClassTable next = table_;
    next.rows.clear();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem* group = grid_->item(r, 0);
        const QTableWidgetItem* value = grid_->item(r, 1);
        const QString text = value != nullptr ? value->text().trimmed() : QString();
        if (text.isEmpty()) {
            continue;
        }
        const auto number = ReadClassNumber(text.toStdString());
        if (!number) {
            refuse(Text(CoreMessage(CoreTexts::ClassLine,
                                    {CoreMessage::Number(r + 1),
                                     CoreMessage(CoreTexts::ClassNotANumber,
                                                 {CoreMessage::Verbatim(text.toStdString())})})
                            .Text(CoreTextTable())));
            fillGrid();
            return;
        }
        next.rows.push_back(
            {group != nullptr ? group->text().simplified().toStdString() : std::string(), *number});
    }
    if (!take(std::move(next))) {
        fillGrid();
        return;
    }
    // A value typed into the last, empty row: a new empty one below it.
    const QTableWidgetItem* typed = grid_->item(row, 1);
    if (row == grid_->rowCount() - 1 && typed != nullptr && !typed->text().trimmed().isEmpty()) {
        filling_ = true;
        grid_->insertRow(grid_->rowCount());
        grid_->setItem(row + 1, 0, new QTableWidgetItem);
        grid_->setItem(row + 1, 1, new QTableWidgetItem);
        filling_ = false;
    }
}

void ClassTab::fillGrid() {
    filling_ = true;
    // As the class types them, in the texts' language: read back the same.
    QLocale locale = NumberLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    grid_->setRowCount(static_cast<int>(table_.rows.size()) + 1);
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const bool row = static_cast<std::size_t>(r) < table_.rows.size();
        const ClassRow* kept = row ? &table_.rows[static_cast<std::size_t>(r)] : nullptr;
        const QString texts[] = {
            kept ? Text(kept->group) : QString(),
            kept ? locale.toString(kept->value, 'g', QLocale::FloatingPointShortest) : QString()};
        for (int c = 0; c < 2; ++c) {
            // The item in place, its text changed: a cell's own change may
            // have brought us here, from inside that item.
            if (QTableWidgetItem* item = grid_->item(r, c)) {
                item->setText(texts[c]);
            } else {
                grid_->setItem(r, c, new QTableWidgetItem(texts[c]));
            }
        }
    }
    filling_ = false;
}

void ClassTab::showSettings() {
    filling_ = true;
    const ClassSettings& s = table_.settings;
    quantity_->setCurrentIndex(static_cast<int>(s.quantity));
    fleas_->setValue(s.fleas);
    start_->setRange(0, s.fleas);
    start_->setValue(s.start);
    jump_->setValue(s.jump);
    start_->setEnabled(s.quantity == ClassQuantity::LeftAtJump ||
                       s.quantity == ClassQuantity::HandRun);
    jump_->setEnabled(s.quantity == ClassQuantity::LeftAtJump);
    startNote_->setText(
        s.quantity == ClassQuantity::FirstEvenTime
            ? tr("Die erste Zeit bis zur gleichen Aufteilung zählt vom Start des Programms an: "
                 "alle Flöhe rechts.")
        : s.quantity == ClassQuantity::HandRun
            ? tr("Ein Handlauf: die Zahlen links einer Gruppe der Reihe nach, vom Start an.")
            : QString());
    filling_ = false;
}

void ClassTab::draw() {
    result_ = ClassResultOf(table_, TextsLanguage(), CoreTextTable());
    sentence_->setText(Text(result_.sentence));
    const bool hand = table_.settings.quantity == ClassQuantity::HandRun;
    bars_->setVisible(!hand);
    law_->setVisible(!hand);
    band_->setVisible(hand);
    mean_->setVisible(hand);
    for (QLineSeries* run : runs_) {
        panel_->chart()->removeSeries(run);
        delete run;
    }
    runs_.clear();

    if (hand) {
        const ClassBand& b = result_.band;
        band_->setName(Text(result_.lawName));
        QList<QPointF> mean, low, high;
        for (std::size_t t = 0; t < b.mean.size(); ++t) {
            const auto x = static_cast<double>(t);
            mean.append({x, b.mean[t]});
            low.append({x, b.low[t]});
            high.append({x, b.high[t]});
        }
        ReplacePoints(mean_, mean);
        ReplaceArea(band_, high, low);
        for (const ClassBand::Run& run : b.runs) {
            auto* line =
                AddLine(panel_->chart(), run.group.empty() ? tr("Handlauf") : Text(run.group),
                        LeftColour, 2);
            line->setObjectName(QStringLiteral("Run"));
            QList<QPointF> points;
            for (std::size_t t = 0; t < run.counts.size(); ++t) {
                points.append({static_cast<double>(t), static_cast<double>(run.counts[t])});
            }
            line->replace(points);
            runs_.push_back(line);
        }
        x_->setTitleText(tr("Sprünge t"));
        y_->setTitleText(tr("Flöhe links L_t"));
        SetRoundRange(x_, 0, std::max<double>(1, static_cast<double>(b.mean.size()) - 1), 8);
        SetRoundRange(y_, 0, table_.settings.fleas, 6);
        return;
    }

    law_->setName(Text(result_.lawName));
    const std::vector<ClassBin>& bins = result_.bins;
    const double spacing = bins.size() > 1 ? bins[1].low - bins[0].low
                           : table_.settings.quantity == ClassQuantity::PValue ? 0.1
                                                                               : 2.0;
    const bool pValues = table_.settings.quantity == ClassQuantity::PValue;
    QList<QPointF> tops, base, law;
    double highest = 0;
    for (const ClassBin& bin : bins) {
        const double centre = (bin.low + bin.high) / 2;
        const double half = BarShare * spacing;
        if (bin.count > 0) {
            for (const QPointF& p :
                 {QPointF(centre - half, 0), QPointF(centre - half, 100 * bin.observed),
                  QPointF(centre + half, 100 * bin.observed), QPointF(centre + half, 0)}) {
                tops.append(p);
                base.append({p.x(), 0});
            }
        }
        law.append({centre, 100 * bin.exact});
        highest = std::max({highest, bin.observed, bin.exact});
    }
    ReplacePoints(law_, law);
    ReplaceArea(bars_, tops, base);
    x_->setTitleText(table_.settings.quantity == ClassQuantity::FirstEvenTime
                         ? tr("Erste Zeit bis zur gleichen Aufteilung (Sprünge)")
                     : pValues ? tr("p-Wert")
                               : tr("Flöhe links nach t Sprüngen"));
    y_->setTitleText(tr("Anteil (%)"));
    const double first = bins.front().low, last = pValues ? 1.0 : bins.back().high;
    SetRoundRange(x_, pValues ? 0.0 : first - spacing / 2, pValues ? last : last + spacing / 2, 8);
    SetRoundRange(y_, 0, std::max(1.0, 100 * highest * 1.08), 6, RoundTop::Up);
}

bool ClassTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            ErrorDisplay::Guard([this] { paste(QGuiApplication::clipboard()->text()); })();
            return true;
        }
        if (key->matches(QKeySequence::Delete)) { // an open editor has the keys itself
            ErrorDisplay::Guard([this] { removeSelectedRows(); })();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
