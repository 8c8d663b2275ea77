#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/notation/XqMoves.h"
#include "game/notation/XqNotation.h"
#include "game/notation/XqPosition.h"

namespace qipan::notation {
namespace {

struct KnownMove {
    const char* iccs;
    const char* chinese;
};

XqMove Iccs(const char* text) {
    const std::optional<XqMove> move = ParseIccs(text);
    EXPECT_TRUE(move.has_value()) << text;
    return move.value_or(XqMove{});
}

// A game from the opening position (the central cannon against the two
// horses), every move legal and named as the books name it.
TEST(XqNotation, OpeningGameReadsAsTheBooksWriteIt) {
    const std::vector<KnownMove> game = {
        {"h2e2", "炮二平五"}, {"h9g7", "马８进７"}, {"h0g2", "马二进三"}, {"i9h9", "车９平８"},
        {"i0h0", "车一平二"}, {"g6g5", "卒７进１"}, {"h0h6", "车二进六"}, {"b9c7", "马２进３"},
        {"c3c4", "兵七进一"}, {"h7i7", "炮８平９"}, {"h6g6", "车二平三"}, {"i7i8", "炮９退１"},
        {"b0c2", "马八进七"}, {"d9e8", "士４进５"}, {"c2d4", "马七进六"}, {"i8g8", "炮９平７"},
        {"g6f6", "车三平四"}, {"a9b9", "车１平２"}, {"b2c2", "炮八平七"}, {"h9h1", "车８进８"},
        {"f0e1", "仕四进五"}, {"g9e7", "象７进５"}, {"c0a2", "相七进九"}, {"b7b3", "炮２进４"},
        {"e0f0", "帅五平四"}, {"e9d9", "将５平４"}, {"f6f4", "车四退二"}, {"c7a8", "马３退１"},
        {"g3g4", "兵三进一"}, {"g5g4", "卒７进１"}, {"d4f5", "马六进四"}, {"c6c5", "卒３进１"},
    };
    XqPosition position = XqPosition::Start();
    for (const KnownMove& known : game) {
        const XqMove move = Iccs(known.iccs);
        ASSERT_TRUE(IsLegal(position, move)) << known.iccs << " in " << position.Fen();
        EXPECT_EQ(ChineseText(position, move), known.chinese) << known.iccs;
        EXPECT_EQ(IccsText(move), known.iccs);
        position.Play(move);
    }
}

struct TwinCase {
    const char* fen;
    const char* iccs;
    const char* chinese;
};

// Twins on one file: front and back chariots, horses, cannons; three and
// more pawns; pawns doubled on two files at once; advisors and elephants,
// which keep their file number.
TEST(XqNotation, TwinsOnOneFileAreToldApart) {
    const std::vector<TwinCase> cases = {
        // Red cannons on the e file.
        {"5k3/9/9/9/9/9/4C4/9/4C4/3K5 w - - 0 1", "e3e6", "前炮进三"},
        {"5k3/9/9/9/9/9/4C4/9/4C4/3K5 w - - 0 1", "e1d1", "后炮平六"},
        // Black chariots on the d file: Black's front is towards Red.
        {"3r1k3/9/9/9/3r5/9/9/9/9/4K4 b - - 0 1", "d5d2", "前车进３"},
        {"3r1k3/9/9/9/3r5/9/9/9/9/4K4 b - - 0 1", "d9d8", "后车进１"},
        // Red horses on the g file.
        {"3k5/9/9/9/9/6N2/9/6N2/9/4K4 w - - 0 1", "g4f6", "前马进四"},
        {"3k5/9/9/9/9/6N2/9/6N2/9/4K4 w - - 0 1", "g2e1", "后马退五"},
        // Black horses on the b file.
        {"4k4/9/1n7/9/1n7/9/9/9/9/3K5 b - - 0 1", "b5c3", "前马进３"},
        {"4k4/9/1n7/9/1n7/9/9/9/9/3K5 b - - 0 1", "b7a9", "后马退１"},
        // Three red pawns on the c file.
        {"3k5/9/2P6/2P6/2P6/9/9/9/9/4K4 w - - 0 1", "c7c8", "前兵进一"},
        {"3k5/9/2P6/2P6/2P6/9/9/9/9/4K4 w - - 0 1", "c6b6", "中兵平八"},
        {"3k5/9/2P6/2P6/2P6/9/9/9/9/4K4 w - - 0 1", "c5d5", "后兵平六"},
        // Three black pawns on the e file.
        {"3k5/9/9/9/9/4p4/4p4/4p4/9/5K3 b - - 0 1", "e2e1", "前卒进１"},
        {"3k5/9/9/9/9/4p4/4p4/4p4/9/5K3 b - - 0 1", "e3d3", "中卒平４"},
        {"3k5/9/9/9/9/4p4/4p4/4p4/9/5K3 b - - 0 1", "e4f4", "后卒平６"},
        // Four red pawns on the a file: counted from the front.
        {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w - - 0 1", "a8b8", "一兵平八"},
        {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w - - 0 1", "a7b7", "二兵平八"},
        {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w - - 0 1", "a6b6", "三兵平八"},
        {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w - - 0 1", "a5b5", "四兵平八"},
        // Red pawns doubled on the c and g files: the file replaces the name.
        {"3k5/9/9/2P3P2/2P3P2/9/9/9/9/4K4 w - - 0 1", "c6c7", "前七进一"},
        {"3k5/9/9/2P3P2/2P3P2/9/9/9/9/4K4 w - - 0 1", "g5f5", "后三平四"},
        // Black pawns doubled on the a and i files.
        {"4k4/9/9/9/9/p7p/p7p/9/9/3K5 b - - 0 1", "a3a2", "前１进１"},
        {"4k4/9/9/9/9/p7p/p7p/9/9/3K5 b - - 0 1", "i4h4", "后９平８"},
        // Advisors and elephants on one file keep their file number.
        {"5k3/9/9/9/9/9/9/3A5/9/3AK4 w - - 0 1", "d0e1", "仕六进五"},
        {"5k3/9/9/9/9/9/9/3A5/9/3AK4 w - - 0 1", "d2e1", "仕六退五"},
        {"3k5/9/9/9/9/2B6/9/9/9/2B1K4 w - - 0 1", "c0a2", "相七进九"},
        {"3k5/9/9/9/9/2B6/9/9/9/2B1K4 w - - 0 1", "c4e2", "相七退五"},
        {"2b1k4/9/2b6/9/9/9/9/9/9/3K5 b - - 0 1", "c9e7", "象３进５"},
        {"2b1k4/9/2b6/9/9/9/9/9/9/3K5 b - - 0 1", "c7a5", "象３进１"},
        // Kings: forward, back, sideways.
        {"4k4/9/9/9/9/9/9/9/3K5/9 w - - 0 1", "d1d0", "帅六退一"},
        {"4k4/9/9/9/9/9/9/9/9/3K5 w - - 0 1", "d0d1", "帅六进一"},
        {"9/4k4/9/9/9/9/9/9/9/3K5 b - - 0 1", "e8e7", "将５进１"},
        {"9/4k4/9/9/9/9/9/9/9/3K5 b - - 0 1", "e8e9", "将５退１"},
    };
    for (const TwinCase& known : cases) {
        std::string error;
        const std::optional<XqPosition> position = XqPosition::FromFen(known.fen, &error);
        ASSERT_TRUE(position.has_value()) << known.fen << ": " << error;
        const XqMove move = Iccs(known.iccs);
        EXPECT_TRUE(IsLegal(*position, move)) << known.iccs << " in " << known.fen;
        EXPECT_EQ(ChineseText(*position, move), known.chinese) << known.iccs << " in " << known.fen;
    }
}

TEST(XqNotation, IccsTextsOffTheBoardAreRefused) {
    for (const char* text : {"", "h2e", "h2e2x", "j2e2", "h2e:", "22e2", "h-e2"}) {
        EXPECT_FALSE(ParseIccs(text).has_value()) << text;
    }
    EXPECT_EQ(ParseIccs("H2E2"), ParseIccs("h2e2"));
    EXPECT_EQ(ChineseText(XqPosition::Start(), Iccs("e5e6")), "");
}

TEST(XqPosition, FenReadsBackAndBadFensAreRefused) {
    EXPECT_EQ(XqPosition::Start().Fen(), XqPosition::kStartFen);
    XqPosition position = XqPosition::Start();
    position.Play(Iccs("h2e2"));
    position.Play(Iccs("h9g7"));
    EXPECT_EQ(position.Fen(),
              "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w - - 0 2");
    EXPECT_EQ(XqPosition::FromFen(position.Fen()), position);
    for (const char* bad :
         {"", "rnbakabnr/9/1c5c1 w",
          "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNRR w",
          "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR x",
          "rnbakabnr/9/1c5c1/p1p1x1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
          "rnbaqabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
          "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 0"}) {
        std::string error;
        EXPECT_FALSE(XqPosition::FromFen(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(XqPosition, APieceOnAPointItCanNeverReachIsFound) {
    struct Case {
        const char* fen;
        bool stands;
    };
    const std::vector<Case> cases = {
        {"9/9/4k4/9/9/9/9/9/9/3K5 w", true},     // kings in their palaces
        {"4k4/9/9/9/9/9/9/2K6/9/9 w", false},    // a king left its palace
        {"4k4/9/9/9/9/9/9/9/4A4/3K5 w", true},   // the advisor on the centre
        {"4k4/9/9/9/9/9/9/9/9/3KA4 w", false},   // an advisor off its points
        {"4k4/9/9/9/9/9/9/4B4/9/3K5 w", true},   // the elephant's centre point
        {"4k4/9/9/9/9/9/9/9/9/3KB4 w", false},   // an elephant off its points
        {"4k4/9/9/9/2B6/9/9/9/9/3K5 w", false},  // an elephant across the river
        {"4k4/9/9/1p7/9/9/9/9/9/3K5 w", false},  // a pawn between the start files
        {"4k4/9/9/9/9/1p7/9/9/9/3K5 w", true},   // a pawn across the river
        {"4k4/9/9/9/9/9/9/9/p8/3K5 w", true},    // a pawn at the far edge
        {"4k4/9/9/9/9/9/9/9/P8/3K5 w", false},   // a pawn behind its start
        {"4k4/N8/9/9/9/9/9/9/9/3K5 w", true},    // horses stand anywhere
    };
    for (const Case& c : cases) {
        const std::optional<XqPosition> position = XqPosition::FromFen(c.fen);
        ASSERT_TRUE(position) << c.fen;
        const std::optional<GameFileError> fault = UnreachablePiece(*position);
        EXPECT_EQ(!fault.has_value(), c.stands) << c.fen << ": " << (fault ? fault->what : "");
    }
}

TEST(XqMoves, TheOpeningPositionHasItsPublishedMoveCounts) {
    EXPECT_EQ(LegalMoves(XqPosition::Start()).size(), 44U);
    // Two plies deep: the published count of the opening position.
    std::size_t replies = 0;
    for (const XqMove& move : LegalMoves(XqPosition::Start())) {
        XqPosition after = XqPosition::Start();
        after.Play(move);
        replies += LegalMoves(after).size();
    }
    EXPECT_EQ(replies, 1920U);
    // Facing kings: the red king may not step onto the black king's file
    // when it is open.
    const XqPosition facing = *XqPosition::FromFen("4k4/9/9/9/9/9/9/9/9/3K5 w - - 0 1");
    EXPECT_FALSE(IsLegal(facing, Iccs("d0e0")));
    EXPECT_TRUE(IsLegal(facing, Iccs("d0d1")));
}

}  // namespace
}  // namespace qipan::notation
