// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ManyRuns.h"

#include <stdexcept>

std::vector<RunSetup> CompanionSeeds(int fleas, int start, std::uint32_t seed, int runs) {
    if (runs < 1 || runs > MostRunsTogether)
        throw std::invalid_argument("1..20 runs together");
    std::vector<RunSetup> setups;
    for (int i = 1; i < runs; ++i)
        setups.push_back({fleas, start, seed + static_cast<std::uint32_t>(i)});
    return setups;
}

std::vector<RunSetup> ComparedFleas(std::uint32_t seed) {
    return {{10, 0, seed}, {100, 0, seed}, {1000, 0, seed}};
}

void ManyRuns::Set(const std::vector<RunSetup>& setups) {
    if (setups == setups_)
        return;
    for (const RunSetup& setup : setups)
        if (setup.fleas < 2 || setup.fleas > MaxFleas || setup.start < 0 ||
            setup.start > setup.fleas)
            throw std::invalid_argument("a run of 2..1000 fleas from 0..N");
    setups_ = setups;
    Restart();
}

void ManyRuns::Restart() {
    runs_.clear();
    for (const RunSetup& setup : setups_) {
        Run run{std::make_unique<FlohModell>(), std::make_unique<RunRecord>()};
        run.model->StartRunFrom(setup.fleas, setup.start, setup.seed);
        run.record->Begin(setup.fleas, setup.seed, setup.start);
        runs_.push_back(std::move(run));
    }
    jumps_ = 0;
}

void ManyRuns::AdvanceTo(std::uint64_t jumps) {
    if (jumps < jumps_)
        Restart();
    for (Run& run : runs_)
        for (std::uint64_t t = jumps_; t < jumps; ++t)
            run.record->Add(run.model->Jump().left);
    jumps_ = jumps;
}

std::vector<std::vector<Envelope>>
ManyRuns::ShareEnvelopes(const std::vector<ColumnSpan>& spans) const {
    std::vector<std::vector<Envelope>> envelopes;
    envelopes.reserve(runs_.size());
    for (const Run& run : runs_)
        envelopes.push_back(ShareEnvelope(*run.record, spans));
    return envelopes;
}
