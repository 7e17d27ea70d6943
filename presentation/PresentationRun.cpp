// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/PresentationRun.h"

#include <stdexcept>

void StartPresentationRun(FlohModell& model, int count, int left,
                          std::optional<std::uint32_t> seed) {
    if (count < 2 || count > MaxFleas || left < 0 || left > count) {
        throw std::invalid_argument("StartPresentationRun: split out of range");
    }
    model.StartRunFrom(count, left, seed);
}
