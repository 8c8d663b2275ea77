// AssetSource: where ResourceManager takes packaged assets from. Each load
// returns the asset at that full path ("Image/a") or null when there is
// none. The kinds are the platform store's (platform/assets/AssetKind.h),
// plus the one kind of the media layer: animation clips. Templates are
// object trees outside any scene. Implementations decide how assets are
// stored and decoded.
// Called on the main thread, and from a worker thread for ResourceManager's
// asynchronous loads: implementations must allow that.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "media/AnimationClip.h"
#include "platform/assets/AssetKind.h"

namespace qipan {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // An asset of a platform kind; when not null it holds a
    // platform::AssetType<kind>.
    virtual std::shared_ptr<const void> LoadKind(platform::AssetKind kind,
                                                 const std::string& path) = 0;
    virtual std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path) = 0;

    // Why the last load of `path` as `kind` gave null, naming the file and
    // the fault; empty when the source cannot tell.
    virtual std::string DescribeFailure(platform::AssetKind kind, const std::string& path) {
        (void)kind;
        (void)path;
        return {};
    }

    // Typed form: T is AnimationClip or the type of a platform kind.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        if constexpr (std::is_same_v<T, AnimationClip>) {
            return LoadAnimationClip(path);
        } else {
            return std::static_pointer_cast<const T>(LoadKind(platform::AssetKindOf<T>(), path));
        }
    }
};

}  // namespace qipan
