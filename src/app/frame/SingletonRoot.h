// SingletonRoot: where component singletons live. The application root
// object "Main" announces itself here; singletons made on demand become its
// children. A destroyed root reads as none. Main thread only, except
// IsMainThread, which any thread may ask.
#pragma once

#include <atomic>
#include <thread>

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class SingletonRoot {
public:
    // The live "Main" object, or null.
    static platform::Object* Get() { return root_.Get(); }
    // Also takes the calling thread as the main thread.
    static void Set(platform::Object* root) {
        root_ = platform::WeakRef<platform::Object>(root);
        mainThread_ = std::this_thread::get_id();
    }
    // Whether the caller runs on the thread that registered the root (false
    // before any root was registered).
    static bool IsMainThread() { return mainThread_.load() == std::this_thread::get_id(); }
    // Forgets `root` if it is the one registered.
    static void Clear(const platform::Object* root) {
        if (root_.Get() == root) {
            root_.Reset();
        }
    }

private:
    inline static platform::WeakRef<platform::Object> root_;
    inline static std::atomic<std::thread::id> mainThread_{};
};

}  // namespace qipan
