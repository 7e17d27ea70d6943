#include "Zufall.h"

#include <chrono>

void Zufall::SeedFromClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now); // system_clock counts UTC
    seed = static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}
