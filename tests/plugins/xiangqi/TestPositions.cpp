/*
 * Turns positions and moves around to the other player's view and replays move lists for the
 * tests. A FEN and a move mirrored together still fit each other, so a test can compare both
 * colours. The mirroring is pure text work and checks no rules; legality is tested only when moves
 * are played.
 */
#include "TestPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace xqtest {

std::string MirrorFen(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side;
    in >> placement >> side;
    std::vector<std::string> rows;
    std::string row;
    for (char c : placement) {
        if (c == '/') {
            rows.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
    rows.push_back(row);
    std::reverse(rows.begin(), rows.end());
    std::string out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string r = rows[i];
        // Reversing the rows and then each row's characters is the half turn; "C8" becomes "8C"
        // here and "8c" after the case swap.
        std::reverse(r.begin(), r.end());
        for (char& c : r) {
            if (std::isupper(static_cast<unsigned char>(c))) {
                c = static_cast<char>(std::tolower(c));
            } else if (std::islower(static_cast<unsigned char>(c))) {
                c = static_cast<char>(std::toupper(c));
            }
        }
        out += (i ? "/" : "") + r;
    }
    out += side == "b" ? " w" : " b";
    return out + " - - 0 1";
}

std::string MirrorMove(const std::string& move) {
    std::string m = move;
    for (std::size_t i = 0; i < m.size(); i += 2) {
        // Files run a to i and ranks 0 to 9, so "h2" becomes "b7".
        m[i] = static_cast<char>('i' - (m[i] - 'a'));
        m[i + 1] = static_cast<char>('9' - (m[i + 1] - '0'));
    }
    return m;
}

void PlayAll(qipan::xiangqi::Game& game, const std::vector<std::string>& moves) {
    for (const std::string& text : moves) {
        // A failed ASSERT returns from this helper only; the calling test runs on unless it checks
        // for the failure itself.
        ASSERT_TRUE(game.Play(qipan::xiangqi::TextToMove(text)))
            << "illegal move " << text << " in " << game.GetPosition().Fen();
    }
}

}  // namespace xqtest
