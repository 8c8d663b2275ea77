// libxqengine: serves CheckBishopPoint. It answers for the engine of
// libXqEngine when that library is loaded in the process, and 0 otherwise.
#include <dlfcn.h>

#define XQ_EXPORT extern "C" __attribute__((visibility("default")))

XQ_EXPORT int CheckBishopPoint() {
    void* handle = dlopen("libXqEngine.so", RTLD_NOW | RTLD_NOLOAD);
    if (!handle) {
        return 0;
    }
    using Fn = int (*)();
    auto fn = reinterpret_cast<Fn>(dlsym(handle, "CheckBishopPoint"));
    const int result = fn ? fn() : 0;
    dlclose(handle);
    return result;
}
