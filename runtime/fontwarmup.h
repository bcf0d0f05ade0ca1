#pragma once

#include <thread>

namespace tarivo {

// Reads the system's font configuration on a worker thread while the toolkit
// starts, so that the first text the main window lays out finds it ready
// instead of parsing the configuration files then. The worker runs at a lower
// priority than the main thread, taking only the time the start leaves. Make
// it first thing in main(); it waits for the worker when it goes out of scope.
//
// Only where the toolkit's fonts come from fontconfig (Linux); elsewhere it
// does nothing. fontconfig may be set up from any thread, and a set-up that
// another thread finished first is dropped, never used half-made.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_worker;
};

} // namespace tarivo
