// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/Export.h"

#include "analysis/Csv.h"
#include "controls/ErrorDisplay.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    const QString message = QStringLiteral("„%1“ konnte nicht gespeichert werden: %2")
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

// The chart as the view shows it, drawn onto `painter` over `target`.
void RenderChart(const QChartView& view, QPainter& painter, const QRectF& target) {
    QChart* chart = view.chart();
    chart->scene()->render(&painter, target, chart->sceneBoundingRect());
}

} // namespace

void SaveChartPng(const QChartView& view, const QString& path) {
    const QSizeF size = view.chart()->size();
    const qreal ratio = view.devicePixelRatioF();
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        RenderChart(view, painter, QRectF(QPointF(), size));
    }
    QSaveFile file(path);
    Open(file);
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        Fail(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QStringLiteral("PNG nicht geschrieben"));
    }
    Commit(file);
}

void SaveChartSvg(const QChartView& view, const QString& path) {
    const QSizeF size = view.chart()->size();
    QSaveFile file(path);
    Open(file);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(view.chart()->title().isEmpty() ? view.accessibleName() : view.chart()->title());
    svg.setDescription(view.accessibleDescription());
    {
        QPainter painter;
        if (!painter.begin(&svg)) {
            file.cancelWriting();
            Fail(path, QStringLiteral("SVG nicht begonnen"));
        }
        RenderChart(view, painter, QRectF(QPointF(), size));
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
        Fail(path, QStringLiteral("die Daten wurden nicht vollständig geschrieben"));
    }
    Commit(file);
    return true;
}

void AskSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter, const QString& suffix,
                     const std::function<void(const QString& path)>& save) {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(parent, caption, QDir(folder).filePath(fileName), filter);
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     ErrorDisplay::Guard([save](const QString& path) {
                         folder = QFileInfo(path).absolutePath();
                         save(path);
                     }));
    dialog->open();
}
