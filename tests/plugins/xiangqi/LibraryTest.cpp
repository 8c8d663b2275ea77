// Loads the two engine libraries by name, as the game does, and drives the
// engine through its C entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Opens both libraries afresh for each test and closes them afterwards. Tests reach the engine
// only through entry(), which looks a name up in one handle. The two file names differ only in
// letter case, so they need a file system that tells the cases apart.
class LibraryTest : public ::testing::Test {
protected:
    // QIPAN_BUILD_DIR names the directory that holds lib/. Without it the path is relative to the
    // working directory of the test run.
    static std::string libPath(const char* name) {
        const char* dir = std::getenv("QIPAN_BUILD_DIR");
        return std::string(dir ? dir : ".") + "/lib/" + name;
    }

    // A failed ASSERT here makes gtest skip the test body but still run TearDown, which is why
    // TearDown checks each handle for null. RTLD_NOW resolves symbols at load time, so an
    // undefined function fails here and not at its first call. RTLD_LOCAL keeps the symbols of one
    // library from serving the other.
    void SetUp() override {
        engine = dlopen(libPath("libXqEngine.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(engine, nullptr) << dlerror();
        bishop = dlopen(libPath("libxqengine.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(bishop, nullptr) << dlerror();
    }
    void TearDown() override {
        if (bishop) {
            dlclose(bishop);
        }
        if (engine) {
            dlclose(engine);
        }
    }

    // The caller states the signature as Fn, and nothing checks it against the library, so it has
    // to match the exported C function exactly. A missing name only records a failure and returns
    // null, so a caller must not go on to call the result.
    template <typename Fn>
    Fn entry(void* lib, const char* name) {
        void* sym = dlsym(lib, name);
        EXPECT_NE(sym, nullptr) << "missing entry " << name;
        return reinterpret_cast<Fn>(sym);
    }

    void* engine = nullptr;
    void* bishop = nullptr;
};

// Looks the names up without calling them, so a renamed or dropped export is reported by name, and
// the loop goes on to report the rest.
TEST_F(LibraryTest, EveryEntryIsExported) {
    const char* names[] = {"Init",
                           "Start",
                           "SetLevel",
                           "ReStart",
                           "Turn",
                           "TurnUndo",
                           "ReverseChessType",
                           "GetBest",
                           "ThinkMaxTime",
                           "GetLog",
                           "GetVcfNode",
                           "GetVctNode",
                           "GetRootCand",
                           "GetSearched",
                           "SetForbiden",
                           "GetForbidenCount",
                           "GetForbidenPos",
                           "IsLevel",
                           "SetPlayerChess",
                           "GetRoadStep",
                           "GetLevelBest",
                           "GetMessageType",
                           "ClickChess",
                           "GetSquares",
                           "GetSelected",
                           "CanMove",
                           "GetLastPoint",
                           "GetLastPointByIndex",
                           "TurnByComputer",
                           "SetLoadLevelState",
                           "LoadLevel",
                           "GetPossiblyMove",
                           "GetPossiblyMoveByindex",
                           "GetFenLength",
                           "GetFenByIndex"};
    for (const char* name : names) {
        EXPECT_NE(dlsym(engine, name), nullptr) << name;
    }
    EXPECT_NE(dlsym(bishop, "CheckBishopPoint"), nullptr);
    // Internal C++ symbols stay hidden.
    EXPECT_EQ(dlsym(engine, "_ZN5qipan7xiangqi8Position8SetStartEv"), nullptr);
}

TEST_F(LibraryTest, PlaysAGameThroughTheEntries) {
    auto init = entry<void (*)()>(engine, "Init");
    auto start = entry<void (*)(int)>(engine, "Start");
    auto setLevel = entry<void (*)(int)>(engine, "SetLevel");
    auto click = entry<void (*)(int, int)>(engine, "ClickChess");
    auto canMove = entry<int (*)()>(engine, "CanMove");
    auto squares = entry<int (*)(int)>(engine, "GetSquares");
    auto selected = entry<int (*)()>(engine, "GetSelected");
    auto possible = entry<int (*)()>(engine, "GetPossiblyMove");
    auto message = entry<int (*)()>(engine, "GetMessageType");
    auto byComputer = entry<void (*)()>(engine, "TurnByComputer");
    auto lastPoint = entry<void (*)()>(engine, "GetLastPoint");
    auto lastByIndex = entry<int (*)(int)>(engine, "GetLastPointByIndex");
    auto undo = entry<void (*)()>(engine, "TurnUndo");
    auto fenLength = entry<int (*)()>(engine, "GetFenLength");
    auto fenAt = entry<int (*)(int)>(engine, "GetFenByIndex");
    auto getBest = entry<int (*)(int)>(engine, "GetBest");
    auto checkBishop = entry<int (*)()>(bishop, "CheckBishopPoint");
    // The lookups above record failures without stopping, so this stops the test before a null
    // pointer is called.
    ASSERT_FALSE(::testing::Test::HasFailure());

    init();
    setLevel(1);
    start(0);
    // Squares are numbered on a grid 16 wide with the board shifted by 3 both ways: file 4, row 9
    // is 7 + 12 * 16 = 199. Rows count from the top, so this is the middle of red's back row.
    EXPECT_EQ(squares(4 + 3 + (9 + 3) * 16), 8);
    // The first click selects the cannon on file 7, row 7, square 10 + 10 * 16 = 170, which has 12
    // moves from the start position. The second click, on file 4 of the same row, plays it there.
    click(7, 7);
    EXPECT_EQ(selected(), 7 + 3 + (7 + 3) * 16);
    EXPECT_EQ(possible(), 12);
    click(4, 7);
    EXPECT_EQ(canMove(), 1);
    EXPECT_EQ(message(), 0);
    byComputer();
    EXPECT_EQ(canMove(), 1);
    // GetLastPoint comes before the reads by index. Index 0 is then the square the computer's
    // piece left, now empty, and index 1 the square it reached.
    lastPoint();
    const int from = lastByIndex(0);
    EXPECT_NE(from, 0);
    EXPECT_EQ(squares(from), 0);
    EXPECT_GE(squares(lastByIndex(1)), 16);  // a black piece arrived
    // Takes back one ply, the computer's, so a black piece (16 or more) stands on its old square
    // again and black is to move.
    undo();
    EXPECT_EQ(squares(from) >= 16, true);
    const int best = getBest(0);
    EXPECT_NE(best, 0);
    // The FEN crosses the C interface one character at a time. After the undo only red's cannon
    // move remains, so the tail reads black to move, one ply without a capture, move number 1.
    std::string fen;
    for (int i = 0; i < fenLength(); ++i) {
        fen += static_cast<char>(fenAt(i));
    }
    EXPECT_EQ(fen.substr(fen.find(' ')), " b - - 1 1");
    EXPECT_EQ(checkBishop(), 1);
    // Out-of-range input is harmless.
    EXPECT_EQ(squares(-7), 0);
    EXPECT_EQ(lastByIndex(9), 0);
    click(100, -100);
}

// None of these calls follows an Init or Start, so the answers must hold without a game. The
// queries give 0 or an empty string, and the setters at the end are only required to return.
TEST_F(LibraryTest, GomokuOnlyEntriesAnswerHarmlessly) {
    EXPECT_EQ(entry<int (*)()>(engine, "GetForbidenCount")(), 0);
    EXPECT_EQ(entry<int (*)(int)>(engine, "GetForbidenPos")(3), 0);
    EXPECT_EQ(entry<int (*)()>(engine, "GetRoadStep")(), 0);
    EXPECT_EQ(entry<int (*)(int)>(engine, "GetLevelBest")(1), 0);
    EXPECT_STREQ(entry<const char* (*)()>(engine, "GetLog")(), "");
    entry<void (*)(int, int)>(engine, "Turn")(7, 7);
    entry<void (*)(int)>(engine, "SetForbiden")(1);
    entry<void (*)(int)>(engine, "IsLevel")(1);
    entry<void (*)(int)>(engine, "SetPlayerChess")(2);
}

// QIPAN_ENGINE_SEED set for the life of one test.
class SeedVariable {
public:
    // The last argument, 1, makes setenv replace a value that is already in the environment.
    explicit SeedVariable(const char* value) { ::setenv("QIPAN_ENGINE_SEED", value, 1); }
    ~SeedVariable() { ::unsetenv("QIPAN_ENGINE_SEED"); }
    // Copying is forbidden because the destructor of a copy would unset the variable while the
    // first object still needs it.
    SeedVariable(const SeedVariable&) = delete;
    SeedVariable& operator=(const SeedVariable&) = delete;
};

// Helpers for comparing whole games by their FENs. The seed comes from the environment, so a test
// creates its SeedVariable before NewGame and keeps it alive while the games run.
class SeededGames : public LibraryTest {
protected:
    // The position (FEN) after each of `plies` computer moves at level 1,
    // whose root noise makes the choices random.
    std::vector<std::string> Play(int plies) {
        // Goes on from the game as it stands and resets nothing, which lets a test call it
        // straight after ReStart. The computer plays both sides in turn.
        auto fenLength = entry<int (*)()>(engine, "GetFenLength");
        auto fenAt = entry<int (*)(int)>(engine, "GetFenByIndex");
        auto computer = entry<void (*)()>(engine, "TurnByComputer");
        std::vector<std::string> positions;
        for (int i = 0; i < plies; ++i) {
            computer();
            std::string fen;
            for (int k = 0; k < fenLength(); ++k) {
                fen += static_cast<char>(fenAt(k));
            }
            positions.push_back(fen);
        }
        return positions;
    }
    std::vector<std::string> NewGame(int plies) {
        // Level and start follow Init in the same order for each game, so that two games can
        // differ only through the seed.
        entry<void (*)()>(engine, "Init")();
        entry<void (*)(int)>(engine, "SetLevel")(1);
        entry<void (*)(int)>(engine, "Start")(0);
        return Play(plies);
    }
};

TEST_F(SeededGames, TheSameSeedPlaysTheSameGameAgain) {
    const SeedVariable seed("20261223");
    const std::vector<std::string> first = NewGame(12);
    ASSERT_EQ(first.size(), 12u);
    // Guards the comparisons below: an engine that made no moves would return twelve equal
    // positions, and those would match again every time.
    EXPECT_NE(first.front(), first.back());
    // Passes only if a new game begins its random numbers again from the seed. If it went on with
    // the numbers left by the first game, the moves could differ.
    EXPECT_EQ(NewGame(12), first);
    // ReStart has to rewind the random numbers as well, and keep the level, for the same twelve
    // positions to come back.
    entry<void (*)()>(engine, "ReStart")();
    EXPECT_EQ(Play(12), first);
}

// Two seeds may happen to lead to the same game, so five are tried and just two different games
// are required.
TEST_F(SeededGames, OtherSeedsPlayOtherGames) {
    std::set<std::vector<std::string>> games;
    for (const char* value : {"1", "2", "3", "4", "5"}) {
        const SeedVariable seed(value);
        games.insert(NewGame(12));
    }
    EXPECT_GT(games.size(), 1u);
}

// The values fail in different ways: trailing letters, a minus sign, a number beyond 64 bits and a
// hexadecimal prefix. The message must name both the variable and the value.
TEST_F(SeededGames, ABadSeedIsIgnoredWithAMessage) {
    for (const char* value : {"12a", "-3", "99999999999999999999999", "0x10"}) {
        const SeedVariable seed(value);
        ::testing::internal::CaptureStderr();
        // The game is played while stderr is captured, so the message has to appear somewhere
        // between Init and the second move. Two positions coming back show that play went on.
        const std::vector<std::string> game = NewGame(2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("QIPAN_ENGINE_SEED"), std::string::npos) << value;
        EXPECT_NE(err.find(value), std::string::npos) << value;
        EXPECT_EQ(game.size(), 2u);
    }
}

}  // namespace
