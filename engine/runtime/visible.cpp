// DigestVisible: one pass over the live objects, hashing what the renderers read.
#include "engine/runtime/visible.h"

#include <cstring>
#include <string>

#include "engine/runtime/camera.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace rt {
namespace {

// Eight bytes a step, each multiplied in and folded down: the digest runs every
// frame over the whole tree, and the fields hashed are plain numbers.
class Hash {
 public:
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (; n >= 8; b += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, b, 8);
      Mix(w);
    }
    if (n > 0) {
      uint64_t w = 0;
      std::memcpy(&w, b, n);
      Mix(w ^ (static_cast<uint64_t>(n) << 56));
    }
  }
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(const Vec2& v) { Bytes(&v, sizeof(float) * 2); }
  void Add(const Vec3& v) { Bytes(&v, sizeof(float) * 3); }
  void Add(const Vec4& v) { Bytes(&v, sizeof(float) * 4); }
  void Add(const Quat& q) { Bytes(&q, sizeof(float) * 4); }
  uint64_t value() const { return h_; }

 private:
  void Mix(uint64_t w) {
    h_ = (h_ ^ w) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 29;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

void AddComponent(Hash& h, const Component& c) {
  using K = Component::Kind;
  switch (c.kind()) {
    case K::Sprite: {
      const auto* s = static_cast<const SpriteRenderer*>(&c);
      h.Add('S'), h.Add(s->sprite.get()), h.Add(s->color), h.Add(s->sortingLayer), h.Add(s->sortingOrder);
      h.Add(s->size);
      break;
    }
    case K::Mesh: {
      const auto* m = static_cast<const MeshRenderer*>(&c);
      h.Add('M'), h.Add(m->mesh), h.Add(m->offset), h.Add(m->size);
      for (const auto& mat : m->sharedMaterials) {
        h.Add(mat.get());
        if (mat) h.Add(mat->color), h.Add(mat->texture.get());
      }
      break;
    }
    case K::Line: {
      const auto* l = static_cast<const LineRenderer*>(&c);
      h.Add('L'), h.Add(l->startWidth), h.Add(l->endWidth), h.Add(l->color), h.Add(l->positions.size());
      for (const Vec3& v : l->positions) h.Add(v);
      break;
    }
    case K::Particles: {
      const auto* ps = static_cast<const ParticleSystem*>(&c);
      // A spent burst draws nothing, however it ages on.
      if (!ps->alive()) return;
      h.Add('P'), h.Add(ps->age), h.Add(ps->startLifetime), h.Add(ps->duration), h.Add(ps->count), h.Add(ps->speed);
      h.Add(ps->size), h.Add(ps->gravity), h.Add(ps->spread), h.Add(ps->colorStart), h.Add(ps->colorEnd);
      h.Add(ps->texture.get()), h.Add(ps->sortingLayer), h.Add(ps->sortingOrder), h.Add(ps->seed);
      break;
    }
    case K::Text: {
      const auto* t = static_cast<const UIText*>(&c);
      h.Add('T'), h.Add(t->text()), h.Add(t->color), h.Add(t->fontSize), h.Add(t->align), h.Add(t->font);
      h.Add(t->bold), h.Add(t->outline);
      break;
    }
    case K::Image: {
      const auto* i = static_cast<const UIImage*>(&c);
      h.Add('I'), h.Add(i->sprite.get()), h.Add(i->color), h.Add(i->preserveAspect), h.Add(i->cornerRadius);
      break;
    }
    case K::Rect: {
      const auto* r = static_cast<const RectTransform*>(&c);
      h.Add('R'), h.Add(r->anchorMin), h.Add(r->anchorMax), h.Add(r->pivot), h.Add(r->anchoredPosition);
      h.Add(r->sizeDelta);
      break;
    }
    case K::Canvas: {
      const auto* cv = static_cast<const Canvas*>(&c);
      h.Add('C'), h.Add(cv->referenceResolution), h.Add(cv->matchWidthOrHeight), h.Add(cv->sortOrder);
      break;
    }
    case K::Camera: {
      const auto* cam = static_cast<const Camera*>(&c);
      h.Add('K'), h.Add(cam->fieldOfView), h.Add(cam->nearClip), h.Add(cam->farClip), h.Add(cam->clearColor);
      h.Add(cam->isMain), h.Add(cam->depth);
      break;
    }
    default: break;  // scripts, sound, colliders, buttons and animators draw nothing themselves
  }
}

// Depth first in drawing order; the structure goes in too, since a parent's
// transform moves everything below it.
void Walk(const Object& o, bool ambient, Hash& main, Hash& amb) {
  if (!o.activeSelf()) return;
  ambient = ambient || o.ambient();
  Hash& h = ambient ? amb : main;
  h.Add(o.id()), h.Add(o.localPosition()), h.Add(o.localRotation()), h.Add(o.localScale());
  for (const auto& c : o.components())
    if (c->enabled) AddComponent(h, *c);
  h.Add(o.childCount());
  for (const auto& ch : o.children()) Walk(*ch, ambient, main, amb);
  // Closes the subtree, so moving an object between parents changes the digest.
  h.Add('/');
}

}  // namespace

VisibleDigest DigestVisible(const Runtime& rt) {
  Hash main, amb;
  main.Add(rt.screenWidth()), main.Add(rt.screenHeight());
  for (const Object* r : rt.RootObjects()) Walk(*r, false, main, amb);
  return {main.value(), amb.value()};
}

}  // namespace rt
