#pragma once

#include "Ensemble.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The data of runs as CSV, in chunks handed to `output`; a chunk it refuses
// (returns false: a closed pipe, a full disk) ends the writing with false.
using CsvOutput = std::function<bool(std::string_view chunk)>;

// One run of `jumps` jumps from `seed`, exactly as the window would show it:
//   jump,left,right,left_percent,expected_left,sd_left,entropy
// one row per jump from 0 to T; left_percent is the program's truncated one.
bool WriteRunCsv(const CsvOutput& output, int fleas, std::uint64_t jumps, std::uint32_t seed);

// An ensemble (runs > 1): jump,mean_left,var_left,expected_left,expected_var
bool WriteEnsembleCsv(const CsvOutput& output, const EnsembleResult& result,
                      const EnsembleSettings& settings);
