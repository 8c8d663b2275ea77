// SingletonRoot: where component singletons live. The application root
// object "Main" announces itself here; singletons made on demand become its
// children. A destroyed root reads as none. Main thread only.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class SingletonRoot {
public:
    // The live "Main" object, or null.
    static platform::Object* Get() { return root_.Get(); }
    static void Set(platform::Object* root) { root_ = platform::WeakRef<platform::Object>(root); }
    // Forgets `root` if it is the one registered.
    static void Clear(const platform::Object* root) {
        if (root_.Get() == root) {
            root_.Reset();
        }
    }

private:
    inline static platform::WeakRef<platform::Object> root_;
};

}  // namespace qipan
