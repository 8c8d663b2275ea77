// qipan-xiangqi: the Chinese chess engine as a UCI program.
#include <iostream>

#include "uci/UciProtocol.h"

int main() {
    std::ios::sync_with_stdio(false);
    qipan::xiangqi::UciProtocol protocol(std::cin, std::cout);
    protocol.Run();
    return 0;
}
