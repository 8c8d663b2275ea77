// EnginePreload: the Gomoku engine made on a worker job while the start
// screen shows. Making it builds the engine's line-shape tables (about 10 ms
// of processor time), which otherwise fell into the first frame of the
// Gomoku menu, whose rule switch is the first call into the engine. The
// library is loaded and its engine made through the registry's Prepare, so
// a call into the library that comes while the job runs waits for it
// instead of overlapping it, and one before the job starts makes the engine
// itself as it always did. The Chinese chess engine takes about a
// millisecond to make and is left to its first call.
#pragma once

namespace qipan {

namespace platform {
class NativeLibraries;
}  // namespace platform

class EnginePreload {
public:
    // Queues the job on the worker pool, for the process's libraries (main
    // thread, at start-up, once the engines' seed is set).
    static void Start();
    // What the job runs: loads the Gomoku library of `libraries` and makes its
    // engine. False when the library was loaded already or cannot be loaded.
    static bool MakeGomokuEngine(platform::NativeLibraries& libraries);
};

}  // namespace qipan
