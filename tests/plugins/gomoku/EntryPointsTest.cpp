// The shared libraries as the game binds them: loaded by name at run time,
// entries looked up by their exact names.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Owns one dlopen handle for as long as the object lives. A failed load leaves handle_ null
// instead of throwing, so check Loaded() before calling Entry(): glibc reads a null handle as
// RTLD_DEFAULT and would search the whole process.
class Library {
public:
    explicit Library(const std::string& name) {
        const char* dir = std::getenv("QIPAN_BUILD_DIR");
        const std::string path = std::string(dir ? dir : "build") + "/lib/lib" + name + ".so";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~Library() {
        if (handle_) {
            dlclose(handle_);
        }
    }
    // A copy would close the same handle a second time.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    // Fn is a function type, not a pointer, so IntIntFn yields int (*)(int) and void yields a bare
    // address. Nothing checks the cast: the alias has to match the entry's real signature.
    template <typename Fn>
    Fn* Entry(const char* name) const {
        return reinterpret_cast<Fn*>(dlsym(handle_, name));
    }

private:
    void* handle_ = nullptr;
};

using VoidFn = void();
using IntFn = int();
using IntIntFn = int(int);
using VoidIntFn = void(int);
using VoidIntIntFn = void(int, int);
using LogFn = const char*();

// Packs a point into one int, with y in the low five bits and x above them. Encode(7, 7) is 11 *
// 32 + 11 = 363; 363 >> 5 and 363 & 31 both give 11, less 4 is 7. The smallest code on the board
// is Encode(0, 0) = 132, so -1 can't be a point.
int Encode(int x, int y) {
    return (x + 4) * 32 + (y + 4);
}

class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        // The member initialisers opened both libraries before this runs. A fatal failure in SetUp
        // makes googletest skip the test body, so no test calls through an unset pointer.
        ASSERT_TRUE(gomoku_.Loaded()) << dlerror();
        ASSERT_TRUE(dll_.Loaded()) << dlerror();
        init_ = gomoku_.Entry<VoidFn>("Init");
        start_ = gomoku_.Entry<VoidIntFn>("Start");
        setLevel_ = gomoku_.Entry<VoidIntFn>("SetLevel");
        turn_ = gomoku_.Entry<VoidIntIntFn>("Turn");
        undo_ = gomoku_.Entry<VoidFn>("TurnUndo");
        getBest_ = gomoku_.Entry<IntIntFn>("GetBest");
        setForbiden_ = gomoku_.Entry<VoidIntFn>("SetForbiden");
        forbidenCount_ = gomoku_.Entry<IntFn>("GetForbidenCount");
        forbidenPos_ = gomoku_.Entry<IntIntFn>("GetForbidenPos");
        roadStep_ = dll_.Entry<IntFn>("GetRoadStep");
        levelBest_ = dll_.Entry<IntIntFn>("GetLevelBest");
        for (void* entry :
             {reinterpret_cast<void*>(init_), reinterpret_cast<void*>(start_),
              reinterpret_cast<void*>(setLevel_), reinterpret_cast<void*>(turn_),
              reinterpret_cast<void*>(undo_), reinterpret_cast<void*>(getBest_),
              reinterpret_cast<void*>(setForbiden_), reinterpret_cast<void*>(forbidenCount_),
              reinterpret_cast<void*>(forbidenPos_), reinterpret_cast<void*>(roadStep_),
              reinterpret_cast<void*>(levelBest_)}) {
            ASSERT_NE(entry, nullptr);
        }
        // The game's start sequence.
        setForbiden_(0);
        init_();
        start_(15);
        gomoku_.Entry<VoidIntFn>("SetPlayerChess")(1);
        setLevel_(1);
        gomoku_.Entry<VoidIntFn>("IsLevel")(0);
    }

    Library gomoku_{"Gomoku"};
    Library dll_{"gomokudll"};
    VoidFn* init_ = nullptr;
    VoidIntFn* start_ = nullptr;
    VoidIntFn* setLevel_ = nullptr;
    VoidIntIntFn* turn_ = nullptr;
    VoidFn* undo_ = nullptr;
    IntIntFn* getBest_ = nullptr;
    VoidIntFn* setForbiden_ = nullptr;
    IntFn* forbidenCount_ = nullptr;
    IntIntFn* forbidenPos_ = nullptr;
    IntFn* roadStep_ = nullptr;
    IntIntFn* levelBest_ = nullptr;
};

// Names are looked up as void, since only their presence counts. The last one is the mangled name
// of qipan::gomoku::Board::Reset(): after a rename there, change the string too, or the lookup
// fails for the wrong reason.
TEST_F(EntryPoints, EveryEntryResolvesByName) {
    for (const char* name :
         {"Init", "Start", "SetLevel", "ReStart", "Turn", "TurnUndo", "ReverseChessType", "GetBest",
          "ThinkMaxTime", "GetLog", "GetVcfNode", "GetVctNode", "GetRootCand", "GetSearched",
          "SetForbiden", "GetForbidenCount", "GetForbidenPos", "IsLevel", "SetPlayerChess"}) {
        EXPECT_NE(gomoku_.Entry<void>(name), nullptr) << name;
    }
    EXPECT_NE(dll_.Entry<void>("GetRoadStep"), nullptr);
    EXPECT_NE(dll_.Entry<void>("GetLevelBest"), nullptr);
    // Engine internals stay hidden.
    EXPECT_EQ(gomoku_.Entry<void>("_ZN5qipan6gomoku5Board5ResetEv"), nullptr);
}

TEST_F(EntryPoints, PlaysAGameOpening) {
    EXPECT_EQ(getBest_(1), Encode(7, 7));
    turn_(7, 7);
    const int reply = getBest_(1);
    const int x = (reply >> 5) - 4;
    const int y = (reply & 31) - 4;
    EXPECT_TRUE(x >= 0 && x < 15 && y >= 0 && y < 15);
    EXPECT_FALSE(x == 7 && y == 7);
    const char* log = gomoku_.Entry<LogFn>("GetLog")();
    ASSERT_NE(log, nullptr);
    EXPECT_GT(std::strlen(log), 0u);
    EXPECT_GT(gomoku_.Entry<IntFn>("GetSearched")(), 0);
    EXPECT_GT(gomoku_.Entry<IntFn>("GetRootCand")(), 0);
    EXPECT_GE(gomoku_.Entry<IntFn>("GetVcfNode")(), 0);
    EXPECT_GE(gomoku_.Entry<IntFn>("GetVctNode")(), 0);
}

TEST_F(EntryPoints, ForbiddenPointsThroughTheEntries) {
    setForbiden_(1);
    init_();
    start_(15);
    // Stones alternate from Black, so Black gets (5, 7), (6, 7), (7, 5) and (7, 6), two open twos
    // that cross at (7, 7), while White's stones sit apart on x = 0. Eight stones leave Black to
    // move, with (7, 7) as a double three.
    for (const auto& [x, y] :
         {std::pair{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}, {0, 6}}) {
        turn_(x, y);
    }
    ASSERT_EQ(forbidenCount_(), 1);
    EXPECT_EQ(forbidenPos_(0), Encode(7, 7));
    EXPECT_EQ(forbidenPos_(1), -1);
    const int best = getBest_(1);
    EXPECT_NE(best, Encode(7, 7));
    setForbiden_(0);
    EXPECT_EQ(forbidenCount_(), 0);
}

TEST_F(EntryPoints, SolverServedOnTheSameEngine) {
    // Black's (10, 8) makes a four from (10, 5) to (10, 8), closed by White at (10, 4), and an
    // open three along y = 8, which wins by force. The stones go in through gomoku_ and the answer
    // comes out of dll_, so both libraries have to share one engine.
    for (const auto& [x, y] : {std::pair{10, 5},
                               {10, 4},
                               {10, 6},
                               {0, 0},
                               {10, 7},
                               {14, 14},
                               {8, 8},
                               {0, 14},
                               {9, 8},
                               {14, 0}}) {
        turn_(x, y);
    }
    const int steps = roadStep_();
    ASSERT_GT(steps, 0);
    EXPECT_EQ(levelBest_(0), Encode(10, 8));
    EXPECT_EQ(levelBest_(steps), -1);
    EXPECT_EQ(levelBest_(-5), -1);
}

TEST_F(EntryPoints, OutOfRangeArgumentsAreHarmless) {
    turn_(7, 7);
    turn_(7, 7);   // occupied
    turn_(-1, 0);  // off the board
    turn_(0, 15);
    turn_(2147483647, -2147483647 - 1);
    setLevel_(0);
    setLevel_(100);
    start_(-3);
    setForbiden_(7);
    gomoku_.Entry<VoidIntFn>("IsLevel")(-1);
    gomoku_.Entry<VoidIntFn>("SetPlayerChess")(99);
    gomoku_.Entry<VoidIntFn>("ThinkMaxTime")(-100);
    EXPECT_EQ(getBest_(2), -1);
    EXPECT_EQ(getBest_(-1), -1);
    EXPECT_EQ(forbidenPos_(-1), -1);
    EXPECT_EQ(forbidenPos_(1 << 30), -1);
    EXPECT_EQ(forbidenCount_(), 0);
    EXPECT_EQ(gomoku_.Entry<IntIntFn>("ReverseChessType")(1), 2);
    EXPECT_EQ(gomoku_.Entry<IntIntFn>("ReverseChessType")(2), 1);
    EXPECT_EQ(gomoku_.Entry<IntIntFn>("ReverseChessType")(42), -1);
    // Only the first stone stands, and White is to move: undo twice leaves an
    // empty board, the second undo does nothing.
    undo_();
    undo_();
    undo_();
    // The centre is the engine's answer to an empty board in PlaysAGameOpening too, so getting it
    // here shows that (7, 7) is free again.
    EXPECT_EQ(getBest_(1), Encode(7, 7));
}

// QIPAN_ENGINE_SEED set for the life of one test.
class SeedVariable {
public:
    // The variable belongs to the process, so the loaded libraries see it too. The last argument
    // replaces a value already set; the destructor removes the variable and doesn't put an earlier
    // value back.
    explicit SeedVariable(const char* value) { ::setenv("QIPAN_ENGINE_SEED", value, 1); }
    ~SeedVariable() { ::unsetenv("QIPAN_ENGINE_SEED"); }
    SeedVariable(const SeedVariable&) = delete;
    SeedVariable& operator=(const SeedVariable&) = delete;
};

class SeededGames : public EntryPoints {
protected:
    // A new game at level 1 (random spread and casual moves), the engine
    // playing both sides for `moves` moves; the moves, encoded.
    std::vector<int> ComputerGame(int moves) {
        // SetUp has already started a game before a test sets the seed, so the sequence runs again
        // here to begin one under that seed.
        init_();
        start_(15);
        setLevel_(1);
        std::vector<int> played;
        for (int i = 0; i < moves; ++i) {
            // A -1 is recorded like a move, so the result holds one entry per turn even if the
            // engine finds nothing. Callers that care have to check the values, not just the size.
            const int move = getBest_(1);
            played.push_back(move);
            turn_((move >> 5) - 4, (move & 31) - 4);
        }
        return played;
    }
};

TEST_F(SeededGames, TheSameSeedPlaysTheSameGameAgain) {
    const SeedVariable seed("20261223");
    const std::vector<int> first = ComputerGame(14);
    const std::vector<int> second = ComputerGame(14);
    EXPECT_EQ(first, second);
    // ReStart also starts the choices again from the seed.
    gomoku_.Entry<VoidFn>("ReStart")();
    std::vector<int> restarted;
    // Written out instead of calling ComputerGame, whose Init and Start would hide whether ReStart
    // alone resets the choices.
    for (int i = 0; i < 14; ++i) {
        const int move = getBest_(1);
        restarted.push_back(move);
        turn_((move >> 5) - 4, (move & 31) - 4);
    }
    EXPECT_EQ(restarted, first);
}

TEST_F(SeededGames, OtherSeedsPlayOtherGames) {
    std::set<std::vector<int>> games;
    for (const char* value : {"1", "2", "3", "4", "5"}) {
        const SeedVariable seed(value);
        games.insert(ComputerGame(14));
    }
    // Two seeds may happen to give the same game, so two different games out of five are enough.
    EXPECT_GT(games.size(), 1u);
}

TEST_F(SeededGames, ABadSeedIsIgnoredWithAMessage) {
    // Trailing letters, a minus sign, a number too big for 64 bits and a leading space. strtoull
    // on its own would take the sign and the space, so those two catch a parser that relies on it
    // alone.
    for (const char* value : {"12a", "-3", "99999999999999999999999", " 7"}) {
        const SeedVariable seed(value);
        ::testing::internal::CaptureStderr();
        const std::vector<int> game = ComputerGame(4);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("QIPAN_ENGINE_SEED"), std::string::npos) << value;
        EXPECT_NE(err.find(value), std::string::npos) << value;
        EXPECT_EQ(game.size(), 4u);
        for (int move : game) {
            EXPECT_GE(move, 0) << value;
        }
    }
}

}  // namespace
