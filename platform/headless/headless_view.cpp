// The screenless render view.
#include "platform/headless/headless_view.h"

#include "platform/core/log.h"

namespace px {

// Keeps the frame size and a shared hook that draws screenshots on request.
HeadlessView::HeadlessView(Size frame, std::shared_ptr<const ScreenshotHook> hook)
    : frame_(frame), hook_(std::move(hook)) {}

bool HeadlessView::screenshot(const DrawList& list, const Director& director, const std::string& pngPath) {
    // Both tests are needed: the pointer may be null, and calling an empty std::function would
    // throw.
    if (!hook_ || !*hook_) {
        log("HeadlessView: no renderer for screenshots; \"%s\" not written", pngPath.c_str());
        return false;
    }
    return (*hook_)(list, director, pngPath);
}

} // namespace px
