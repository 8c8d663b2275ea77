// StopSignals: SIGTERM and SIGINT as a request to end the program the way
// its own quit does. Install blocks both signals in the calling thread, so
// every thread started after it inherits the mask and none is interrupted,
// and opens a signalfd on them. The frame loop polls Received() once a
// frame and ends as at quit (the store closed, 128 + the signal as the exit
// status). No handler and no global flag: the signals wait in the
// descriptor until read.
//
// Install it first thing in main, before any thread exists. Destroying it
// restores the mask it found. Main thread only.
#pragma once

#include <signal.h>

#include <memory>

namespace qipan::platform {

class StopSignals {
public:
    // None (with the reason logged) when the signals cannot be redirected;
    // the program then keeps the default action of both signals.
    static std::unique_ptr<StopSignals> Install();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The number of the first stop signal received so far, 0 when none.
    // Never blocks.
    int Received();

private:
    struct Key {};

public:
    StopSignals(Key, int descriptor, const sigset_t& previousMask)
        : descriptor_(descriptor), previousMask_(previousMask) {}

private:
    int descriptor_ = -1;
    int received_ = 0;
    sigset_t previousMask_;
};

}  // namespace qipan::platform
