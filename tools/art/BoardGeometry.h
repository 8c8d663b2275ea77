// BoardGeometry: where the board pictures put their lines, in picture
// pixels (origin top-left). The app stretches "tu_qipan" over a square of
// 15 + 20.5 / 37.5 point pitches centred on the middle point, and
// "xq_tu_qipan" over 566 x 670 units of 59.5 x 58.5 units per pitch centred
// on the river; the pictures follow the same proportions.
#pragma once

namespace qipan::art {

struct BoardGeometry {
    // Gomoku picture: a square of kGomokuSide pixels.
    static constexpr int kGomokuSide = 1306;
    static constexpr double kGomokuPitches = 15.0 + 20.5 / 37.5;
    static constexpr double GomokuPitch() { return kGomokuSide / kGomokuPitches; }
    // Line i (0..14) of either direction.
    static constexpr double GomokuLine(int i) {
        return kGomokuSide / 2.0 + (i - 7) * GomokuPitch();
    }

    // Chinese chess picture: 566 x 670 units at kXqScale pixels per unit.
    static constexpr double kXqScale = 2.5;
    static constexpr int kXqWidth = 1415;   // 566 * 2.5
    static constexpr int kXqHeight = 1675;  // 670 * 2.5
    static constexpr double XqPitchX() { return 59.5 * kXqScale; }
    static constexpr double XqPitchY() { return 58.5 * kXqScale; }
    // Column k (0..8) and row j (0..9, from the top).
    static constexpr double XqColumn(int k) { return kXqWidth / 2.0 + (k - 4) * XqPitchX(); }
    static constexpr double XqRow(int j) { return kXqHeight / 2.0 + (j - 4.5) * XqPitchY(); }
};

}  // namespace qipan::art
