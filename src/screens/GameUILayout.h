// GameUILayout: places the parts of the game screen around the board, which
// the board itself positions for each game. Gomoku has room above its square
// board: the title and the two sides stand there and the button row sits in
// the band below. The Chinese chess board is taller and reaches up to the
// top bar, so its title, sides and buttons stack in the band below it. The
// start banner keeps clear of the first moves: over the river in Chinese
// chess, low on the Gomoku board.
// Every place is worked out from the board's and the screen's rectangles,
// so the layout follows taller and wider windows. Main thread only.
#pragma once

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class GameUILayout {
public:
    // `root` is the game screen's root; its "CenterSize" must already cover
    // the board (BoardFrame::CoverBoard). `stones`: the Gomoku layout (the
    // game plays with stones), else the Chinese chess one.
    static void Arrange(platform::Object& root, bool stones);
    // Puts the visible buttons of a row side by side, centred in the row.
    static void ArrangeRow(platform::Object* row);
};

}  // namespace qipan
