// Linked shader programs kept on disk (the driver's own binaries), so a later launch skips compiling them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdlfe {

struct ProgramBinary {
  uint32_t format = 0;
  std::vector<uint8_t> bytes;
};

class ProgramCache {
 public:
  // `folder` holds one file per program; `driver` names the GL driver that made them (vendor,
  // renderer, version): another driver's programs are never offered.
  ProgramCache(std::string folder, std::string driver);
  // The binary kept for this program's sources, if its file is whole and of this driver. A
  // damaged file is logged and left to be written again.
  std::optional<ProgramBinary> Load(const std::string& sources) const;
  // Written beside and renamed, so a killed game never leaves half a file.
  void Save(const std::string& sources, const ProgramBinary& binary) const;
  std::string FileFor(const std::string& sources) const;

 private:
  std::string folder_;
  std::string driver_;
};

}  // namespace sdlfe
