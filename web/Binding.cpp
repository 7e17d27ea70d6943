// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the core: plain C functions over the program's one
// flea model (Modell), its readouts and its trace raster, as the window's
// handlers use them. Texts go both ways as UTF-8; a returned text lives
// until the next call of the same function.
#include "analysis/Csv.h"
#include "common/CountText.h"
#include "common/Polyline.h"
#include "common/Raster.h"
#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"
#include "simulation/Readouts.h"
#include "simulation/Trace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

Raster TraceRaster;
Polyline TraceLine; // the trace's curve, drawn onto the raster
std::string DecimalSeparator = ".";
std::string ReadoutsText;

// Readouts as a JSON object holding only the targets that change.
const char* Json(const Readouts& r) {
    std::string& out = ReadoutsText;
    out = "{";
    const auto text = [](const char* name, const std::optional<std::string>& value) {
        if (!value) {
            return;
        }
        out += out.size() > 1 ? ",\"" : "\"";
        out += name;
        out += "\":\"";
        for (const char c : *value) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        out += '"';
    };
    if (r.progress) {
        out += "\"progress\":" + std::to_string(*r.progress);
    }
    if (r.foreColor) {
        out += out.size() > 1 ? "," : "";
        // As CSS wants it: #RRGGBB.
        static const char Hex[] = "0123456789abcdef";
        out += "\"foreColor\":\"#";
        for (int shift = 20; shift >= 0; shift -= 4) {
            out += Hex[(*r.foreColor >> shift) & 0xFu];
        }
        out += '"';
    }
    text("label2", r.label2);
    text("label3", r.label3);
    text("labelMax", r.labelMax);
    text("sprungZahl", r.sprungZahl);
    out += '}';
    return out.c_str();
}

} // namespace

extern "C" {

// The window's creation: an empty trace, no maximum, the raster prepared.
void kl_create() {
    ResetTrace(Modell.Verlauf);
    Modell.ResetMax();
    PrepareTrace(TraceRaster);
}

// The decimal separator of the readouts, from the reader's language.
void kl_set_separator(const char* separator) {
    DecimalSeparator = separator;
}

// A seed as the program takes one from the clock: milliseconds since
// midnight UTC.
std::uint32_t kl_clock_seed() {
    RandomGenerator generator;
    generator.SeedFromClock();
    return generator.seed;
}

// The count box's text as a number: 1 and *value set, or 0 when it is none.
int kl_count(const char* text, std::int32_t* value) {
    const auto number = TextToInt(text);
    if (number) {
        *value = *number;
    }
    return number ? 1 : 0;
}

// The error text for a count text that is not a number.
const char* kl_not_a_number(const char* text) {
    static std::string message;
    message = NotAnIntegerMessage(text);
    return message.c_str();
}

// Start: a run of `count` (2..1000) fleas from `seed`; the Start readouts.
const char* kl_start(std::int32_t count, std::uint32_t seed) {
    Modell.StartRun(count, seed);
    return Json(StartReadouts());
}

// `jumps` (at least 1) jumps, each pushed onto the trace; then the readouts
// of the last one, and the trace drawn anew.
const char* kl_jumps(std::int32_t jumps) {
    JumpResult last{};
    for (std::int32_t i = 0; i < jumps; ++i) {
        last = Modell.Jump();
        PushTrace(Modell.Verlauf, last.percent);
    }
    TraceCurve(Modell.Verlauf, TraceLine);
    DrawTrace(TraceRaster, TraceLine);
    return Json(JumpReadouts(Modell, last, DecimalSeparator));
}

// Stop: a break in the trace and the maximum reset; nothing redrawn.
void kl_stop() {
    MarkTraceBreak(Modell.Verlauf);
    Modell.ResetMax();
}

// Refresh: the reset texts; the raster cleared and the trace emptied.
const char* kl_refresh() {
    ClearTrace(TraceRaster);
    ResetTrace(Modell.Verlauf);
    return Json(RefreshReadouts());
}

// The trace raster as RGBA bytes, row by row, 400 x 401, for a canvas; as
// on the desktop, pixels of the colour of the bottom-left one (TraceKey)
// are transparent.
const std::uint8_t* kl_trace_rgba() {
    static std::vector<std::uint8_t> rgba(4u * Raster::Width * Raster::Height);
    const Colour key = TraceRaster.pixel(0, Raster::Height - 1);
    const Colour* bits = TraceRaster.bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Raster::Width) * Raster::Height; ++i) {
        const Colour c = bits[i];
        std::uint8_t* p = &rgba[4 * i];
        p[0] = static_cast<std::uint8_t>(c >> 16);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c);
        p[3] = c == key ? 0 : 255;
    }
    return rgba.data();
}

// Whether flea `flea` (1..1000) sits on the left dog.
int kl_on_left(std::int32_t flea) {
    return Modell.Floh[static_cast<std::size_t>(flea - 1)] ? 1 : 0;
}

// A run of `jumps` jumps from `seed` as CSV, the columns of --simulate;
// `fleas` must lie in 2..1000.
const char* kl_run_csv(std::int32_t fleas, std::uint32_t jumps, std::uint32_t seed) {
    static std::string csv;
    csv.clear();
    WriteRunCsv(
        [](std::string_view chunk) {
            csv += chunk;
            return true;
        },
        fleas, jumps, seed);
    return csv.c_str();
}

} // extern "C"
