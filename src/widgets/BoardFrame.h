// BoardFrame: lays a screen panel over the board's frame (the board
// background GameDrawManager::ChessesBG): the same world centre and the same
// world size, so a screen frames the board whatever the window.
#pragma once

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class BoardFrame {
public:
    // False (nothing moved) without a board or without rectangles.
    static bool CoverBoard(platform::Object* panel);
};

}  // namespace qipan
