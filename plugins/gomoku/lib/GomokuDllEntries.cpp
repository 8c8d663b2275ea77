// C entry points of libgomokudll.so: the puzzle solver, served on the engine
// that libGomoku.so holds (this library links to it).
#define QIPAN_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" int QipanGomokuRoadStep();
extern "C" int QipanGomokuLevelBest(int step);

QIPAN_EXPORT int GetRoadStep() {
    return QipanGomokuRoadStep();
}
QIPAN_EXPORT int GetLevelBest(int step) {
    return QipanGomokuLevelBest(step);
}
