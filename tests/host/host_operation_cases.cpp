// The bridge operations called with sample values, and what a recording host must see for each.
#include "host_operation_cases.h"

#include "host/tarn_ad_sdk.h"

const std::vector<HostOperationCase>& hostOperationCases() {
    static const std::vector<HostOperationCase> cases = {
        {"onShowFullScreen", [] { TarnAdSDK::onShowFullScreen(); }, "on_FullScreen()"},
        {"onLoadAds", [] { TarnAdSDK::onLoadAds(); }, "LoadAds()"},
        {"canNativeAd", [] { TarnAdSDK::canNativeAd(3); }, "hasNative(3)"},
        // A width of 240 on 480 is 0.5; heights go by the 800 of the visible height.
        {"ShowNativeAd", [] { TarnAdSDK::ShowNativeAd(240, 80, 50, 2); },
         "on_ShowNativeAd(0.5,0.1,0.0625,2)"},
        {"HideNAtiveAd", [] { TarnAdSDK::HideNAtiveAd(); }, "on_HideNativeAd()"},
        {"onShowPauseDlgAd0", [] { TarnAdSDK::onShowPauseDlgAd0(); }, "on_ShowPauseDlgAd0()"},
        {"onShowPauseDlgAd1", [] { TarnAdSDK::onShowPauseDlgAd1(); }, "on_ShowPauseDlgAd1()"},
        {"onShowWinDlgAd0", [] { TarnAdSDK::onShowWinDlgAd0(); }, "on_ShowWinDlgAd0()"},
        {"onShowWinDlgAd1", [] { TarnAdSDK::onShowWinDlgAd1(); }, "on_ShowWinDlgAd1()"},
        {"onShowFailDlgAd0", [] { TarnAdSDK::onShowFailDlgAd0(); }, "on_ShowFailDlgAd0()"},
        {"onShowFailDlgAd1", [] { TarnAdSDK::onShowFailDlgAd1(); }, "on_ShowFailDlgAd1()"},
        {"SetUmeng", [] { TarnAdSDK::SetUmeng(12, 1); }, "SetUmengWin(12,1)"},
        {"canMoreTui", [] { TarnAdSDK::canMoreTui(); }, "hasMore()"},
        {"ShowMore", [] { TarnAdSDK::ShowMore(); }, "ShowMoreAd()"},
        // x and w go by the width, y and h by the height.
        {"ShowIcon", [] { TarnAdSDK::ShowIcon(120, 200, 60, 40); }, "on_ShowIcon(0.25,0.25,0.125,0.05)"},
        {"HideIcon", [] { TarnAdSDK::HideIcon(); }, "on_HideIconAd()"},
        {"onRate", [] { TarnAdSDK::onRate(); }, "on_Rate()"},
        {"onExit", [] { TarnAdSDK::onExit(); }, "on_Exit()"},
        {"canPlayVideo", [] { TarnAdSDK::canPlayVideo(); }, "hasVideo()"},
        {"playVideo", [] { TarnAdSDK::playVideo(); }, "play_Video()"},
    };
    return cases;
}

int callEveryOperation() {
    for (const auto& operation : hostOperationCases())
        operation.call();
    return TarnAdSDK::canNativeAd(1) + TarnAdSDK::canMoreTui() + TarnAdSDK::canPlayVideo();
}
