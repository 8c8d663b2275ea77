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
    static Object* Get() { return root_.Get(); }
    static void Set(Object* root) { root_ = WeakRef<Object>(root); }
    // Forgets `root` if it is the one registered.
    static void Clear(const Object* root) {
        if (root_.Get() == root) {
            root_.Reset();
        }
    }

private:
    inline static WeakRef<Object> root_;
};

}  // namespace qipan
