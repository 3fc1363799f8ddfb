// Pictures kept on disk between launches, so a second start reads pixels instead of drawing them.
#pragma once
#include <memory>
#include <string>

#include "engine/runtime/assets.h"

namespace rt {

class PictureCache {
 public:
  // root holds one folder per version; older version folders are removed.
  // context names what else decides every picture (the language). Null when
  // the folder cannot be made.
  static std::shared_ptr<PictureCache> Open(const std::string& root, const std::string& version,
                                            const std::string& context);
  // False when the picture is missing or its file is damaged (then logged).
  bool Load(const std::string& key, Image* out) const;
  // The picture's size from its file's header, without reading its pixels; false when
  // missing or plainly damaged (a file of the wrong length). Load still checks them.
  bool Peek(const std::string& key, int* width, int* height) const;
  // Written beside and renamed, so a killed game never leaves half a file.
  void Save(const std::string& key, const Image& img) const;
  std::string FileFor(const std::string& key) const;
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string context_;
};

// The folder for the real program: $XDG_CACHE_HOME/orchard or ~/.cache/orchard; empty when neither is set.
std::string DefaultCacheDir();
// The file of the code that is running: the game's module, or the program when it has none.
std::string BuildFile();
// What a cache folder is named by: the version, and the build (the size and time of its
// file), so pictures drawn by another build of the same version are drawn again.
std::string PictureCacheVersion(const std::string& version, const std::string& build = BuildFile());

}  // namespace rt
