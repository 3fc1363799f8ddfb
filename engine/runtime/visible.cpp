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

// FNV-1a over raw bytes: fast, and the fields hashed are plain numbers.
class Hash {
 public:
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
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
  uint64_t h_ = 0xcbf29ce484222325ull;
};

void AddComponent(Hash& h, const Component& c) {
  const Component* p = &c;
  if (auto* s = dynamic_cast<const SpriteRenderer*>(p)) {
    h.Add('S'), h.Add(s->sprite.get()), h.Add(s->color), h.Add(s->sortingLayer), h.Add(s->sortingOrder);
    h.Add(s->size);
  } else if (auto* m = dynamic_cast<const MeshRenderer*>(p)) {
    h.Add('M'), h.Add(m->mesh), h.Add(m->offset), h.Add(m->size);
    for (const auto& mat : m->sharedMaterials) {
      h.Add(mat.get());
      if (mat) h.Add(mat->color), h.Add(mat->texture.get());
    }
  } else if (auto* l = dynamic_cast<const LineRenderer*>(p)) {
    h.Add('L'), h.Add(l->startWidth), h.Add(l->endWidth), h.Add(l->color), h.Add(l->positions.size());
    for (const Vec3& v : l->positions) h.Add(v);
  } else if (auto* ps = dynamic_cast<const ParticleSystem*>(p)) {
    // A spent burst draws nothing, however it ages on.
    if (!ps->alive()) return;
    h.Add('P'), h.Add(ps->age), h.Add(ps->startLifetime), h.Add(ps->duration), h.Add(ps->count), h.Add(ps->speed);
    h.Add(ps->size), h.Add(ps->gravity), h.Add(ps->spread), h.Add(ps->colorStart), h.Add(ps->colorEnd);
    h.Add(ps->texture.get()), h.Add(ps->sortingLayer), h.Add(ps->sortingOrder), h.Add(ps->seed);
  } else if (auto* t = dynamic_cast<const UIText*>(p)) {
    h.Add('T'), h.Add(t->text()), h.Add(t->color), h.Add(t->fontSize), h.Add(t->align), h.Add(t->font);
    h.Add(t->bold), h.Add(t->outline);
  } else if (auto* i = dynamic_cast<const UIImage*>(p)) {
    h.Add('I'), h.Add(i->sprite.get()), h.Add(i->color), h.Add(i->preserveAspect), h.Add(i->cornerRadius);
  } else if (auto* r = dynamic_cast<const RectTransform*>(p)) {
    h.Add('R'), h.Add(r->anchorMin), h.Add(r->anchorMax), h.Add(r->pivot), h.Add(r->anchoredPosition);
    h.Add(r->sizeDelta);
  } else if (auto* cv = dynamic_cast<const Canvas*>(p)) {
    h.Add('C'), h.Add(cv->referenceResolution), h.Add(cv->matchWidthOrHeight), h.Add(cv->sortOrder);
  } else if (auto* cam = dynamic_cast<const Camera*>(p)) {
    h.Add('K'), h.Add(cam->fieldOfView), h.Add(cam->nearClip), h.Add(cam->farClip), h.Add(cam->clearColor);
    h.Add(cam->isMain), h.Add(cam->depth);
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
