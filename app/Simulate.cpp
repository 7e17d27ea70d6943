// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Simulate.h"

#include "app/CommandLine.h"
#include "analysis/Csv.h"
#include "analysis/Ensemble.h"
#include "simulation/RandomGenerator.h"

#include <cerrno>
#include <csignal>
#include <cstring>

int Simulate(const CommandLine& options, std::FILE* out, std::FILE* err) {
    // A reader that goes away (`| head`) is no error: the write fails with
    // EPIPE instead of the signal ending the program.
    std::signal(SIGPIPE, SIG_IGN);

    std::uint32_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        RandomGenerator clock;
        clock.SeedFromClock(); // as the window takes it at Start
        seed = clock.seed;
    }

    int writeError = 0;
    const CsvOutput output = [out, &writeError](std::string_view chunk) {
        errno = 0;
        if (std::fwrite(chunk.data(), 1, chunk.size(), out) != chunk.size()) {
            writeError = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    };

    bool written = false;
    if (options.runs <= 1) {
        written = WriteRunCsv(output, options.fleas, options.jumps, seed);
    } else {
        EnsembleSettings settings;
        settings.fleas = options.fleas;
        settings.jumps = options.jumps;
        settings.runs = options.runs;
        settings.seed = seed;
        const EnsembleResult result = RunEnsemble(settings);
        written = WriteEnsembleCsv(output, result, settings);
    }
    if (written && std::fflush(out) != 0) {
        written = false;
        writeError = errno;
    }
    if (written || writeError == EPIPE) {
        return 0;
    }
    std::fprintf(err, "kormelauf: die CSV-Ausgabe lässt sich nicht schreiben: %s\n",
                 std::strerror(writeError));
    return 1;
}
