#include "gomoku/core/TranspositionTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qipan::gomoku {
namespace {

TEST(TranspositionTable, WhatWasStoredUnderOneSaltIsFoundOnlyUnderIt) {
    TranspositionTable table(1);
    const uint64_t key = 0x1234'5678'9ABC'DEF0ULL;
    EXPECT_EQ(table.Probe(key), nullptr);
    table.Store(key, 5, 123, Bound::kExact, 40);
    ASSERT_NE(table.Probe(key), nullptr);
    // The other rule's salt: nothing of the first rule's results shows.
    table.SetKeySalt(0x9E37'79B9'7F4A'7C15ULL);
    EXPECT_EQ(table.Probe(key), nullptr);
    table.Store(key, 3, -7, Bound::kLower, 41);
    const TTEntry* other = table.Probe(key);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->score, -7);
    EXPECT_EQ(other->move, 41);
    // Back: the first rule's entry again, untouched by the other's store.
    table.SetKeySalt(0);
    const TTEntry* first = table.Probe(key);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->score, 123);
    EXPECT_EQ(first->depth, 5);
    EXPECT_EQ(first->move, 40);
    table.Clear();
    EXPECT_EQ(table.Probe(key), nullptr);
}

}  // namespace
}  // namespace qipan::gomoku
