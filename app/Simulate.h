// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

struct CommandLine;

// `kormelauf --simulate`: writes the run, or the ensemble of runs, that the
// command line asks for as CSV to `out`; no window, no display. Returns the
// exit code: 0, also when `out` is closed early (`| head`); 1 when it
// cannot be written (a full disk), said in one line on `err`.
int Simulate(const CommandLine& options, std::FILE* out, std::FILE* err);
