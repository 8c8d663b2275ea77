// ScenarioCommand: one line of a scenario script: its number in the file,
// the command word and the words after it. `rest` is the text after the
// first argument word (after the command for one-text commands), so that
// texts may hold spaces; a text in double quotes loses its quotes ("" is
// the empty text).
#pragma once

#include <string>
#include <vector>

namespace qipan {

struct ScenarioCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;
    std::string text;      // everything after the command word
    std::string restText;  // everything after the first argument word
    std::string source;    // the line as written
};

}  // namespace qipan
