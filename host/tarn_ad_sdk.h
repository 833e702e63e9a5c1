// The game's bridge to its host application: ads, more games, rating, analytics, exit and rewarded video.
#pragma once

// Static calls without state. Each looks its host method up afresh through the engine's host; a method
// the host lacks does nothing, and the queries then answer 0 (nothing available). Positions and sizes
// go out as fractions of the visible size at the moment of the call.
class TarnAdSDK {
  public:
    static void onShowFullScreen();
    static void onLoadAds();
    // place: 1 loading screen, 2 pause dialog, 3 win dialog, 4 game-over dialog.
    static int canNativeAd(int place);
    // a is horizontal; b and c are vertical.
    static void ShowNativeAd(float a, float b, float c, int place);
    static void HideNAtiveAd();
    static void onShowPauseDlgAd0();
    static void onShowPauseDlgAd1();
    static void onShowWinDlgAd0();
    static void onShowWinDlgAd1();
    static void onShowFailDlgAd0();
    static void onShowFailDlgAd1();
    // won: 1 won, 0 failed. The host's answer means nothing to the game.
    static void SetUmeng(int level, int won);
    static int canMoreTui();
    static void ShowMore();
    static void ShowIcon(float x, float y, float w, float h);
    static void HideIcon();
    static void onRate();
    static void onExit();
    static int canPlayVideo();
    // The host reports a watched video later, through the native entry point below.
    static void playVideo();
};

// The bridge class's native method videoOK: a rewarded video started by playVideo was watched to its
// end. Its JNI signature is (JNIEnv*, jclass); both are opaque here so the game builds without a JDK.
// Any thread may call it: the offer closes at the engine's next step. Defined beside the bridge, so
// linking the bridge keeps it.
extern "C" [[gnu::visibility("default")]] void Java_com_quillnest_pomelix_TarnAdSDK_videoOK(void* env,
                                                                                            void* cls);
