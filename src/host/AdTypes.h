// The kinds of advertisement the game asks the host for. The value names
// are sent to the host as text (Name).
#pragma once

#include <optional>
#include <string_view>

namespace qipan {

// Rewarded videos: a tip, a take-back, skipping a level.
enum class AwardAdType { tips = 0, regret = 1, skip = 2 };
// Interstitial video after a won or a lost game.
enum class InterstitialVideoAdType { successVideo = 0, failedVideo = 1 };
// Interstitial shown after a while without a touch.
enum class InterstitialAdType { noaction = 0 };
// Native advertisement on the result screen.
enum class NativeAdType { successNative = 0, failedNative = 1 };
enum class BannerAdType { main = 0 };

constexpr std::string_view Name(AwardAdType type) {
    switch (type) {
        case AwardAdType::tips:
            return "tips";
        case AwardAdType::regret:
            return "regret";
        case AwardAdType::skip:
            return "skip";
    }
    return {};
}

constexpr std::string_view Name(InterstitialVideoAdType type) {
    return type == InterstitialVideoAdType::successVideo ? "successVideo" : "failedVideo";
}

constexpr std::string_view Name(InterstitialAdType) {
    return "noaction";
}

constexpr std::string_view Name(NativeAdType type) {
    return type == NativeAdType::successNative ? "successNative" : "failedNative";
}

constexpr std::string_view Name(BannerAdType) {
    return "main";
}

// The rewarded-video kind of a name the host reported; none for another text.
constexpr std::optional<AwardAdType> AwardAdTypeNamed(std::string_view name) {
    for (const AwardAdType type : {AwardAdType::tips, AwardAdType::regret, AwardAdType::skip}) {
        if (Name(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace qipan
