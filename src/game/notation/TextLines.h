// TextLines: a file's text cut into lines for the game-file readers (LF or
// CRLF; a UTF-8 byte-order mark at the start dropped), and the trimming
// they share.
#pragma once

#include <string_view>
#include <vector>

namespace qipan::notation {

std::vector<std::string_view> SplitLines(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace qipan::notation
