/*
 * Plays one game between two engines and reports its result, moves and search times. startEngine
 * takes each engine through its handshake; playGame then loops: it asks xq::Game for the status,
 * sends the side to move the whole move list, and plays the reply. Moves are kept in the notation
 * with ranks 0..9, and toEngine and fromEngine convert for an engine that counts from 1.
 */
#include "MatchGame.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"

namespace xqmatch {
namespace {

// Our move text uses ranks 0..9; some engines use 1..10.
std::string toEngine(const std::string& move, bool ranksFromOne) {
    if (!ranksFromOne) {
        return move;
    }
    std::string out;
    out += move[0];
    // Goes through a number because rank 9 turns into two characters: "h9g7" becomes "h10g8".
    out += std::to_string(move[1] - '0' + 1);
    out += move[2];
    out += std::to_string(move[3] - '0' + 1);
    return out;
}

std::string fromEngine(const std::string& move, bool ranksFromOne) {
    if (!ranksFromOne) {
        return move;
    }
    // file letter, rank 1..10, file letter, rank 1..10
    std::size_t i = 1;
    std::string r1, r2;
    // Collects digits in a loop, since a rank may have two: "h10g8" gives "10" and "8", hence
    // "h9g7". Text without both ranks gives an empty string, which playGame counts as an illegal
    // move.
    while (i < move.size() && std::isdigit(static_cast<unsigned char>(move[i]))) {
        r1 += move[i++];
    }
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

std::unique_ptr<UciClient> startEngine(const EngineSpec& spec) {
    auto client = std::make_unique<UciClient>(spec.command);
    if (!client->ok()) {
        return nullptr;
    }
    client->send("uci");
    if (client->waitFor("uciok").empty()) {
        return nullptr;
    }
    // Sent between uciok and isready, so readyok confirms that the engine has taken them in.
    for (const auto& [name, value] : spec.options) {
        client->send("setoption name " + name + " value " + value);
    }
    client->send("isready");
    if (client->waitFor("readyok").empty()) {
        return nullptr;
    }
    client->send("ucinewgame");
    return client;
}

}  // namespace

GameRecord playGame(const EngineSpec& red, const EngineSpec& black,
                    const std::vector<std::string>& opening, int maxPlies) {
    GameRecord record;
    auto redEngine = startEngine(red);
    auto blackEngine = startEngine(black);
    // Here and on an illegal opening move the outcome is left as GameRecord sets it, and the
    // reason tells what happened.
    if (!redEngine || !blackEngine) {
        record.reason = "engine did not start";
        return record;
    }
    xq::Game game;
    for (const auto& m : opening) {
        if (!game.play(xq::textToMove(m))) {
            record.reason = "illegal opening move " + m;
            return record;
        }
        // Recorded so that the engines receive the opening as part of the move list.
        record.moves.push_back(m);
    }
    while (true) {
        const xq::GameStatus status = game.status();
        const bool redToMove = game.position().sideToMove() == xq::Red;
        switch (status) {
            case xq::GameStatus::Checkmated:
            case xq::GameStatus::NoLegalMove:
                // The side to move is the one that is mated or stuck, and having no legal move
                // loses as well.
                record.outcome = redToMove ? Outcome::BlackWins : Outcome::RedWins;
                record.reason =
                    status == xq::GameStatus::Checkmated ? "checkmate" : "no legal move";
                return record;
            case xq::GameStatus::RedLosesPerpetual:
                record.outcome = Outcome::BlackWins;
                record.reason = "red perpetual check or chase";
                return record;
            case xq::GameStatus::BlackLosesPerpetual:
                record.outcome = Outcome::RedWins;
                record.reason = "black perpetual check or chase";
                return record;
            case xq::GameStatus::RepetitionDraw:
            case xq::GameStatus::MoveLimitDraw:
            case xq::GameStatus::MaterialDraw:
                record.outcome = Outcome::Draw;
                record.reason = status == xq::GameStatus::RepetitionDraw ? "repetition"
                                : status == xq::GameStatus::MoveLimitDraw
                                    ? "120 plies without capture"
                                    : "bare material";
                return record;
            case xq::GameStatus::Ongoing:
                break;
        }
        // Tested after the rules, so a game decided on its last allowed ply keeps its real result.
        if (game.plies() >= maxPlies) {
            record.outcome = Outcome::Draw;
            record.reason = "move limit of the match";
            return record;
        }
        const EngineSpec& spec = redToMove ? red : black;
        UciClient& engine = redToMove ? *redEngine : *blackEngine;
        std::string position = "position startpos";
        if (!record.moves.empty()) {
            position += " moves";
            for (const auto& m : record.moves) {
                position += " " + toEngine(m, spec.ranksFromOne);
            }
        }
        engine.send(position);
        // Timing starts after the position is sent, so it covers the go command and the wait for
        // its answer.
        const auto started = std::chrono::steady_clock::now();
        engine.send(spec.go);
        const std::string line = engine.waitFor("bestmove");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Index 0 is red and 1 is black. The search is counted before its move is judged, so one
        // that ends in an illegal move is included.
        const int side = redToMove ? 0 : 1;
        record.maxSeconds[side] = std::max(record.maxSeconds[side], seconds);
        record.totalSeconds[side] += seconds;
        ++record.searches[side];
        // From "bestmove h2e2 ponder h9g7" the second word is taken. An empty line leaves text
        // empty, so an engine without an answer loses as if it had moved illegally.
        std::istringstream is(line);
        std::string word, text;
        is >> word >> text;
        const std::string move = fromEngine(text, spec.ranksFromOne);
        if (move.empty() || !game.play(xq::textToMove(move))) {
            record.outcome = redToMove ? Outcome::BlackWins : Outcome::RedWins;
            record.reason = spec.name + " played an illegal move '" + text + "'";
            return record;
        }
        record.moves.push_back(move);
    }
}

}  // namespace xqmatch
