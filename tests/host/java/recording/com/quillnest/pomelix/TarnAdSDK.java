// Test host bridge: records every call with the values it received and answers what the test set.
package com.quillnest.pomelix;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class TarnAdSDK {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Integer> answers = new HashMap<>();

    private TarnAdSDK() {}

    static synchronized void record(String method, Object... args) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) call.append(',');
            call.append(compact(args[i]));
        }
        calls.add(call.append(')').toString());
    }

    static synchronized int answer(String method) { return answers.getOrDefault(method, 0); }

    // Java writes 1.0f as "1.0"; the native recording host writes "1", and both must read alike.
    private static String compact(Object value) {
        String text = String.valueOf(value);
        return value instanceof Float && text.endsWith(".0") ? text.substring(0, text.length() - 2) : text;
    }

    public static synchronized void setAnswer(String method, int value) { answers.put(method, value); }

    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    // Not a host method: lets the tests send booleans through the bridge.
    public static void probeFlags(boolean first, int middle, boolean last) { record("probeFlags", first, middle, last); }

    public static native void videoOK();

    // What the real bridge does when a rewarded video has been watched to its end.
    public static void reportVideoWatched() { videoOK(); }

    private static volatile boolean reporting;
    private static Thread reporter;
    private static int reports;

    // A phone's host reports from its own UI thread: this one reports without pause until stopped.
    public static void startReportingFromAnotherThread() {
        reporting = true;
        reports = 0;
        reporter = new Thread(() -> {
            while (reporting) {
                videoOK();
                ++reports;
            }
        }, "host-ui");
        reporter.start();
    }

    // The number of reports the thread made; it has ended when this returns.
    public static int stopReporting() {
        reporting = false;
        try {
            reporter.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return reports;
    }

    public static void on_FullScreen() { record("on_FullScreen"); }
    public static void LoadAds() { record("LoadAds"); }
    public static int hasNative(int place) {
        record("hasNative", place);
        return answer("hasNative");
    }
    public static void on_ShowNativeAd(float x, float y, float height, int place) {
        record("on_ShowNativeAd", x, y, height, place);
    }
    public static void on_HideNativeAd() { record("on_HideNativeAd"); }
    public static void on_ShowPauseDlgAd0() { record("on_ShowPauseDlgAd0"); }
    public static void on_ShowPauseDlgAd1() { record("on_ShowPauseDlgAd1"); }
    public static void on_ShowWinDlgAd0() { record("on_ShowWinDlgAd0"); }
    public static void on_ShowWinDlgAd1() { record("on_ShowWinDlgAd1"); }
    public static void on_ShowFailDlgAd0() { record("on_ShowFailDlgAd0"); }
    public static void on_ShowFailDlgAd1() { record("on_ShowFailDlgAd1"); }
    public static int hasMore() {
        record("hasMore");
        return answer("hasMore");
    }
    public static void ShowMoreAd() { record("ShowMoreAd"); }
    public static void on_ShowIcon(float x, float y, float width, float height) {
        record("on_ShowIcon", x, y, width, height);
    }
    public static void on_HideIconAd() { record("on_HideIconAd"); }
    public static void on_Rate() { record("on_Rate"); }
    public static void on_Exit() { record("on_Exit"); }
    public static int hasVideo() {
        record("hasVideo");
        return answer("hasVideo");
    }
    public static void play_Video() { record("play_Video"); }
}
