// How many frames the page ran and how long the game took in them, for the page's tests and figures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace launch {

struct WebFrameClock {
    uint64_t frames = 0;
    double firstMs = 0; // start of the first frame counted
    double lastMs = 0;  // end of the last one
    double busyMs = 0;  // inside the game's frames
    double longestMs = 0;

    void count(double startMs, double endMs) {
        if (frames++ == 0) firstMs = startMs;
        lastMs = endMs;
        busyMs += endMs - startMs;
        longestMs = std::max(longestMs, endMs - startMs);
    }

    std::string json() const {
        char text[160];
        std::snprintf(text, sizeof text, R"("frames":%llu,"spanMs":%.1f,"busyMs":%.1f,"longestMs":%.1f)",
                      static_cast<unsigned long long>(frames), lastMs - firstMs, busyMs, longestMs);
        return text;
    }
};

// The page's one clock.
inline WebFrameClock& webFrameClock() {
    static WebFrameClock clock;
    return clock;
}

} // namespace launch
