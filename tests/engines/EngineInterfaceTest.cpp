/*
 * Drives the wrappers of the Gomoku and Chinese chess engines against the built native libraries,
 * from making a wrapper to playing a move. A wrapper reaches its engine through an EngineBinding,
 * which finds entries by name in a NativeLibraries object. Tests that count lookups or need a
 * broken library make their own NativeLibraries with a chosen folder; the others take the binding
 * from the test support. Binding failures are checked twice, as the exception thrown and as the
 * line logged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engines/AIInterface.h"
#include "engines/ChineseChessInterface.h"
#include "engines/EnginePreload.h"
#include "engines/GomokuInterface.h"
#include "support/EngineLibraries.h"
#include "support/LogRecorder.h"

namespace qipan {
namespace {

using ChineseChessAIEngine::ChineseChessInterface;
using CommonAIEngine::AIInterface;
using GomokuAIEngine::GomokuInterface;
using platform::LogType;

// Packs a point the way the Gomoku engine reports it, with a margin of 4 on both axes and 32
// values to a column: (9, 7) is 13 * 32 + 11 = 427. Going back, 427 >> 5 is 13 and 427 & 31 is 11,
// less 4 each.
constexpr std::int32_t Encode(int x, int y) {
    return (x + 4) * 32 + (y + 4);
}

// Returns the message of a binding failure, or "no error" so that a missing failure shows up
// readably in the comparison. Exceptions of other types pass through and fail the test.
std::string BindingErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const platform::NativeBindingError& e) {
        return e.what();
    }
    return "no error";
}

// A folder of its own per test, removed afterwards.
class TempFolder {
public:
    // The process id keeps test processes running side by side apart; clearing the path first
    // removes what an earlier process with the same id may have left.
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("qipan-engines-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // remove_all deletes a symbolic link and not its target, so the engine libraries linked into
    // these folders survive.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Each wrapper is made through the common interface, so dynamic_cast is what tells which game it
// serves. GameType::Null gives no wrapper, with or without a binding passed in.
TEST(CreatePlugin, MakesTheWrapperOfEachGameAndNoneOtherwise) {
    const EngineBinding binding = test::BuildEngineBinding();
    EXPECT_EQ(AIInterface::CreatePlugin(GameType::Null, binding), nullptr);
    const auto gomoku = AIInterface::CreatePlugin(GameType::Gomoku, binding);
    const auto chess = AIInterface::CreatePlugin(GameType::CnChess, binding);
    EXPECT_NE(dynamic_cast<GomokuInterface*>(gomoku.get()), nullptr);
    EXPECT_NE(dynamic_cast<ChineseChessInterface*>(chess.get()), nullptr);
    EXPECT_FALSE(gomoku->isForbiden);
    EXPECT_EQ(AIInterface::CreatePlugin(GameType::Null), nullptr);
}

// The base class needs no engine: its actions can be called freely and its queries answer -1,
// which cannot be mistaken for a point, since Encode gives at least 4 * 32 + 4 = 132 on the board.
TEST(AIInterfaceBase, AnswersHarmlessDefaults) {
    AIInterface base;
    base.PluginInit();
    base.PluginTurn(1, 2);
    EXPECT_EQ(base.PluginGetBest(1), -1);
    EXPECT_EQ(base.PluginGetForbidenCount(), -1);
    EXPECT_EQ(base.PluginGetForbidenPos(0), -1);
    EXPECT_EQ(base.PluginReverseChessType(ChessType::Black), -1);
    EXPECT_EQ(base.PluginGetRoadStep(), -1);
    EXPECT_EQ(base.PluginGetLevelBest(0), -1);
}

TEST(GomokuInterface, SetForbidenLogsAndSwitchesTheRuleInTheEngine) {
    GomokuInterface gomoku(test::BuildEngineBinding());
    // Black to move with (9, 7) making two open threes at once.
    const auto setUp = [&](bool rule) {
        gomoku.PluginSetForbiden(rule);
        gomoku.PluginInit();
        gomoku.PluginStart(15);
        gomoku.PluginSetPlayerChess(ChessType::Black);
        gomoku.PluginIsLevel(false);
        // Black has the odd entries, (7, 7), (8, 7), (9, 8) and (9, 9); White's replies sit in the
        // corners, out of the way. A stone on (9, 7) then completes 7-8-9 along y = 7 and 7-8-9
        // along x = 9.
        const int moves[][2] = {{7, 7}, {0, 0}, {8, 7}, {0, 14}, {9, 8}, {14, 0}, {9, 9}, {14, 14}};
        for (const auto& m : moves) {
            gomoku.PluginTurn(m[0], m[1]);
        }
    };
    test::LogRecorder log;
    setUp(true);
    EXPECT_TRUE(log.Has(LogType::Message, "是否是禁手：True"));
    bool found = false;
    for (int i = 0; i < gomoku.PluginGetForbidenCount(); ++i) {
        // The engine may list several forbidden points in any order, so the loop looks for this
        // one, 427, instead of expecting a position in the list.
        found = found || gomoku.PluginGetForbidenPos(i) == Encode(9, 7);
    }
    EXPECT_TRUE(found);

    // The same wrapper replays the same stones, so the rule is the one thing that differs and the
    // list must now be empty.
    setUp(false);
    EXPECT_TRUE(log.Has(LogType::Message, "是否是禁手：False"));
    EXPECT_EQ(gomoku.PluginGetForbidenCount(), 0);
}

TEST(GomokuInterface, SetLevelLogsTheLevel) {
    GomokuInterface gomoku(test::BuildEngineBinding());
    test::LogRecorder log;
    gomoku.PluginSetLevel(3);
    EXPECT_TRUE(log.Has(LogType::Message, "设置AI等级：3"));
}

TEST(GomokuInterface, TheComputersMoveIsAnEmptyPointOnTheBoard) {
    GomokuInterface gomoku(test::BuildEngineBinding());
    gomoku.PluginSetForbiden(false);
    gomoku.PluginInit();
    gomoku.PluginStart(15);
    gomoku.PluginSetPlayerChess(ChessType::White);
    gomoku.PluginSetLevel(1);
    gomoku.PluginIsLevel(false);
    gomoku.PluginTurn(7, 7);
    const std::int32_t v = gomoku.PluginGetBest(1);
    // Undoes Encode. An answer of -1 fails the range check below as well: -1 >> 5 is -1, which
    // makes x -5.
    const int x = (v >> 5) - 4;
    const int y = (v & 31) - 4;
    EXPECT_TRUE(x >= 0 && x < 15 && y >= 0 && y < 15) << v;
    EXPECT_FALSE(x == 7 && y == 7);
}

TEST(GomokuInterface, EachEntryIsLookedUpOnce) {
    platform::NativeLibraries libraries({std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib"});
    GomokuInterface gomoku{EngineBinding(libraries)};
    gomoku.PluginInit();
    // The count after the first PluginInit is the baseline, so the test does not depend on how
    // many entries that call looks up. Repeats must add none, and PluginStart adds exactly its
    // own.
    const int after = libraries.Get("Gomoku").LookupCount();
    gomoku.PluginInit();
    gomoku.PluginInit();
    EXPECT_EQ(libraries.Get("Gomoku").LookupCount(), after);
    gomoku.PluginStart(15);
    EXPECT_EQ(libraries.Get("Gomoku").LookupCount(), after + 1);
}

TEST(GomokuInterface, SolverEntriesComeFromGomokudll) {
    platform::NativeLibraries libraries({std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib"});
    GomokuInterface gomoku{EngineBinding(libraries)};
    gomoku.PluginInit();
    gomoku.PluginStart(15);
    EXPECT_GE(gomoku.PluginGetRoadStep(), 0);
    // A count of 1 means that PluginGetRoadStep looked up its entry here, and that PluginInit and
    // PluginStart took nothing from this library.
    EXPECT_EQ(libraries.Get("gomokudll").LookupCount(), 1);
}

TEST(EngineBinding, AMissingEntryFailsWithItsNameAndAnErrorLine) {
    // A "Gomoku" library that is really the bishop library: no Init in it.
    TempFolder folder("missing-entry");
    // The link lets the library load under the expected name, so the failure comes from looking up
    // the entry and not from loading the file.
    std::filesystem::create_symlink(
        std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib" / "libxqengine.so",
        folder.Path() / "libGomoku.so");
    platform::NativeLibraries libraries({folder.Path()});
    GomokuInterface gomoku{EngineBinding(libraries)};
    test::LogRecorder log;
    EXPECT_EQ(BindingErrorOf([&] { gomoku.PluginInit(); }),
              "Unable to find method for p/invoke: 'Init'");
    EXPECT_TRUE(log.Has(LogType::Error, "Unable to find method for p/invoke: 'Init'"));
}

TEST(EngineBinding, ALibraryThatCannotBeLoadedFailsNamingIt) {
    TempFolder folder("broken-library");
    // The file exists under the right name but is plain text, so it is found and then refused by
    // the loader.
    std::ofstream(folder.Path() / "libXqEngine.so") << "not a library";
    platform::NativeLibraries libraries({folder.Path()});
    ChineseChessInterface chess{EngineBinding(libraries)};
    test::LogRecorder log;
    const std::string error = BindingErrorOf([&] { chess.PluginInit(); });
    EXPECT_NE(error.find("Unable to load native library 'XqEngine'"), std::string::npos) << error;
    // Exactly one line: the failure must not be logged again on its way up to the caller.
    EXPECT_EQ(log.CountContaining(LogType::Error, "'XqEngine'"), 1U);
}

TEST(EnginePreload, MakesTheGomokuEngineOnceAndTheGamePlaysOnIt) {
    platform::NativeLibraries libraries({std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib"});
    EXPECT_TRUE(EnginePreload::MakeGomokuEngine(libraries));
    EXPECT_EQ(libraries.Get("Gomoku").LookupCount(), 1);
    // The result tells whether there was work to do, not whether an engine is available: false
    // here is the good case.
    EXPECT_FALSE(EnginePreload::MakeGomokuEngine(libraries));  // loaded: nothing left to do
    // Built on the same NativeLibraries, so the wrapper plays on the library that was preloaded.
    GomokuInterface gomoku{EngineBinding(libraries)};
    gomoku.PluginSetForbiden(false);
    gomoku.PluginInit();
    gomoku.PluginStart(15);
    gomoku.PluginSetPlayerChess(ChessType::White);
    gomoku.PluginSetLevel(1);
    gomoku.PluginTurn(7, 7);
    const std::int32_t v = gomoku.PluginGetBest(1);
    // Not below 0 rules out the -1 answer, and the value must differ from 11 * 32 + 11 = 363, the
    // point already taken by the stone on (7, 7).
    EXPECT_TRUE(v >= 0 && v != Encode(7, 7)) << v;
    EXPECT_EQ(gomoku.PluginGetForbidenCount(), 0);
}

TEST(EnginePreload, ALibraryWithoutTheEntryLeavesTheErrorToTheGamesCall) {
    TempFolder folder("preload-missing-entry");
    std::filesystem::create_symlink(
        std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib" / "libxqengine.so",
        folder.Path() / "libGomoku.so");
    platform::NativeLibraries libraries({folder.Path()});
    test::LogRecorder log;
    // Still true although the entry is missing, and without an error line. The preload stays
    // silent so that the failure is reported once, by the first call the game makes.
    EXPECT_TRUE(EnginePreload::MakeGomokuEngine(libraries));
    EXPECT_EQ(log.CountContaining(LogType::Error, "p/invoke"), 0U);
    GomokuInterface gomoku{EngineBinding(libraries)};
    EXPECT_EQ(BindingErrorOf([&] { gomoku.PluginGetForbidenCount(); }),
              "Unable to find method for p/invoke: 'GetForbidenCount'");
    EXPECT_EQ(log.CountContaining(LogType::Error, "p/invoke"), 1U);
}

TEST(ChineseChessInterface, StartsAGameAndPlaysATapMove) {
    ChineseChessInterface chess(test::BuildEngineBinding());
    chess.PluginInit();
    chess.PluginSetLevel(1);
    chess.PluginStart(0);
    // The red king stands on point (4, 9), square 4 + 9 * 16 + 51.
    EXPECT_EQ(chess.PluginGetSquares(4 + 9 * 16 + 51), 8);
    EXPECT_EQ(chess.PluginGetMessageType(), 0);
    // Red cannon (1, 7) to (4, 7): select, then play.
    chess.PluginClickChess(1, 7);
    EXPECT_EQ(chess.PliginCanMove(), 0);
    EXPECT_EQ(chess.PluginGetSelected(), 1 + 7 * 16 + 51);
    EXPECT_GT(chess.PluginGetPossivlyMove(), 0);
    chess.PluginClickChess(4, 7);
    EXPECT_EQ(chess.PliginCanMove(), 1);
    // Called before the two indexed reads, where index 0 is the square the piece left, 164, and
    // index 1 the one it reached, 4 + 112 + 51 = 167.
    chess.PluginGetLastPoint();
    EXPECT_EQ(chess.PluginGetLastPointByIndex(0), 1 + 7 * 16 + 51);
    EXPECT_EQ(chess.PluginGetLastPointByIndex(1), 4 + 7 * 16 + 51);
    EXPECT_GT(chess.PluginGetFenLength(), 0);
    EXPECT_NO_THROW(chess.PluginCheckBishopPoint());
}

}  // namespace
}  // namespace qipan
