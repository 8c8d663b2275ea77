/*
 * Keeps running tweens in one list and steps them once per Update: Advance turns elapsed time into
 * a loop and a fraction, Apply eases that into values and calls the setter, and Finish writes the
 * end value and runs the completion. Handles hold only an id and look the tween up on each call.
 * Setters and callbacks may re-enter the runner, so removal is by a finished flag, and both
 * erasing and adopting new tweens wait until the outermost walk ends.
 */
#include "platform/core/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/time/Clock.h"

namespace qipan::platform {

// --- handle ---

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The lookup is repeated for each setting because tweens change address as the lists are
    // compacted; an id that is finished or gone finds nothing and the chain simply continues.
    if (runner_ != nullptr) {
        if (auto* t = runner_->FindTween(id_)) {
            t->ease = ease;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (runner_ != nullptr) {
        // Only accepted before the start: Advance subtracts the delay from elapsed on every step,
        // so changing it later would make a running tween jump in time.
        if (auto* t = runner_->FindTween(id_); t != nullptr && !t->started) {
            t->delay = std::max(0.0F, seconds);
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (runner_ != nullptr) {
        if (auto* t = runner_->FindTween(id_)) {
            // Any negative count means endless, and 0 is raised to 1.
            t->loops = loops < 0 ? TweenRunner::kInfinite : std::max(1, loops);
            t->loopType = type;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback callback) {
    if (runner_ != nullptr) {
        if (auto* t = runner_->FindTween(id_)) {
            t->onComplete = std::move(callback);
        }
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback callback) {
    if (runner_ != nullptr) {
        if (auto* t = runner_->FindTween(id_)) {
            t->onUpdate = std::move(callback);
        }
    }
    return *this;
}

bool TweenHandle::Kill(bool complete) {
    return runner_ != nullptr && runner_->Kill(id_, complete);
}

bool TweenHandle::IsActive() const {
    return runner_ != nullptr && runner_->IsActive(id_);
}

// --- makers ---

namespace {

TweenRunner::Values FromVector3(Vector3 v) {
    return {v.x, v.y, v.z, 0.0F};
}
Vector3 ToVector3(const TweenRunner::Values& v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// The lambdas hold a raw pointer, so the target's token must go with them: the runner checks it
// before calling either one. The component's address is kept as the key for KillTarget.
TweenHandle TweenRunner::MoveLocal(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Custom(
        3, [t] { return FromVector3(t->LocalPosition()); },
        [t](const Values& v) { t->SetLocalPosition(ToVector3(v)); }, FromVector3(to), duration, t,
        t->Token());
}

TweenHandle TweenRunner::MoveLocalX(Transform& target, float x, float duration) {
    Transform* t = &target;
    return Custom(
        1,
        [t] {
            return Values{t->LocalPosition().x, 0.0F, 0.0F, 0.0F};
        },
        [t](const Values& v) {
            // Read afresh on each step so that y and z written by others since the last step
            // survive.
            Vector3 p = t->LocalPosition();
            p.x = v[0];
            t->SetLocalPosition(p);
        },
        {x, 0.0F, 0.0F, 0.0F}, duration, t, t->Token());
}

// Each step sets a world position, which is converted through the parent as it stands then, so the
// path holds in the world even while the parent moves.
TweenHandle TweenRunner::Move(Transform& target, Vector3 worldTo, float duration) {
    Transform* t = &target;
    return Custom(
        3, [t] { return FromVector3(t->Position()); },
        [t](const Values& v) { t->SetPosition(ToVector3(v)); }, FromVector3(worldTo), duration, t,
        t->Token());
}

TweenHandle TweenRunner::MoveAnchored(RectTransform& target, Vector2 to, float duration) {
    RectTransform* t = &target;
    return Custom(
        2,
        [t] {
            const Vector2 p = t->AnchoredPosition();
            return Values{p.x, p.y, 0.0F, 0.0F};
        },
        [t](const Values& v) {
            t->SetAnchoredPosition({v[0], v[1]});
        },
        {to.x, to.y, 0.0F, 0.0F}, duration, t, t->Token());
}

TweenHandle TweenRunner::Scale(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Custom(
        3, [t] { return FromVector3(t->LocalScale()); },
        [t](const Values& v) { t->SetLocalScale(ToVector3(v)); }, FromVector3(to), duration, t,
        t->Token());
}

TweenHandle TweenRunner::Value(float from, float to, float duration,
                               std::function<void(float)> setter, Object* owner) {
    Tween t;
    t.channels = 1;
    t.from = {from, 0.0F, 0.0F, 0.0F};
    t.to = {to, 0.0F, 0.0F, 0.0F};
    // Stops the start step from looking for a getter, since the start value is already known.
    t.fixedFrom = true;
    t.duration = duration;
    t.target = owner;
    t.targetObject = owner;
    // Without an owner the token is null, which Alive() counts as living, so such a tween ends
    // only by finishing or being killed.
    t.token = owner != nullptr ? owner->Token() : nullptr;
    t.setter = [setter = std::move(setter)](const Values& v) { setter(v[0]); };
    return Add(std::move(t));
}

TweenHandle TweenRunner::Custom(std::size_t count, std::function<Values()> getter,
                                std::function<void(const Values&)> setter, const Values& to,
                                float duration, const void* target,
                                std::shared_ptr<LifeToken> token) {
    Tween t;
    // Values has four slots; the clamp keeps Apply's channel loop inside them.
    t.channels = std::clamp<std::size_t>(count, 1, 4);
    t.to = to;
    t.duration = duration;
    t.target = target;
    t.token = std::move(token);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    return Add(std::move(t));
}

TweenHandle TweenRunner::Add(Tween tween) {
    // Ids start at 1, which leaves 0 to mean a handle without a tween.
    tween.id = ++nextId_;
    // Update compares this with the current frame to hold the tween back until the next one.
    tween.createdFrame = clock_.FrameCount();
    const std::uint64_t id = tween.id;
    (walking_ > 0 ? pending_ : tweens_).push_back(std::move(tween));
    return {this, id};
}

// --- control ---

TweenRunner::Tween* TweenRunner::FindTween(std::uint64_t id) {
    // pending_ is searched too, so a tween made inside a callback can take its chained settings
    // right away. The pointer returned holds only until a list grows or is compacted.
    for (auto* list : {&tweens_, &pending_}) {
        for (Tween& t : *list) {
            if (t.id == id && !t.finished) {
                return &t;
            }
        }
    }
    return nullptr;
}

const TweenRunner::Tween* TweenRunner::FindTween(std::uint64_t id) const {
    return const_cast<TweenRunner*>(this)->FindTween(id);
}

bool TweenRunner::Alive(const Tween& t) {
    return t.token == nullptr || t.token->alive;
}

bool TweenRunner::IsActive(std::uint64_t id) const {
    const Tween* t = FindTween(id);
    return t != nullptr && Alive(*t);
}

std::size_t TweenRunner::Count() const {
    std::size_t n = 0;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            n += !t.finished && Alive(t) ? 1 : 0;
        }
    }
    return n;
}

bool TweenRunner::Kill(std::uint64_t id, bool complete) {
    Tween* t = FindTween(id);
    if (t == nullptr) {
        return false;
    }
    // Counts as a walk so that tweens made by the completion go to pending_ and tweens_ is not
    // reallocated under t. Inside Update this only deepens the count, and the erase waits for the
    // outer walk.
    BeginWalk();
    // With a dead target even a completing kill just drops the tween, since its setter would write
    // to a destroyed object.
    if (complete && Alive(*t)) {
        Finish(*t, true);
    } else {
        t->finished = true;
    }
    EndWalk();
    return true;
}

std::size_t TweenRunner::KillTarget(const Component& target, bool complete) {
    // Ids are collected first because each Kill may compact the lists or run callbacks that change
    // them. The result counts the matches found here, even if a callback ends one of them before
    // its turn.
    std::vector<std::uint64_t> ids;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            if (!t.finished && t.target == &target) {
                ids.push_back(t.id);
            }
        }
    }
    for (std::uint64_t id : ids) {
        Kill(id, complete);
    }
    return ids.size();
}

std::size_t TweenRunner::KillTarget(const Object& target, bool complete) {
    std::vector<std::uint64_t> ids;
    // Compares addresses only and never follows p, so a tween left over from a destroyed component
    // does no harm here.
    auto onObject = [&target](const void* p) {
        if (p == &target) {
            return true;
        }
        for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
            if (target.ComponentAt(i) == p) {
                return true;
            }
        }
        return false;
    };
    for (const auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            if (!t.finished && (t.targetObject == &target || onObject(t.target))) {
                ids.push_back(t.id);
            }
        }
    }
    for (std::uint64_t id : ids) {
        Kill(id, complete);
    }
    return ids.size();
}

// Only marks, running no completions, so it can be called from inside a callback. The entries and
// what their lambdas hold stay until the next walk ends.
void TweenRunner::KillAll() {
    for (auto* list : {&tweens_, &pending_}) {
        for (Tween& t : *list) {
            t.finished = true;
        }
    }
}

// --- stepping ---

void TweenRunner::Apply(Tween& t, float local, bool forward) {
    // A backward leg mirrors time before easing: a quarter of the way into it, the curve is
    // evaluated at 0.75.
    const float p = Evaluate(t.ease, forward ? local : 1.0F - local);
    Values v = t.from;
    for (std::size_t i = 0; i < t.channels; ++i) {
        v[i] = t.from[i] + (t.to[i] - t.from[i]) * p;
    }
    if (t.setter) {
        t.setter(v);
    }
    // Copy: the callback may kill tweens or make new ones.
    Callback onUpdate = t.onUpdate;
    onUpdate();
}

void TweenRunner::Finish(Tween& t, bool runCompletion) {
    // A tween completed during its delay has not read its start value yet, and a Yoyo that ends
    // backward needs it as the final value.
    if (!t.started) {
        t.started = true;
        if (!t.fixedFrom && t.getter) {
            t.from = t.getter();
        }
    }
    // Set before any callback runs, so a Kill on this tween from within them finds nothing and the
    // completion can't run twice.
    t.finished = true;
    // An even number of Yoyo legs ends back at the start: 2 loops finish on `from`, 3 on `to`.
    // Endless tweens have no last leg and finish on `to`.
    const bool forward =
        t.loopType == LoopType::Restart || t.loops == kInfinite || (t.loops - 1) % 2 == 0;
    Callback completion = runCompletion ? t.onComplete : Callback();
    Apply(t, 1.0F, forward);
    completion();
}

bool TweenRunner::Advance(Tween& t, float delta) {
    t.elapsed += delta;
    // Time beyond the delay isn't lost: with a delay of 0.5 and 0.6 elapsed, the first step is
    // already 0.1 in.
    const float active = t.elapsed - t.delay;
    if (active < 0.0F) {
        return false;
    }
    if (!t.started) {
        t.started = true;
        if (!t.fixedFrom && t.getter) {
            t.from = t.getter();
        }
    }
    // Must come before the division below. A tween without duration finishes on its first active
    // step, even when set to loop endlessly.
    if (t.duration <= 0.0F) {
        Finish(t, true);
        return true;
    }
    // With duration 1 and 2.5 active, loop is 2 and the fraction 0.5, a forward leg in Yoyo; with
    // loops = 2 the tween would finish instead. A long frame may pass over several loops, yet the
    // setter still runs once.
    const auto loop = static_cast<long long>(std::floor(active / t.duration));
    if (t.loops != kInfinite && loop >= t.loops) {
        Finish(t, true);
        return true;
    }
    const float local = (active - static_cast<float>(loop) * t.duration) / t.duration;
    const bool forward = t.loopType == LoopType::Restart || loop % 2 == 0;
    Apply(t, local, forward);
    return false;
}

void TweenRunner::Update() {
    const std::uint64_t frame = clock_.FrameCount();
    const float delta = clock_.DeltaTime();
    BeginWalk();
    for (Tween& t : tweens_) {
        if (t.finished) {
            continue;
        }
        // Checked at each tween's turn, because a callback earlier in this walk may have destroyed
        // the target.
        if (!Alive(t)) {
            t.finished = true;
            continue;
        }
        if (t.createdFrame == frame) {
            continue;
        }
        Advance(t, delta);
    }
    EndWalk();
}

void TweenRunner::EndWalk() {
    if (--walking_ > 0) {
        return;
    }
    // Erasing comes before the move, so a pending tween that was already killed still enters
    // tweens_; Update skips it and the end of that walk removes it.
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
    for (Tween& t : pending_) {
        tweens_.push_back(std::move(t));
    }
    pending_.clear();
}

}  // namespace qipan::platform
