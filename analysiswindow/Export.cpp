// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/Export.h"

#include "analysiswindow/Texts.h"
#include "controls/ErrorDisplay.h"

#include "analysis/Csv.h"
#include "analysis/Ensemble.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    const QString message =
        QCoreApplication::translate("Export", "„%1“ konnte nicht gespeichert werden: %2")
            .arg(QDir::toNativeSeparators(path), reason);
    throw std::runtime_error(message.toStdString());
}

void Open(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(file.fileName(), file.errorString());
    }
}

void Commit(QSaveFile& file) {
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        Fail(file.fileName(), reason);
    }
    if (!file.commit()) {
        Fail(file.fileName(), file.errorString());
    }
}

// The properties of a chart view that hold its caption and its file tag.
constexpr char CaptionProperty[] = "exportCaption";
constexpr char FileTagProperty[] = "exportFileTag";

// The figure of a chart: the chart as the view shows it, on white, with
// its caption below it.
class Figure {
public:
    explicit Figure(const QChartView& view)
        : view_(view), chart_(view.chart()->size()), caption_(ExportCaption(view)),
          font_(view.font()) {
        if (!caption_.isEmpty()) {
            const QRectF room(Margin, chart_.height(), chart_.width() - 2 * Margin, 1e6);
            captionRect_ = QFontMetricsF(font_).boundingRect(room, Qt::TextWordWrap, caption_);
            captionRect_.setWidth(room.width());
            captionHeight_ = captionRect_.height() + Margin;
        }
    }
    QSizeF size() const { return {chart_.width(), chart_.height() + captionHeight_}; }
    QString caption() const { return caption_; }
    void paint(QPainter& painter) const {
        painter.fillRect(QRectF(QPointF(), size()), Qt::white);
        QChart* chart = view_.chart();
        chart->scene()->render(&painter, QRectF(QPointF(), chart_), chart->sceneBoundingRect());
        if (!caption_.isEmpty()) {
            painter.setFont(font_);
            painter.setPen(Qt::black);
            painter.drawText(captionRect_, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                             caption_);
        }
    }

private:
    static constexpr qreal Margin = 8;
    const QChartView& view_;
    QSizeF chart_;
    QString caption_;
    QFont font_;
    QRectF captionRect_;
    qreal captionHeight_ = 0;
};

// The folder the save dialogs start in, once one was chosen.
QString& RememberedFolder() {
    static QString folder;
    return folder;
}

} // namespace

void SetExportCaption(QChartView& view, const QString& caption) {
    view.setProperty(CaptionProperty, caption);
}

QString ExportCaption(const QChartView& view) {
    return view.property(CaptionProperty).toString();
}

QString RunCaption(int fleas, std::uint64_t jumps, std::uint32_t seed) {
    return QCoreApplication::translate("Export", "N = %1, %2, Startwert %3")
        .arg(QString::number(fleas), JumpsText(jumps), QString::number(seed));
}

QString EnsembleCaption(const EnsembleSettings& settings) {
    return QCoreApplication::translate("Export", "N = %1, M = %2 Läufe, T = %3, Startwert %4")
        .arg(QString::number(settings.fleas), WholeNumber(settings.runs), JumpsText(settings.jumps),
             QString::number(settings.seed));
}

QString RunFileTag(int fleas, std::uint64_t jumps, std::uint32_t seed) {
    return QStringLiteral("N%1-seed%2-%3").arg(fleas).arg(seed).arg(jumps);
}

QString EnsembleFileTag(const EnsembleSettings& settings) {
    return QStringLiteral("N%1-M%2-T%3-seed%4")
        .arg(settings.fleas)
        .arg(settings.runs)
        .arg(settings.jumps)
        .arg(settings.seed);
}

void SetExportFileTag(QChartView& view, const QString& tag) {
    view.setProperty(FileTagProperty, tag);
}

QString ExportFileTag(const QChartView& view) {
    return view.property(FileTagProperty).toString();
}

QString TaggedName(const QString& stem, const QString& tag) {
    return tag.isEmpty() ? stem : stem + QLatin1Char('-') + tag;
}

void SaveChartPng(const QChartView& view, const QString& path) {
    const Figure figure(view);
    const qreal ratio = view.devicePixelRatioF();
    QImage image((figure.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        figure.paint(painter);
    }
    QSaveFile file(path);
    Open(file);
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        Fail(path, file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QCoreApplication::translate("Export", "PNG nicht geschrieben"));
    }
    Commit(file);
}

void SaveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    Open(file);
    file.write(bytes);
    Commit(file);
}

void SaveChartSvg(const QChartView& view, const QString& path) {
    const Figure figure(view);
    QSaveFile file(path);
    Open(file);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(figure.size().toSize());
    svg.setViewBox(QRectF(QPointF(), figure.size()));
    const QString title =
        view.chart()->title().isEmpty() ? view.accessibleName() : view.chart()->title();
    QStringList description;
    for (const QString& part : {figure.caption(), view.accessibleDescription()}) {
        if (!part.isEmpty()) {
            description << part;
        }
    }
    // The generator writes title and description into the XML as they are.
    svg.setTitle(title.toHtmlEscaped());
    svg.setDescription(description.join(QStringLiteral(". ")).toHtmlEscaped());
    {
        QPainter painter;
        if (!painter.begin(&svg)) {
            file.cancelWriting();
            Fail(path, QCoreApplication::translate("Export", "SVG nicht begonnen"));
        }
        figure.paint(painter);
    }
    Commit(file);
}

bool SaveRunCsv(const QString& path, int fleas, std::uint64_t jumps, std::uint32_t seed,
                const std::atomic<bool>* cancel) {
    QSaveFile file(path);
    Open(file);
    bool cancelled = false;
    const bool complete = WriteRunCsv(
        [&](std::string_view chunk) {
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
                cancelled = true;
                return false;
            }
            const auto size = static_cast<qint64>(chunk.size());
            return file.write(chunk.data(), size) == size;
        },
        fleas, jumps, seed);
    if (cancelled) {
        file.cancelWriting();
        return false;
    }
    if (!complete && file.error() == QFileDevice::NoError) {
        file.cancelWriting();
        Fail(path, QCoreApplication::translate("Export",
                                               "die Daten wurden nicht vollständig geschrieben"));
    }
    Commit(file);
    return true;
}

void SaveEnsembleCsv(const QString& path, const EnsembleResult& result,
                     const EnsembleSettings& settings) {
    QSaveFile file(path);
    Open(file);
    const bool complete = WriteEnsembleCsv(
        [&file](std::string_view chunk) {
            const auto size = static_cast<qint64>(chunk.size());
            return file.write(chunk.data(), size) == size;
        },
        result, settings);
    if (!complete && file.error() == QFileDevice::NoError) {
        file.cancelWriting();
        Fail(path, QCoreApplication::translate("Export",
                                               "die Daten wurden nicht vollständig geschrieben"));
    }
    Commit(file);
}

QString SaveFolder() {
    const QString& remembered = RememberedFolder();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        return remembered;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

void RememberSaveFolder(const QString& folder) {
    RememberedFolder() = folder;
}

void AskSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter, const QString& suffix,
                     const std::function<void(const QString& path)>& save) {
    auto* dialog = new QFileDialog(parent, caption, QDir(SaveFolder()).filePath(fileName), filter);
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     ErrorDisplay::Guard([save](const QString& path) {
                         RememberSaveFolder(QFileInfo(path).absolutePath());
                         save(path);
                     }));
    dialog->open();
}
