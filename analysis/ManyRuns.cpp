// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ManyRuns.h"

#include <stdexcept>

std::vector<RunSpec> CompanionSeeds(int fleas, int start, std::uint32_t seed, int runs) {
    if (runs < 1 || runs > MostRunsTogether)
        throw std::invalid_argument("1..20 runs together");
    std::vector<RunSpec> specs;
    for (int i = 1; i < runs; ++i)
        specs.push_back({fleas, start, seed + static_cast<std::uint32_t>(i)});
    return specs;
}

std::vector<RunSpec> ComparedFleas(std::uint32_t seed) {
    return {{10, 0, seed}, {100, 0, seed}, {1000, 0, seed}};
}

void ManyRuns::Set(const std::vector<RunSpec>& specs) {
    if (specs == specs_)
        return;
    for (const RunSpec& spec : specs)
        if (spec.fleas < 2 || spec.fleas > MaxFleas || spec.start < 0 || spec.start > spec.fleas)
            throw std::invalid_argument("a run of 2..1000 fleas from 0..N");
    specs_ = specs;
    Restart();
}

void ManyRuns::Restart() {
    runs_.clear();
    for (const RunSpec& spec : specs_) {
        Run run{std::make_unique<FlohModell>(), std::make_unique<RunRecord>()};
        run.model->StartRunFrom(spec.fleas, spec.start, spec.seed);
        run.record->Begin(spec.fleas, spec.seed, spec.start);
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
