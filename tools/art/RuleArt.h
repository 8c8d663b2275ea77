// RuleArt: the rule pages' pictures: each rule's text set as a picture
// (Chinese, then English below it) and its illustration, a small board with
// the pieces or stones and the points that show the rule.
// Text pictures: "tu_guize_wuziqi_<n>" (Gomoku) and "xq_tu_guize_<n>"
// (Chinese chess) in the games' sprite sets; illustrations:
// "tu_guize_qipan_<n>" and "xq_tu_guize_qipan_<n>" as textures.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class RuleArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
