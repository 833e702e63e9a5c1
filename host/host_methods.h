// The host's static methods that the game calls: class path, name and JNI descriptor of each.
#pragma once

#include <array>

// Every host call goes to the bridge class but the analytics one, which the activity answers.
inline constexpr const char* strPackNameSDK = "com/quillnest/pomelix/TarnAdSDK";
inline constexpr const char* strPackNameActivity = "com/quillnest/pomelix/MainActivity";

// The three strings together identify a method, and HostTable builds its key from all of them. The
// pointers own nothing, so they must point to text that lasts, such as the literals below.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* descriptor;
};

namespace host_method {
inline constexpr HostMethod fullScreen{strPackNameSDK, "on_FullScreen", "()V"};
inline constexpr HostMethod loadAds{strPackNameSDK, "LoadAds", "()V"};
inline constexpr HostMethod hasNative{strPackNameSDK, "hasNative", "(I)I"};
// DesktopHost reads these as x, y, height and place.
inline constexpr HostMethod showNativeAd{strPackNameSDK, "on_ShowNativeAd", "(FFFI)V"};
inline constexpr HostMethod hideNativeAd{strPackNameSDK, "on_HideNativeAd", "()V"};
inline constexpr HostMethod showPauseDlgAd0{strPackNameSDK, "on_ShowPauseDlgAd0", "()V"};
inline constexpr HostMethod showPauseDlgAd1{strPackNameSDK, "on_ShowPauseDlgAd1", "()V"};
inline constexpr HostMethod showWinDlgAd0{strPackNameSDK, "on_ShowWinDlgAd0", "()V"};
inline constexpr HostMethod showWinDlgAd1{strPackNameSDK, "on_ShowWinDlgAd1", "()V"};
inline constexpr HostMethod showFailDlgAd0{strPackNameSDK, "on_ShowFailDlgAd0", "()V"};
inline constexpr HostMethod showFailDlgAd1{strPackNameSDK, "on_ShowFailDlgAd1", "()V"};
// DesktopHost reads the first int as the level and the second as won when it is not 0.
inline constexpr HostMethod setUmengWin{strPackNameActivity, "SetUmengWin", "(II)I"};
inline constexpr HostMethod hasMore{strPackNameSDK, "hasMore", "()I"};
inline constexpr HostMethod showMoreAd{strPackNameSDK, "ShowMoreAd", "()V"};
inline constexpr HostMethod showIcon{strPackNameSDK, "on_ShowIcon", "(FFFF)V"};
inline constexpr HostMethod hideIconAd{strPackNameSDK, "on_HideIconAd", "()V"};
inline constexpr HostMethod rate{strPackNameSDK, "on_Rate", "()V"};
inline constexpr HostMethod exit{strPackNameSDK, "on_Exit", "()V"};
inline constexpr HostMethod hasVideo{strPackNameSDK, "hasVideo", "()I"};
inline constexpr HostMethod playVideo{strPackNameSDK, "play_Video", "()V"};

// A method added above belongs in this list too: DesktopHost walks it to install its logging
// handlers. One left out, and given no handler of its own, is logged as missing and yields
// nullopt.
inline constexpr std::array all{
    fullScreen,      loadAds,       hasNative,     showNativeAd,   hideNativeAd,   showPauseDlgAd0,
    showPauseDlgAd1, showWinDlgAd0, showWinDlgAd1, showFailDlgAd0, showFailDlgAd1, setUmengWin,
    hasMore,         showMoreAd,    showIcon,      hideIconAd,     rate,           exit,
    hasVideo,        playVideo};
} // namespace host_method
