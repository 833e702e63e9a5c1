// Test host bridge whose methods fail by throwing, as a broken ad network would.
package com.quillnest.pomelix;

public final class TarnAdSDK {
    private TarnAdSDK() {}

    public static void on_FullScreen() { throw new IllegalStateException("ad network down"); }
    public static int hasNative(int place) { throw new IllegalArgumentException("bad place " + place); }
}
