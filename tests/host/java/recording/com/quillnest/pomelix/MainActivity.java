// Test activity: answers the analytics call and records it beside the bridge's calls.
package com.quillnest.pomelix;

public final class MainActivity {
    private MainActivity() {}

    public static int SetUmengWin(int level, int won) {
        TarnAdSDK.record("SetUmengWin", level, won);
        return TarnAdSDK.answer("SetUmengWin");
    }
}
