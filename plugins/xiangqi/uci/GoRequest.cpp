/*
 * Turns the arguments of a go command into a GoRequest, reading word by word from one stream.
 * Words that take a value fetch it through a shared helper, which moves the same stream forward.
 * Bad input never ends the parse: it adds a complaint and reading goes on. When a word is
 * repeated, the last accepted value wins.
 */
#include "uci/GoRequest.h"

#include <climits>
#include <sstream>

#include "uci/UciNumber.h"

namespace qipan::xiangqi {

namespace {

// The deepest iteration the search makes.
constexpr int kDeepest = 64;

// Must list every word the loop in ParseGo handles; one left out would be swallowed as the bad
// value of the word before it.
bool IsGoWord(const std::string& text) {
    for (const char* word : {"perft", "depth", "nodes", "movetime", "infinite", "wtime", "btime",
                             "winc", "binc", "movestogo", "ponder", "searchmoves", "mate"}) {
        if (text == word) {
            return true;
        }
    }
    return false;
}

}  // namespace

GoRequest ParseGo(const std::string& args) {
    GoRequest go;
    std::istringstream is(args);
    std::string word;
    // Reads the next word as a number of [min, max]; false (with a complaint)
    // when it is missing or not one.
    const auto number = [&](long long min, long long max, long long& value, bool saturate = true) {
        std::string text;
        // Taken before the read, so that a word which turns out not to be the value can be put
        // back.
        const std::streampos at = is.tellg();
        if (!(is >> text)) {
            text.clear();
        }
        const NumberFault fault = ParseWholeNumber(text, min, max, value, saturate);
        if (fault == NumberFault::None) {
            return true;
        }
        // For "depth infinite", depth is reported as missing its value and infinite still takes
        // effect. Text that is no go word, as in "depth abc", stays consumed.
        if (IsGoWord(text)) {
            // The next word is not this one's value: read it again as a word.
            is.clear();
            is.seekg(at);
            text.clear();
        }
        if (text.empty()) {
            go.complaints.push_back(
                "go " + word + " " +
                NumberComplaint(NumberFault::Missing, "", min, saturate ? LLONG_MAX : max) +
                "; ignored");
            return false;
        }
        // With saturate set, the complaint gives LLONG_MAX as the upper end instead of max; perft
        // passes false, so its complaint names 8.
        go.complaints.push_back("go " + word + " " +
                                NumberComplaint(fault, text, min, saturate ? LLONG_MAX : max) +
                                "; ignored");
        return false;
    };
    while (is >> word) {
        long long v = 0;
        if (word == "perft") {
            if (number(1, 8, v, false)) {
                go.perftDepth = static_cast<int>(v);
            } else {
                // Unlike the other words, a failed perft changes its field, so the caller can tell
                // it from a request without perft.
                go.perftDepth = -1;
            }
        } else if (word == "depth") {
            if (number(1, kDeepest, v)) {
                go.depth = static_cast<int>(v);
            }
        } else if (word == "nodes") {
            if (number(1, LLONG_MAX, v)) {
                go.nodes = static_cast<std::uint64_t>(v);
            }
        } else if (word == "movetime") {
            if (number(1, INT_MAX, v)) {
                go.movetimeMs = static_cast<int>(v);
            }
        } else if (word == "infinite") {
            go.infinite = true;
        } else if (word == "wtime" || word == "btime") {
            // A clock already overrun reads as no time left.
            if (number(LLONG_MIN / 2, INT_MAX, v)) {
                (word == "wtime" ? go.wtime : go.btime) = v < 0 ? 0 : static_cast<int>(v);
                // Set by either clock once its number is accepted, even when that is 0, which
                // separates an empty clock from none given.
                go.clockGiven = true;
            }
        } else if (word == "winc" || word == "binc") {
            if (number(0, INT_MAX, v)) {
                (word == "winc" ? go.winc : go.binc) = static_cast<int>(v);
            }
        } else if (word == "movestogo") {
            if (number(1, INT_MAX, v)) {
                go.movestogo = static_cast<int>(v);
            }
        } else if (word == "ponder" || word == "searchmoves" || word == "mate") {
            // Only the word itself is skipped. In "mate 3" the 3 comes round as the next word and
            // draws a second complaint as unknown.
            go.complaints.push_back("go " + word + " is not supported; ignored");
        } else {
            go.complaints.push_back("go: unknown word '" + word + "'; ignored");
        }
    }
    return go;
}

}  // namespace qipan::xiangqi
