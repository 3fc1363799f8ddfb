// Small-file reader: open without blocking, check the kind and size, read up to the cap.
#include "engine/core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace core {

FileText ReadSmallFile(const std::string& path, size_t maxBytes) {
  FileText r;
  // O_NONBLOCK: opening a FIFO with no writer would wait forever otherwise.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    r.missing = errno == ENOENT;
    r.why = std::strerror(errno);
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.why = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    r.why = "is a directory";
  } else if (!S_ISREG(st.st_mode)) {
    r.why = "not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    r.why = "larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    // The size can change under us: read at most one byte past the cap to tell.
    r.text.resize(maxBytes + 1);
    size_t got = 0;
    while (got < r.text.size()) {
      const ssize_t n = ::read(fd, &r.text[got], r.text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.why = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    if (r.why.empty() && got > maxBytes) r.why = "larger than " + std::to_string(maxBytes) + " bytes";
    r.text.resize(r.why.empty() ? got : 0);
    r.ok = r.why.empty();
  }
  ::close(fd);
  return r;
}

}  // namespace core
