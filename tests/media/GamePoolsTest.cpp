/*
 * Checks how GamePools hands out, takes back and drops copies of a template object, and how
 * CommonFunction places the copies it makes. A copy leaves Spawn inactive under the wanted parent,
 * is activated by its user, and goes through Despawn back under the pool object, where a later
 * Spawn of the same template finds it. Pools are looked up by template, so the calls of one test
 * that pass the fixture's stone share one pool. The fixture puts Main into a new scene before it
 * asks for the pools.
 */
#include "media/GamePools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "media/CommonFunction.h"
#include "media/PoolMember.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/DrivenClock.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class GamePoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Object* root = scene.CreateObject("Main");
        root->AddComponent<Main>()->SetEnabled(false);
        pools = GamePools::Instance();
        ASSERT_NE(pools, nullptr);
        board = scene.CreateObject("Board");
        stone = platform::Object::Create("Stone");
        // Position and scale differ from the defaults, so the tests can tell a reset value from a
        // copied one: x is 5 when kept and 0 when reset, the scale is 2 when kept and 1 when
        // reset.
        stone->GetTransform().SetLocalPosition(platform::Vector3{5.0F, 6.0F, 0.0F});
        stone->GetTransform().SetLocalScale(platform::Vector3{2.0F, 2.0F, 1.0F});
        stone->CreateChild("Shadow");
    }

    platform::DrivenClock clock;
    // Built from the clock, so it must stay declared after it: members are constructed in this
    // order and destroyed in reverse.
    platform::Scene scene{clock};
    GamePools* pools = nullptr;
    platform::Object* board = nullptr;
    std::unique_ptr<platform::Object> stone;  // the template, outside the scene
};

TEST_F(GamePoolsTest, SpawnMakesAnInactiveMarkedCopyAtTheOrigin) {
    platform::Object* a = pools->Spawn(*stone, board);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), board);
    EXPECT_NE(a->GetComponent<PoolMember>(), nullptr);
    EXPECT_NE(a->Find("Shadow"), nullptr);
    const platform::Vector3 p = a->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 0.0F);
    EXPECT_FLOAT_EQ(p.y, 0.0F);
    EXPECT_EQ(pools->PoolCount(), 1U);
}

TEST_F(GamePoolsTest, SpawnAfterDespawnReusesTheSameObjectLastInFirstOut) {
    platform::Object* a = pools->Spawn(*stone, board);
    platform::Object* b = pools->Spawn(*stone, board);
    EXPECT_NE(a, b);  // empty pool: two new objects
    a->SetActive(true);
    b->SetActive(true);
    pools->Despawn(*a);
    pools->Despawn(*b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), &pools->GetObject());
    // The stone given back last comes out first: a and then b were despawned, so this call returns
    // b and the next one returns a.
    EXPECT_EQ(pools->Spawn(*stone, board), b);
    platform::Object* again = pools->Spawn(*stone, board);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->ActiveSelf());  // inactive until its user activates it
    EXPECT_EQ(again->Parent(), board);
}

TEST_F(GamePoolsTest, DestroyedIdleInstancesAreSkipped) {
    platform::Object* a = pools->Spawn(*stone, board);
    platform::Object* b = pools->Spawn(*stone, board);
    pools->Despawn(*a);
    pools->Despawn(*b);
    // b went back last and would be the next one out. With b destroyed, Spawn has to pass over its
    // entry and reach a.
    b->Destroy();
    EXPECT_EQ(pools->Spawn(*stone, board), a);
}

TEST_F(GamePoolsTest, DespawnOfAnObjectNoPoolMadeLogsAndLeavesIt) {
    test::LogCapture log;
    platform::Object* loose = board->CreateChild("Loose");
    pools->Despawn(*loose);
    // The message is the object's name followed by two spaces and the text. The object keeps its
    // parent and stays active.
    EXPECT_THAT(log.Errors(), ElementsAre("Loose  no pool"));
    EXPECT_EQ(loose->Parent(), board);
    EXPECT_TRUE(loose->ActiveSelf());
}

TEST_F(GamePoolsTest, ClearAllDestroysIdleInstancesOnlyAndKeepsThePools) {
    platform::Object* inUse = pools->Spawn(*stone, board);
    platform::Object* idle = pools->Spawn(*stone, board);
    pools->Despawn(*idle);
    // The weak reference shows whether the idle copy still exists without touching it. It must be
    // empty straight after ClearAll, with no scene update in between.
    platform::WeakRef<platform::Object> idleRef(idle);
    pools->ClearAll();
    EXPECT_FALSE(idleRef);
    EXPECT_FALSE(inUse->IsDestroyed());
    EXPECT_EQ(pools->PoolCount(), 1U);
    EXPECT_NE(pools->Spawn(*stone, board), idle);
}

TEST_F(GamePoolsTest, PreparePoolMakesNoObjectInAdvance) {
    pools->PreparePool(*stone, 8);
    ASSERT_NE(pools->FindPool(*stone), nullptr);
    // Asking for 8 creates the pool but leaves it with no idle copy; copies are made when Spawn
    // needs them.
    EXPECT_EQ(pools->FindPool(*stone)->IdleCount(), 0U);
    ObjectPool* prepared = pools->FindPool(*stone);
    // A second call with another count must keep the pool that is there, which comparing the two
    // pointers shows.
    pools->PreparePool(*stone, 2);
    EXPECT_EQ(pools->FindPool(*stone), prepared);
}

TEST_F(GamePoolsTest, InstantiateObjectResetsPlacementAndAddsTheComponent) {
    // The stone carries no PoolMember, so the component returned here was added to the copy by the
    // call.
    auto* member = CommonFunction::InstantiateObject<PoolMember>(stone.get(), board);
    ASSERT_NE(member, nullptr);
    platform::Object& copy = member->GetObject();
    EXPECT_EQ(copy.Parent(), board);
    EXPECT_FLOAT_EQ(copy.GetTransform().LocalPosition().x, 0.0F);
    EXPECT_FLOAT_EQ(copy.GetTransform().LocalScale().x, 1.0F);
    EXPECT_EQ(CommonFunction::InstantiateObject<PoolMember>(nullptr, board), nullptr);
}

TEST_F(GamePoolsTest, InstantiateTakesTheParentLayerAndKeepsTheTemplateScale) {
    board->SetLayer(5);
    platform::Object* copy = CommonFunction::Instantiate(stone.get(), board);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().x, 0.0F);
    // Here the template's scale of 2 survives while the position is reset, whereas
    // InstantiateObject brings the scale to 1 as well.
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, 2.0F);

    // Without a parent there is nothing to be placed under, so the copy keeps the template's own x
    // of 5.
    platform::Object* loose = CommonFunction::Instantiate(stone.get(), nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_FLOAT_EQ(loose->GetTransform().LocalPosition().x, 5.0F);  // as made
    EXPECT_EQ(CommonFunction::Instantiate(nullptr, board), nullptr);
}

}  // namespace
}  // namespace qipan
