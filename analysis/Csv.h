// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Ensemble.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The data of runs as CSV, in chunks handed to `output`; a chunk it refuses
// (returns false: a closed pipe, a full disk) ends the writing with false.
// Numbers are written as std::to_chars does: whole numbers plainly, others in
// the shortest form that reads back to the same double (found by {fmt}).
using CsvOutput = std::function<bool(std::string_view chunk)>;

// The writers hand over chunks of at most this many bytes, each ending with a
// whole row.
inline constexpr std::size_t CsvChunkSize = 64 * 1024;

// One run of `jumps` jumps from `seed`, exactly as the window would show it:
//   jump,left,right,left_percent,expected_left,sd_left,entropy
// one row per jump from 0 to T; left_percent is the program's truncated one.
// `fleas` must lie in 2..1000 and `start`, the fleas 1..L_0 on the left at
// the start as FlohModell::StartRunFrom puts them, in 0..fleas (else
// std::invalid_argument); the theory columns are those from L_0. With
// `every` K above 1 only the rows of jumps 0, K, 2K, ... and the last are
// written, for a spreadsheet's rows; the run is the same.
bool WriteRunCsv(const CsvOutput& output, int fleas, std::uint64_t jumps, std::uint32_t seed,
                 std::uint64_t every = 1, int start = 0);

// The same run read from its end: row s holds the run's jump T - s, its
// counts and the theory columns of that jump (from the run's L_0), under the
// same header, the jump column counting 0..T again. Every jump is its own
// inverse, so this is a path of the model too. The run is held in memory,
// 2 bytes a jump: at most ReversedCsvJumps jumps (else std::invalid_argument).
inline constexpr std::uint64_t ReversedCsvJumps = std::uint64_t{1} << 26;
bool WriteReversedRunCsv(const CsvOutput& output, int fleas, std::uint64_t jumps,
                         std::uint32_t seed, int start = 0);

// A run's CSV as the two writers above write it, read back: per row the
// jump and the two counts (the columns after them are not read). Throws
// std::invalid_argument for a text that is not such a CSV.
struct RunCsvRow {
    std::uint64_t jump;
    int left, right;
};
std::vector<RunCsvRow> ReadRunCsv(std::string_view text);

// An ensemble (runs > 1): jump,mean_left,var_left,expected_left,expected_var
// one row per jump from 0 to T (with `every` K, of 0, K, 2K, ... and T),
// the exact values from the settings' start. A
// cancelled result, or one that does not fit the settings, throws
// std::invalid_argument.
bool WriteEnsembleCsv(const CsvOutput& output, const EnsembleResult& result,
                      const EnsembleSettings& settings, std::uint64_t every = 1);

// The exact theory of the chain, no run: per jump t from 0 to T (with
// `every` K, of 0, K, 2K, ... and T) E[L_t] and Var L_t from L_0 = `start`:
//   jump,expected_left,var_left
// With `law`, each row goes on with d(t), the distance of the law of L_t to
// the equilibrium of its parity (ParityDistance in Lesson.h), and the exact
// law p_t(k) for every k = 0..N:
//   jump,expected_left,var_left,distance,p_0,p_1,...,p_N
// The law is stepped only as far as it changes; once settled into its two-
// jump cycle the rows cost their writing alone. Fleas and start as for
// WriteRunCsv.
bool WriteTheoryCsv(const CsvOutput& output, int fleas, int start, std::uint64_t jumps,
                    std::uint64_t every = 1, bool law = false);
