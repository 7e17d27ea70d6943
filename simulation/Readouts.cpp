// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/Readouts.h"

#include "common/CoreTexts.h"

#include <cmath>

std::string MaxPercentText(const FlohModell& model, std::string_view decimalSeparator) {
    // Ties (6.25, 0.25 ...) are exact in binary, so rounding the tenths of the
    // quotient half away from zero gives the rounding of the decimal value.
    const auto tenths = static_cast<long long>(std::llroundl(model.MaxPercent() * 10.0L));
    std::string text = std::to_string(tenths / 10);
    text += decimalSeparator;
    text += std::to_string(tenths % 10);
    return text;
}

Readouts JumpReadouts(const FlohModell& model, JumpResult jump, std::string_view decimalSeparator,
                      const TextTable& texts) {
    Readouts r;
    r.progress = jump.percent;
    r.label2 = texts.Format(CoreTexts::LeftCount, {std::to_string(jump.left)});
    r.label3 = texts.Format(CoreTexts::RightCount, {std::to_string(model.Anzahl - jump.left)});
    r.labelMax = texts.Format(CoreTexts::MaxLeft, {std::to_string(model.MaxLinks),
                                                   MaxPercentText(model, decimalSeparator)});
    r.sprungZahl = texts.Format(CoreTexts::JumpCount, {std::to_string(model.Spruenge)});
    return r;
}

Readouts StartReadouts() {
    Readouts r;
    r.sprungZahl = "";
    r.progress = 100;
    r.foreColor = Blue;
    return r;
}

Readouts RefreshReadouts(const TextTable& texts) {
    Readouts r;
    r.label2 = texts.Format(CoreTexts::LeftCount, {""});
    r.label3 = texts.Format(CoreTexts::RightCount, {""});
    r.labelMax = std::string(texts.Text(CoreTexts::MaxLeftEmpty));
    r.sprungZahl = std::string(texts.Text(CoreTexts::JumpCountEmpty));
    return r;
}
