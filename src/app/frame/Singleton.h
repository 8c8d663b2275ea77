// Singleton: a plain process-wide object made on first use of Instance().
// Main thread only.
#pragma once

#include <memory>

namespace qipan {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (instance == nullptr) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    // Empties the slot (application quit); the next Instance() makes a new T.
    static void ReleaseInstance() { instance.reset(); }
    static bool HasInstance() { return instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::unique_ptr<T> instance;
};

}  // namespace qipan
