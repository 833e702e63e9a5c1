// Reading a content set's "scales" file and finding a picture's file in the set or in the base set.
#include "platform/resources/picture_set.h"

#include <sstream>

#include "platform/core/log.h"
#include "platform/formats/number_text.h"
#include "platform/resources/content_files.h"

namespace px {

// Decides which file a picture is loaded from and how many of its pixels make a unit. read and
// base share parse; read then copies in the base set's table, so locate needs no further parsing,
// just existence checks. An empty folder_ marks the base set, which consults its own table alone.
std::optional<PictureSet> PictureSet::parse(const std::string& text, const std::string& file,
                                            const std::string& folder) {
    PictureSet set;
    set.folder_ = folder;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view trimmed = trimBlanks(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const size_t gap = trimmed.find(' ');
        const auto scale = gap == std::string_view::npos ? std::nullopt : parseFloat(trimmed.substr(gap + 1));
        // Written as !(x > 0) so that NaN is refused too; loading divides picture sizes by this
        // scale. One bad line discards the whole set.
        if (!scale || !(*scale > 0)) {
            log("%s: line %d is not \"NAME PIXELS_PER_UNIT\"", file.c_str(), number);
            return std::nullopt;
        }
        const std::string name(trimmed.substr(0, gap));
        // A repeated name keeps its last value, and "default" may stand anywhere because it is
        // applied at lookup.
        if (name == "default")
            set.default_ = *scale;
        else
            set.scales_[name] = *scale;
    }
    return set;
}

std::optional<PictureSet> PictureSet::read(const ContentFiles& content, const std::string& folder) {
    const std::string file = folder + "/scales";
    const auto text = content.readText(file);
    if (!text) return std::nullopt;
    auto set = parse(*text, file, folder);
    if (set) set->baseScales_ = base(content).scales_;
    return set;
}

PictureSet PictureSet::base(const ContentFiles& content) {
    // The base file is optional, so its absence is tested first to keep readText from logging it.
    if (!content.exists("scales")) return {};
    const auto text = content.readText("scales");
    auto set = text ? parse(*text, "scales", "") : std::nullopt;
    return set ? *set : PictureSet{};
}

float PictureSet::scaleOf(const std::string& name) const {
    const auto it = scales_.find(name);
    return it == scales_.end() ? default_ : it->second;
}

PictureFile PictureSet::locate(const ContentFiles& content, const std::string& name) const {
    if (!folder_.empty()) {
        const std::string own = folder_ + "/" + name;
        if (content.exists(own)) return {own, scaleOf(name)};
        // The set's own scales do not apply to a fallback file: with "default 2" here, a picture
        // found only in the base folder and unlisted there gets 1.
        const auto it = baseScales_.find(name);
        return {name, it == baseScales_.end() ? 1.0f : it->second};
    }
    return {name, scaleOf(name)};
}

} // namespace px
