// The sound device: one-shot clips mixed on SDL's audio thread, silent when there is no device.
#pragma once
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/runtime/runtime.h"
#include "platform/sdl/mixer.h"

namespace sdlfe {

class Sound {
 public:
  // Opens the device; without one, re-opens on the "dummy" driver (one log
  // line) so the game goes on silent.
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Plays the clip, taking the device again first if it rests.
  void Play(const rt::PlayedSound& s);
  // Cuts every clip that is playing (the game paused).
  void StopAll();
  // Lets the device go while no clip rings (the game paused, out of sight or silent a while),
  // so that no thread runs for it; the close ends aside. True when it rests now, or there is none.
  bool Rest();
  // Takes the device again after Rest, at once: the next clip must not wait for it.
  // False when there is no device to play on.
  bool Wake();
  // Waits until a device let go is closed (Rest closes it on a thread of its own).
  void Settle();
  // The program ends next: what rings is cut and the device is left for the process's end to
  // take, since closing it waits for its thread's next buffer (60 ms with SDL's dummy driver).
  void LeaveToExit();
  bool open() const { return open_; }  // the device, now
  bool resting() const { return resting_; }
  int playing() const;  // clips ringing now
  // The SDL audio driver in use ("dummy" when there was no device).
  const char* driver() const;
  int channels() const { return channels_; }
  size_t cachedClips() const { return chunks_.size(); }

 private:
  struct Converted {
    std::weak_ptr<rt::AudioClip> owner;
    std::vector<uint8_t> bytes;
  };
  const std::vector<uint8_t>* ChunkFor(const std::shared_ptr<rt::AudioClip>& clip);
  bool OpenDevice();
  void CloseDevice();
  void TakeSpec();
  void DropChunks();
  static void Fill(void* self, uint8_t* out, int len);
  bool audio_ = false;  // SDL's audio is started, the device open or resting
  bool open_ = false, resting_ = false, left_ = false;
  uint32_t device_ = 0;
  uint8_t silence_ = 0;
  Mixer mixer_;
  int channels_ = 0;
  int rate_ = 0, outChannels_ = 0;  // what the kept clips are converted to
  uint16_t format_ = 0;
  int rateGot_ = 0, channelsGot_ = 0;  // what the device opened with
  uint16_t formatGot_ = 0;
  std::map<const rt::AudioClip*, Converted> chunks_;
  std::thread closing_;
};

}  // namespace sdlfe
