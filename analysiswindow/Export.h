// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class QChartView;
class QWidget;
struct EnsembleResult;
struct EnsembleSettings;

// Writing the window's pictures and data to files. Every file is written
// through QSaveFile: it appears complete or not at all, and whatever was
// there before stays until the new content is complete. A failed write
// throws std::runtime_error with a message in the language of the texts
// naming the file.

// The chart of `view` as a PNG of the size it has on the screen (at the
// screen's pixel ratio), with its caption below it.
void SaveChartPng(const QChartView& view, const QString& path);
// The chart of `view` as SVG, drawn as vectors, with its caption below it;
// the view's accessible name is the SVG's title, its caption and
// accessible description its description.
void SaveChartSvg(const QChartView& view, const QString& path);

// The caption under the exported chart of `view`, so that a figure pasted
// into a worksheet says what it shows: set by whoever draws the chart,
// whenever that changes. None by default.
void SetExportCaption(QChartView& view, const QString& caption);
QString ExportCaption(const QChartView& view);
// Captions: "N = 20, 1234 Sprünge, Startwert 7";
// "N = 20, M = 1000 Läufe, T = 50 Sprünge, Startwert 7".
QString RunCaption(int fleas, std::uint64_t jumps, std::uint32_t seed);
QString EnsembleCaption(const EnsembleSettings& settings);
// What the names of exported files add to tell runs apart, the same in
// every language: "N20-seed7-2000" (N, seed, jumps); "N20-M1000-T50-seed7".
// Set on a chart view beside its caption, the save dialogs offer
// "<stem>-<tag>.png"; none by default.
QString RunFileTag(int fleas, std::uint64_t jumps, std::uint32_t seed);
QString EnsembleFileTag(const EnsembleSettings& settings);
void SetExportFileTag(QChartView& view, const QString& tag);
QString ExportFileTag(const QChartView& view);
// `stem` with `tag` after a dash, where there is one.
QString TaggedName(const QString& stem, const QString& tag);
// The run of `jumps` jumps of `fleas` fleas from `seed`, replayed, as CSV
// (the columns of `kormelauf --simulate`). Returns false, and leaves no file,
// when `cancel` was set before the end.
bool SaveRunCsv(const QString& path, int fleas, std::uint64_t jumps, std::uint32_t seed,
                const std::atomic<bool>* cancel = nullptr);
// An ensemble's result as CSV: the bytes `kormelauf --simulate --fleas N
// --jumps T --runs M --seed S` writes for its settings.
void SaveEnsembleCsv(const QString& path, const EnsembleResult& result,
                     const EnsembleSettings& settings);

// `bytes` as the file `path` (the class table's CSV), whole or not at all.
void SaveBytes(const QString& path, const QByteArray& bytes);

// Asks for the name of a file to save (window-modal, the non-native dialog
// when the application says so) and hands it to `save` once chosen;
// `suffix` is added to a name without one. The dialog starts in
// SaveFolder(), and the folder of the chosen file is remembered.
void AskSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter, const QString& suffix,
                     const std::function<void(const QString& path)>& save);

// The folder the next save dialog starts in: the last one a file was chosen
// in during this session, else the user's documents folder, else the home
// folder (the first of them that exists). Nothing is kept across sessions.
QString SaveFolder();
// Makes `folder` the one the next save dialog starts in; empty: forget it.
void RememberSaveFolder(const QString& folder);
