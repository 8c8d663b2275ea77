// TweenRunner: values animated over game time.
//
// A tween moves a value from where it is when the tween starts (after its
// delay) to a goal over a duration, with an easing (OutQuad unless set).
// Loops: Restart replays from the start; Yoyo plays there and back, each leg
// counting as one loop (the backward leg mirrors the forward one in time).
// loops = kInfinite never completes. OnComplete runs once after the last loop
// (or on Kill(handle, true)). A tween whose target object or component is
// destroyed stops silently, without its completion.
//
// A tween made during a frame starts advancing in the next frame's step.
// The Scene owns one runner and steps it after the component updates; the
// runner reads the clock it is given. Main thread only.
//
// Tweens of ui properties (alpha of a graphic or a group) are made by
// platform/ui/Fade.h through Custom(), so that this runner knows no ui type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/time/Ease.h"

namespace qipan::platform {

class Clock;
class Object;
class Component;
class Transform;
class RectTransform;
struct LifeToken;
class TweenRunner;

enum class LoopType { Restart, Yoyo };

// Handle to one tween, with chained settings. Valid while the runner lives;
// settings on a finished tween are ignored.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenRunner* runner, std::uint64_t id) : runner_(runner), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `loops` plays in all (>= 1), or TweenRunner::kInfinite.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(Callback callback);
    TweenHandle& OnComplete(std::function<void()> callback) {
        return OnComplete(Callback::FromFunction(std::move(callback)));
    }
    // Runs after every step that changed the value (the last one included).
    TweenHandle& OnUpdate(Callback callback);
    TweenHandle& OnUpdate(std::function<void()> callback) {
        return OnUpdate(Callback::FromFunction(std::move(callback)));
    }
    // Stops the tween; with `complete` it jumps to its final value and runs
    // its completion first.
    bool Kill(bool complete = false);
    bool IsActive() const;
    std::uint64_t Id() const { return id_; }
    bool Valid() const { return runner_ != nullptr && id_ != 0; }

private:
    TweenRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
};

class TweenRunner {
public:
    static constexpr int kInfinite = -1;
    using Values = std::array<float, 4>;

    explicit TweenRunner(Clock& clock) : clock_(clock) {}

    TweenHandle MoveLocal(Transform& target, Vector3 to, float duration);
    // Local x only (y and z stay free for others to change meanwhile).
    TweenHandle MoveLocalX(Transform& target, float x, float duration);
    TweenHandle Move(Transform& target, Vector3 worldTo, float duration);
    TweenHandle MoveAnchored(RectTransform& target, Vector2 to, float duration);
    TweenHandle Scale(Transform& target, Vector3 to, float duration);
    // Animates a float from `from` to `to`, handing each value to `setter`.
    // With an owner, the tween stops when that object is destroyed.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                      Object* owner = nullptr);

    // Generic form: `count` channels read by `getter` at start and written by
    // `setter`; `target` (component or object token) ends the tween when dead.
    TweenHandle Custom(std::size_t count, std::function<Values()> getter,
                       std::function<void(const Values&)> setter, const Values& to, float duration,
                       const void* target, std::shared_ptr<LifeToken> token);

    bool Kill(std::uint64_t id, bool complete = false);
    // Stops every tween on this component / on this object or its components.
    std::size_t KillTarget(const Component& target, bool complete = false);
    std::size_t KillTarget(const Object& target, bool complete = false);
    void KillAll();
    bool IsActive(std::uint64_t id) const;
    std::size_t Count() const;

    void Update();

private:
    friend class TweenHandle;

    struct Tween {
        std::uint64_t id = 0;
        std::size_t channels = 1;
        Values from{};
        Values to{};
        float duration = 0.0F;
        float delay = 0.0F;
        float elapsed = 0.0F;  // game seconds since made, delay included
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool started = false;
        bool fixedFrom = false;  // `from` given up front, no getter
        bool finished = false;
        std::uint64_t createdFrame = 0;
        const void* target = nullptr;
        const Object* targetObject = nullptr;
        std::shared_ptr<LifeToken> token;
        std::function<Values()> getter;
        std::function<void(const Values&)> setter;
        Callback onComplete;
        Callback onUpdate;
    };

    Tween* FindTween(std::uint64_t id);
    const Tween* FindTween(std::uint64_t id) const;
    TweenHandle Add(Tween tween);
    static bool Alive(const Tween& t);
    void Apply(Tween& t, float progress, bool forward);
    // Advances one tween; true when it finished this step.
    bool Advance(Tween& t, float delta);
    void Finish(Tween& t, bool runCompletion);

    // While tweens run their setters and completions, new tweens wait in
    // pending_ so that the running ones never move in memory.
    void BeginWalk() { ++walking_; }
    void EndWalk();

    Clock& clock_;
    std::uint64_t nextId_ = 0;
    int walking_ = 0;
    std::vector<Tween> tweens_;
    std::vector<Tween> pending_;
};

}  // namespace qipan::platform
