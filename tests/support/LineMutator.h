// Hostile variants of protocol lines for the front-end fuzzers: characters
// changed, dropped or doubled, words swapped, numbers replaced by extremes,
// lines cut short or blown up, and plain noise. Seeded: the same generator
// state gives the same lines.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace qipan::test {

// Turns one protocol line into a hostile variant by drawing one of nine mutations, some of which
// work on characters and some on whitespace-separated words. The random choices go through Pick,
// which draws from the caller's generator, so a run repeats only if the same calls are made in the
// same order. The result may be empty or equal to the input, so callers can't rely on a
// difference. The generator is held by reference and must outlive the mutator.
class LineMutator {
public:
    explicit LineMutator(std::mt19937_64& rng) : rng_(rng) {}

    std::string Mutate(const std::string& line) {
        switch (Pick(9)) {
            case 0:
                return ChangeCharacters(line);
            case 1:
                return SwapWords(line);
            case 2:
                return ReplaceNumbers(line);
            case 3:
                // The length runs from 0 to the full size, so the cut can leave nothing or the
                // whole line.
                return line.substr(0, Pick(line.size() + 1));
            case 4:
                return line + " " + line;
            case 5:
                return Noise(1 + Pick(40));
            case 6:
                return line + " " + Extreme();
            case 7:
                return DropWord(line);
            default:
                return Blow(line);
        }
    }

    std::size_t Pick(std::size_t n) {
        // Without the zero case, n - 1 would wrap round to the largest std::size_t and the index
        // could be anything.
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

private:
    std::string Extreme() {
        static const char* values[] = {
            "-1",  "0",    "-0",  "2147483648", "4294967296", "99999999999999999999999",
            "1e3", "0x10", "3.5", "nan",        "+7",         "-2147483649",
            "",    "  ",   ",",   "1,",         ",1",         "1,,1"};
        // The count comes from the array, so new values join the draw by themselves. Entries sit
        // just past the 32-bit limits, such as 2147483648 and -2147483649, or are empty, blank or
        // broken by commas.
        return values[Pick(sizeof(values) / sizeof(values[0]))];
    }

    std::string Noise(std::size_t length) {
        std::string out;
        for (std::size_t i = 0; i < length; ++i) {
            // Printable text mostly, with tabs, carriage returns and bytes
            // above 127; never a newline (that would make two lines).
            const std::size_t kind = Pick(10);
            if (kind == 0) {
                out += static_cast<char>(1 + Pick(31));
            } else if (kind == 1) {
                out += static_cast<char>(128 + Pick(128));
            } else {
                out += static_cast<char>(32 + Pick(95));
            }
        }
        // The control range 1 to 31 includes 10, the newline, so it is turned into a space here.
        for (char& c : out) {
            if (c == '\n') {
                c = ' ';
            }
        }
        return out;
    }

    std::string ChangeCharacters(std::string line) {
        const std::size_t edits = 1 + Pick(3);
        for (std::size_t e = 0; e < edits; ++e) {
            // The position may equal the size: an insertion then appends, while erasing and
            // replacing do nothing. This also keeps an empty line valid.
            const std::size_t at = Pick(line.size() + 1);
            switch (Pick(3)) {
                case 0:
                    line.insert(at, Noise(1));
                    break;
                case 1:
                    if (at < line.size()) {
                        line.erase(at, 1);
                    }
                    break;
                default:
                    if (at < line.size()) {
                        line[at] = Noise(1)[0];
                    }
                    break;
            }
        }
        return line;
    }

    static std::vector<std::string> Words(const std::string& line) {
        // Extraction splits on any whitespace, so mutations that go through Words and Join also
        // lose tabs and repeated spaces.
        std::istringstream is(line);
        std::vector<std::string> words;
        std::string w;
        while (is >> w) {
            words.push_back(w);
        }
        return words;
    }

    static std::string Join(const std::vector<std::string>& words) {
        std::string out;
        for (const std::string& w : words) {
            out += (out.empty() ? "" : " ") + w;
        }
        return out;
    }

    std::string SwapWords(const std::string& line) {
        std::vector<std::string> words = Words(line);
        if (words.size() >= 2) {
            // Both draws may give the same index, which leaves the word order as it was.
            std::swap(words[Pick(words.size())], words[Pick(words.size())]);
        }
        return Join(words);
    }

    std::string DropWord(const std::string& line) {
        std::vector<std::string> words = Words(line);
        if (!words.empty()) {
            words.erase(words.begin() + static_cast<long>(Pick(words.size())));
        }
        return Join(words);
    }

    std::string ReplaceNumbers(const std::string& line) {
        std::vector<std::string> words = Words(line);
        for (std::string& w : words) {
            // Only the first character is tested, so "7,7" and "-x" both count as numbers and are
            // replaced whole. The cast matters because std::isdigit is undefined for negative char
            // values.
            if (!w.empty() && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-') &&
                Pick(2) == 0) {
                w = Extreme();
            }
        }
        return Join(words);
    }

    std::string Blow(const std::string& line) {
        std::string out = line;
        const std::size_t times = 10 + Pick(400);
        for (std::size_t i = 0; i < times; ++i) {
            // Repeats what follows the first space: "go 7 7" gains " 7 7" 10 to 409 times. With no
            // space, npos + 1 wraps to 0 and the whole line is repeated.
            out += " " + (line.empty() ? std::string("x") : line.substr(line.find(' ') + 1));
        }
        return out;
    }

    std::mt19937_64& rng_;
};

}  // namespace qipan::test
