// Test host bridge without any of the methods the game calls (and no activity class beside it).
package com.quillnest.pomelix;

public final class TarnAdSDK {
    private TarnAdSDK() {}
}
