// Which content set pictures come from: the base folder at one pixel per design unit, or a folder drawn at
// more pixels per unit, with a reduction for frames that show even the base set much smaller.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace px {

class ContentFiles;

// Where a picture's file lies and how many of its pixels make one design unit.
struct PictureFile {
    std::string path;
    float pixelsPerUnit = 1;
};

class PictureSet {
  public:
    // The base set: pictures straight under the content folder, one pixel per unit.
    PictureSet() = default;
    // The set in `folder` under the content folder, read from its "scales" file ("default N" and
    // "NAME N" lines, '#' comments). nullopt, with one log line naming the file and the fault, when it is
    // missing or malformed.
    static std::optional<PictureSet> read(const ContentFiles& content, const std::string& folder);
    // The base set's own "scales" file, when it has one (pictures kept below one pixel per unit).
    static PictureSet base(const ContentFiles& content);

    const std::string& folder() const { return folder_; }
    float pixelsPerUnit() const { return default_; }
    // The factor (at most 1) every picture is shrunk by on loading, with an area filter.
    float reduction() const { return reduction_; }
    void setReduction(float reduction) { reduction_ = reduction; }

    // The set's own file for the name when it has one, else the base set's.
    PictureFile locate(const ContentFiles& content, const std::string& name) const;

  private:
    static std::optional<PictureSet> parse(const std::string& text, const std::string& file,
                                           const std::string& folder);
    float scaleOf(const std::string& name) const;

    std::string folder_;
    float default_ = 1;
    std::unordered_map<std::string, float> scales_;
    float reduction_ = 1;
    // Scales of the base set's own pictures, for names this set lacks.
    std::unordered_map<std::string, float> baseScales_;
};

} // namespace px
