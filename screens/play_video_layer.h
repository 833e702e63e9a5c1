// Stand-in for the continue-by-video offer, holding only what the host bridge reaches, until the real offer
// lands.
#pragma once

class PlayVideoLayer {
  public:
    // The offer on screen, or none; set while an offer exists and cleared when it closes.
    static PlayVideoLayer* instance;

    PlayVideoLayer();
    ~PlayVideoLayer();
    PlayVideoLayer(const PlayVideoLayer&) = delete;
    PlayVideoLayer& operator=(const PlayVideoLayer&) = delete;

    // The host reported a watched video: the offer gives its reward once and closes.
    void playOk();

    int playOkCount() const { return playOkCount_; }

  private:
    int playOkCount_ = 0;
};
