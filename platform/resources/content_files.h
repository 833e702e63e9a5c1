// The content folder: turns the game's relative names into paths, refusing names that would leave it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace px {

class ContentFiles {
  public:
    explicit ContentFiles(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // nullopt for absolute names or names that climb out with "..".
    std::optional<std::filesystem::path> resolve(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Whole file; nullopt (and one log line naming the file and the fault) when missing or refused.
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

  private:
    std::filesystem::path root_;
};

} // namespace px
