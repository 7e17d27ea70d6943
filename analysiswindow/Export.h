// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class QChartView;
class QWidget;

// Writing the window's pictures and data to files. Every file is written
// through QSaveFile: it appears complete or not at all, and whatever was
// there before stays until the new content is complete. A failed write
// throws std::runtime_error with a German message naming the file.

// The chart of `view` as a PNG of the size it has on the screen (at the
// screen's pixel ratio).
void SaveChartPng(const QChartView& view, const QString& path);
// The chart of `view` as SVG, drawn as vectors.
void SaveChartSvg(const QChartView& view, const QString& path);
// The run of `jumps` jumps of `fleas` fleas from `seed`, replayed, as CSV
// (the columns of `kormelauf --simulate`). Returns false, and leaves no file,
// when `cancel` was set before the end.
bool SaveRunCsv(const QString& path, int fleas, std::uint64_t jumps, std::uint32_t seed,
                const std::atomic<bool>* cancel = nullptr);

// Asks for the name of a file to save (window-modal, the non-native dialog
// when the application says so) and hands it to `save` once chosen;
// `suffix` is added to a name without one.
void AskSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter, const QString& suffix,
                     const std::function<void(const QString& path)>& save);
