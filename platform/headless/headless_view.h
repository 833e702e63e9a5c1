// A render view without a screen: it keeps nothing, and screenshots go to a drawing hook when one is set.
#pragma once

#include <functional>
#include <memory>

#include "platform/app/render_view.h"

namespace px {

// Draws the list into a PNG file; supplied by a software renderer.
using ScreenshotHook =
    std::function<bool(const DrawList& list, const Director& director, const std::string& pngPath)>;

class HeadlessView : public RenderView {
  public:
    // The hook is shared with the backend, so it may be set before or after the view is made.
    HeadlessView(Size frame, std::shared_ptr<const ScreenshotHook> hook);

    Size frameSize() const override { return frame_; }
    void present(const DrawList&, const Director&) override {}
    bool screenshot(const DrawList& list, const Director& director, const std::string& pngPath) override;

  private:
    Size frame_;
    std::shared_ptr<const ScreenshotHook> hook_;
};

} // namespace px
