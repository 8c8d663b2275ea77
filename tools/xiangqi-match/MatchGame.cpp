/*
 * Referees one game between two UCI engines. The local Game object decides legality and the end of
 * play, while the engines are only asked for moves. Each turn checks the game status and the ply
 * limit, sends the position, times the search, plays the answer and passes the score to the
 * adjudicator. The record keeps moves in the local notation with ranks 0 to 9, and they are
 * converted on the way to and from an engine that counts ranks from one.
 */
#include "MatchGame.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"

namespace qipan::xiangqi::match {
namespace {

// Our move text uses ranks 0..9; some engines use 1..10.
std::string ToEngine(const std::string& move, bool ranksFromOne) {
    if (!ranksFromOne) {
        return move;
    }
    // Rank 9 becomes 10, so the result can be longer than the four characters read here: "a9a8"
    // turns into "a10a9".
    std::string out;
    out += move[0];
    out += std::to_string(move[1] - '0' + 1);
    out += move[2];
    out += std::to_string(move[3] - '0' + 1);
    return out;
}

// The reverse of ToEngine. Ranks may have one or two digits, so they are read as runs of digits,
// not at fixed places: "a10a9" gives "a9a8". Text of the wrong shape gives an empty string, which
// PlayGame treats as an illegal move.
std::string FromEngine(const std::string& move, bool ranksFromOne) {
    if (!ranksFromOne) {
        return move;
    }
    // file letter, rank 1..10, file letter, rank 1..10
    std::size_t i = 1;
    std::string r1, r2;
    while (i < move.size() && std::isdigit(static_cast<unsigned char>(move[i]))) {
        r1 += move[i++];
    }
    // Empty text also ends here, before move[0] is read below.
    if (i >= move.size()) {
        return "";
    }
    const char f2 = move[i++];
    while (i < move.size() && std::isdigit(static_cast<unsigned char>(move[i]))) {
        r2 += move[i++];
    }
    if (r1.empty() || r2.empty()) {
        return "";
    }
    std::string out;
    out += move[0];
    out += static_cast<char>('0' + std::stoi(r1) - 1);
    out += f2;
    out += static_cast<char>('0' + std::stoi(r2) - 1);
    return out;
}

// Runs the UCI handshake and returns null if any step fails; an empty answer from WaitFor counts
// as failure. The order matters: options go out after "uciok" and before "isready", so "readyok"
// confirms that the engine has dealt with them.
std::unique_ptr<UciClient> StartEngine(const EngineSpec& spec) {
    auto client = std::make_unique<UciClient>(spec.command);
    if (!client->Ok()) {
        return nullptr;
    }
    client->Send("uci");
    if (client->WaitFor("uciok").empty()) {
        return nullptr;
    }
    for (const auto& [name, value] : spec.options) {
        client->Send("setoption name " + name + " value " + value);
    }
    client->Send("isready");
    if (client->WaitFor("readyok").empty()) {
        return nullptr;
    }
    client->Send("ucinewgame");
    return client;
}

}  // namespace

GameRecord PlayGame(const EngineSpec& red, const EngineSpec& black,
                    const std::vector<std::string>& opening, int maxPlies,
                    const AdjudicationRules& adjudication) {
    GameRecord record;
    Adjudicator adjudicator(adjudication);
    auto redEngine = StartEngine(red);
    auto blackEngine = StartEngine(black);
    // The record goes back with only a reason, its outcome as default-constructed. An engine that
    // did start is released with its pointer.
    if (!redEngine || !blackEngine) {
        record.reason = "engine did not start";
        return record;
    }
    qipan::xiangqi::Game game;
    for (const auto& m : opening) {
        // Opening moves go through the same rules as engine moves, so they are part of the game's
        // history, and they enter the record so that the engines receive them too.
        if (!game.Play(qipan::xiangqi::TextToMove(m))) {
            record.reason = "illegal opening move " + m;
            return record;
        }
        record.moves.push_back(m);
    }
    while (true) {
        const qipan::xiangqi::GameStatus status = game.Status();
        const bool redToMove = game.GetPosition().SideToMove() == qipan::xiangqi::Red;
        switch (status) {
            case qipan::xiangqi::GameStatus::Checkmated:
            case qipan::xiangqi::GameStatus::NoLegalMove:
                // The side to move is the one that is mated or has no move, and in xiangqi both
                // lose.
                record.outcome = redToMove ? Outcome::BlackWins : Outcome::RedWins;
                record.reason = status == qipan::xiangqi::GameStatus::Checkmated ? "checkmate"
                                                                                 : "no legal move";
                return record;
            case qipan::xiangqi::GameStatus::RedLosesPerpetual:
                record.outcome = Outcome::BlackWins;
                record.reason = "red perpetual check or chase";
                return record;
            case qipan::xiangqi::GameStatus::BlackLosesPerpetual:
                record.outcome = Outcome::RedWins;
                record.reason = "black perpetual check or chase";
                return record;
            case qipan::xiangqi::GameStatus::RepetitionDraw:
            case qipan::xiangqi::GameStatus::MoveLimitDraw:
            case qipan::xiangqi::GameStatus::MaterialDraw:
                record.outcome = Outcome::Draw;
                record.reason = status == qipan::xiangqi::GameStatus::RepetitionDraw ? "repetition"
                                : status == qipan::xiangqi::GameStatus::MoveLimitDraw
                                    ? "120 plies without capture"
                                    : "bare material";
                return record;
            // This break leaves only the switch; the turn goes on below.
            case qipan::xiangqi::GameStatus::Ongoing:
                break;
        }
        // Tested after the status, so a mate delivered on the last permitted ply still counts as a
        // win.
        if (game.Plies() >= maxPlies) {
            record.outcome = Outcome::Draw;
            record.reason = "move limit of the match";
            return record;
        }
        const EngineSpec& spec = redToMove ? red : black;
        UciClient& engine = redToMove ? *redEngine : *blackEngine;
        // The full move list is sent every time, not just the last move, so the engine can see
        // repetitions.
        std::string position = "position startpos";
        if (!record.moves.empty()) {
            position += " moves";
            for (const auto& m : record.moves) {
                position += " " + ToEngine(m, spec.ranksFromOne);
            }
        }
        engine.Send(position);
        // The clock starts after the position is sent, so it covers the time from the go command
        // to the bestmove line.
        const auto started = std::chrono::steady_clock::now();
        engine.Send(spec.go);
        bool scored = false;
        int score = 0;
        // Each exact score overwrites the one before, so the last one reported before bestmove
        // counts. Bounds are skipped and leave the earlier value in place.
        const std::string line = engine.WaitFor("bestmove", [&](const std::string& info) {
            int s = 0;
            if (ParseInfoScore(info, s)) {
                scored = true;
                score = s;
            }
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const int side = redToMove ? 0 : 1;
        record.maxSeconds[side] = std::max(record.maxSeconds[side], seconds);
        record.totalSeconds[side] += seconds;
        ++record.searches[side];
        // The move is the second word, and a ponder move after it is ignored. If no line came,
        // `text` stays empty and the mover loses by the check below.
        std::istringstream is(line);
        std::string word, text;
        is >> word >> text;
        const std::string move = FromEngine(text, spec.ranksFromOne);
        if (move.empty() || !game.Play(qipan::xiangqi::TextToMove(move))) {
            record.outcome = redToMove ? Outcome::BlackWins : Outcome::RedWins;
            record.reason = spec.name + " played an illegal move '" + text + "'";
            return record;
        }
        record.moves.push_back(move);
        // The ply count includes the opening. The score is from the mover's view, so black's +50
        // is passed as -50; without a score, `scored` is false and the streaks start over.
        const AdjudicationVerdict verdict = adjudicator.Note(static_cast<int>(record.moves.size()),
                                                             scored, redToMove ? score : -score);
        if (verdict == AdjudicationVerdict::Draw) {
            record.outcome = Outcome::Draw;
            record.reason = "adjudicated draw, both engines' scores level";
            return record;
        }
        if (verdict != AdjudicationVerdict::None) {
            const bool redWins = verdict == AdjudicationVerdict::RedWins;
            record.outcome = redWins ? Outcome::RedWins : Outcome::BlackWins;
            record.reason =
                std::string("adjudicated, both engines' scores for ") + (redWins ? "red" : "black");
            return record;
        }
    }
}

}  // namespace qipan::xiangqi::match
