/*
 * Checks when two callbacks count as equal and what calling one does. A callback made from an
 * object and a member is identified by that pair, while one made from a function is equal only to
 * its own copies. When the target is a component, the callback also notices that the component is
 * gone and does nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace qipan::platform {
namespace {

// IncA and IncB have the same signature, so only the member's identity can tell their callbacks
// apart.
struct Target {
    int a = 0;
    int b = 0;
    void IncA() { ++a; }
    void IncB() { ++b; }
    void Add(int n) { a += n; }
};

struct Base {
    virtual ~Base() = default;
    virtual void Hit() { ++hits; }
    int hits = 0;
};
// Adds 10 where the base adds 1, so the total shows which version ran.
struct Derived : Base {
    void Hit() override { hits += 10; }
};

class Counter : public Cloneable<Counter> {
public:
    void Tick() { ++ticks; }
    int ticks = 0;
};

TEST(Callback, IdentityOfTargetAndMember) {
    Target t1;
    Target t2;
    const Callback a(&t1, &Target::IncA);
    EXPECT_EQ(a, Callback(&t1, &Target::IncA));  // made anew: equal
    EXPECT_FALSE(a == Callback(&t1, &Target::IncB));
    EXPECT_FALSE(a == Callback(&t2, &Target::IncA));
    EXPECT_FALSE(a == Callback());
    EXPECT_EQ(Callback(), Callback());
    a();
    a();
    EXPECT_EQ(t1.a, 2);
}

TEST(Callback, ArgumentsAndVirtualMembers) {
    Target t;
    BasicCallback<int> add(&t, &Target::Add);
    add(5);
    EXPECT_EQ(t.a, 5);
    Derived d;
    // The callback holds a Base pointer and Base::Hit, yet the call is dispatched virtually and
    // reaches the override.
    Callback hit(static_cast<Base*>(&d), &Base::Hit);
    hit();
    EXPECT_EQ(d.hits, 10);
    EXPECT_EQ(hit, Callback(static_cast<Base*>(&d), &Base::Hit));
}

TEST(Callback, FunctionCallbacksEqualOnlyTheirCopies) {
    int n = 0;
    Callback f = Callback::FromFunction([&n] { ++n; });
    Callback copy = f;  // NOLINT(performance-unnecessary-copy-initialization): copies are the point
    EXPECT_EQ(f, copy);
    // Same body and same capture, but made separately, so it is not equal.
    EXPECT_FALSE(f == Callback::FromFunction([&n] { ++n; }));
    copy();
    EXPECT_EQ(n, 1);
}

TEST(Callback, ComponentTargetGoneMeansNoCall) {
    auto obj = Object::Create("o");
    Counter* c = obj->AddComponent<Counter>();
    Callback tick(c, &Counter::Tick);
    tick();
    EXPECT_EQ(c->ticks, 1);
    EXPECT_TRUE(tick.TargetAlive());
    // Frees the component along with its object. From here c dangles and must not be read.
    obj.reset();
    EXPECT_FALSE(tick.TargetAlive());
    tick();  // must not touch freed memory (ASan watches)
}

}  // namespace
}  // namespace qipan::platform
