// The page's sound: one-shot clips through OpenAL on Web Audio, opened on the first touch.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"

namespace webfe {

class WebSound {
 public:
  WebSound() = default;
  ~WebSound();
  WebSound(const WebSound&) = delete;
  WebSound& operator=(const WebSound&) = delete;

  // Browsers only let a page make sound from inside a touch, click or key
  // handler; call it from there. Later calls do nothing.
  void Start();
  // Clips asked for before Start are dropped: the player has not touched yet.
  void Play(const rt::PlayedSound& s);
  // Cuts every clip that is playing (the game paused, or the page went away).
  void StopAll();
  // Clips ringing now.
  int Playing() const;
  bool open() const { return context_ != nullptr; }

 private:
  struct Buffer {
    std::weak_ptr<rt::AudioClip> owner;
    unsigned id = 0;
  };
  unsigned BufferFor(const std::shared_ptr<rt::AudioClip>& clip);
  void* device_ = nullptr;
  void* context_ = nullptr;
  bool tried_ = false;
  std::vector<unsigned> sources_;
  size_t next_ = 0;
  std::map<const rt::AudioClip*, Buffer> buffers_;
};

}  // namespace webfe
