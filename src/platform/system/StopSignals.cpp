/*
 * Turns SIGTERM and SIGINT into a number the program can poll. One signal set serves both the
 * thread mask and the signalfd, because a signal that is not blocked would take its default action
 * instead of waiting to be read. The mask found at install is kept in the object, and the
 * destructor puts it back.
 */
#include "platform/system/StopSignals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/Logger.h"

namespace qipan::platform {

namespace {

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

std::unique_ptr<StopSignals> StopSignals::Install() {
    const sigset_t set = StopSet();
    sigset_t previous;
    if (const int error = pthread_sigmask(SIG_BLOCK, &set, &previous); error != 0) {
        Log::Error(std::string("Stop signals not watched: ") + std::strerror(error));
        return nullptr;
    }
    const int descriptor = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (descriptor < 0) {
        Log::Error(std::string("Stop signals not watched: ") + std::strerror(errno));
        // With no descriptor to read them from, blocked signals would go unnoticed, so the old
        // mask returns.
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return nullptr;
    }
    return std::make_unique<StopSignals>(Key{}, descriptor, previous);
}

StopSignals::~StopSignals() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

int StopSignals::Received() {
    // The first signal sticks: later calls return it without reading again.
    if (received_ != 0 || descriptor_ < 0) {
        return received_;
    }
    signalfd_siginfo info{};
    const ssize_t n = read(descriptor_, &info, sizeof info);
    // With nothing pending the non-blocking read returns -1, so only a full record counts.
    if (n == static_cast<ssize_t>(sizeof info)) {
        received_ = static_cast<int>(info.ssi_signo);
        Log::Info(std::string("Stopping on signal ") + strsignal(received_));
    }
    return received_;
}

}  // namespace qipan::platform
