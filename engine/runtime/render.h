// Render and sound data components; a front end draws and plays them.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/assets.h"
#include "engine/runtime/object.h"

namespace rt {

// A picture in the world, in the object's local x-y plane, centred on it.
class SpriteRenderer final : public Component {
 public:
  static constexpr Kind kKind = Kind::Sprite;
  SpriteRenderer() : Component(kKind) {}
  std::shared_ptr<Sprite> sprite;
  Vec4 color{1, 1, 1, 1};
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  // Overrides the sprite's world size when above 0.
  Vec2 size{0, 0};
  Vec2 drawSize() const;
};

enum class MeshKind {
  Box,         // unit cube centred on the object
  TileBody,    // a bevelled tile body: unit footprint in x-z, height 1 (scaled by the object)
  Quad,        // unit square in local x-y
  Sphere,
  Cylinder,    // unit height along y
};

class MeshRenderer final : public Component {
 public:
  static constexpr Kind kKind = Kind::Mesh;
  MeshRenderer() : Component(kKind) {}
  MeshKind mesh = MeshKind::Box;
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // Local offset and size of the mesh inside the object.
  Vec3 offset{0, 0, 0};
  Vec3 size{1, 1, 1};
};

class LineRenderer final : public Component {
 public:
  static constexpr Kind kKind = Kind::Line;
  LineRenderer() : Component(kKind) {}
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Vec4 color{1, 1, 1, 1};
  void SetPositionCount(int n) { positions.resize(n > 0 ? n : 0, Vec3(0)); }
  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPosition(int i, const Vec3& p) {
    if (i >= 0 && i < positionCount()) positions[i] = p;
  }
};

// A burst of particles. The runtime ages it; a front end draws the particles
// from their seed so a burst looks the same every time.
class ParticleSystem final : public Component {
 public:
  static constexpr Kind kKind = Kind::Particles;
  ParticleSystem() : Component(kKind) {}
  float startLifetime = 1.0f;  // seconds one particle lives
  float duration = 0.2f;       // seconds particles are emitted
  int count = 24;
  float speed = 1.0f;
  float size = 0.08f;
  float gravity = 0.0f;
  float spread = 1.0f;  // 1: all directions, 0: straight up
  Vec4 colorStart{1, 1, 1, 1};
  Vec4 colorEnd{1, 1, 1, 0};
  std::shared_ptr<Sprite> texture;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  uint32_t seed = 1;
  float age = 0;
  bool alive() const { return age < duration + startLifetime; }
};

// Named triggers that start clips. A clip poses the object tree at time t.
class Animator final : public Component {
 public:
  static constexpr Kind kKind = Kind::Animator;
  Animator() : Component(kKind) {}
  struct Clip {
    float length = 1.0f;
    std::function<void(Object& root, float t)> pose;
  };
  std::map<std::string, Clip> clips;  // by trigger name
  void SetTrigger(const std::string& name);
  const std::string& playing() const { return playing_; }
  float clipTime() const { return time_; }
  void Advance(float dt);

 private:
  std::string playing_;
  float time_ = 0;
};

class AudioSource final : public Component {
 public:
  static constexpr Kind kKind = Kind::Audio;
  AudioSource() : Component(kKind) {}
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
};

}  // namespace rt
