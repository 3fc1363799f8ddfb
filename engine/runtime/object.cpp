/*
 * Keeps the object tree and turns local transforms into world ones on demand. A transform change
 * only clears the object's own stamp; World() later climbs to the root and remakes each matrix
 * whose stamp is clear or whose parent's stamp differs, so children need no notice. Code that
 * writes a local transform field must therefore also call Moved(). Changes of name, parent and
 * active state are reported to the runtime.
 */
#include "engine/runtime/object.h"

#include <algorithm>
#include <atomic>

#include "engine/runtime/runtime.h"

namespace rt {
namespace {
std::atomic<uint64_t> g_nextId{1};
// Starts at 1 because stamp 0 means stale; one counter for all objects keeps every stamp unique.
std::atomic<uint64_t> g_worldStamp{1};
}

ObjectRef::ObjectRef(Object* o) {
  // weak_from_this() is empty until a shared_ptr owns the object, so a reference made earlier
  // stays empty.
  if (o) p_ = o->weak_from_this(), raw_ = o;
}

Object::Object(Runtime& rt, std::string name) : rt_(&rt), name_(std::move(name)), id_(g_nextId++) {}
Object::~Object() = default;

void Object::SetName(std::string n) {
  name_ = std::move(n);
  rt_->NoteObjectChange();
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool on) {
  if (on == active_) return;
  rt_->NoteObjectChange();
  rt_->NoteListsChange(*this, on);
  active_ = on;
}

void Object::SetParent(Object* p, bool worldPositionStays) {
  Object* old = parent_;
  if (!p) {
    // The top of this object's tree (scene or survivors).
    p = old;
    while (p && p->parent_) p = p->parent_;
  }
  // p is still null here when the object has no parent and none was given: it already is a top.
  if (!p || p == old || p == this) return;
  for (Object* q = p; q; q = q->parent_)
    if (q == this) return;  // would make a cycle
  // Read before unlinking, since both depend on the old parent. Scale is not preserved.
  const Vec3 wp = position();
  const Quat wr = rotation();
  std::shared_ptr<Object> self;
  if (old) {
    auto& sib = old->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    // Take a share before the erase: the parent's entry may be the last owner of this object.
    self = *it;
    sib.erase(it);
  } else {
    self = shared_from_this();
  }
  parent_ = p;
  Moved();
  p->children_.push_back(self);
  rt_->NoteObjectChange();
  rt_->NoteListsChange(*this, true);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
  }
}

Object* Object::FindChild(std::string_view n) const {
  for (const auto& c : children_)
    if (c->name_ == n && !c->destroyPending_) return c.get();
  // A child awaiting destruction is found only when no other child has the name.
  for (const auto& c : children_)
    if (c->name_ == n) return c.get();
  return nullptr;
}

Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "A//B" finds the same as "A/B", and an empty path gives this
    // object.
    cur = part.empty() ? cur : cur->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

core::Mat4 Object::localMatrix() const {
  return glm::translate(core::Mat4(1.0f), localPos_) * glm::mat4_cast(localRot_) * glm::scale(core::Mat4(1.0f), localScale_);
}

const core::Mat4& Object::World() const {
  // The parent must be brought up to date first; its stamp, read next, is only then current.
  const core::Mat4* up = parent_ ? &parent_->World() : nullptr;
  const uint64_t upStamp = parent_ ? parent_->worldStamp_ : 0;
  if (worldStamp_ == 0 || parentStamp_ != upStamp) {
    world_ = up ? *up * localMatrix() : localMatrix();
    parentStamp_ = upStamp;
    worldStamp_ = g_worldStamp.fetch_add(1, std::memory_order_relaxed);
  }
  return world_;
}

const core::Mat4& Object::WorldInverse() const {
  const core::Mat4& w = World();
  // World() has just made the stamp non-zero, so the first call always computes the inverse.
  if (inverseStamp_ != worldStamp_) {
    worldInverse_ = glm::inverse(w);
    inverseStamp_ = worldStamp_;
  }
  return worldInverse_;
}

core::Mat4 Object::localToWorld() const { return World(); }

Vec3 Object::position() const {
  if (!parent_) return localPos_;
  // Only the parent's matrix is needed: an object's own rotation and scale do not move its origin.
  return Vec3(parent_->World() * Vec4(localPos_, 1.0f));
}

void Object::SetPosition(const Vec3& world) {
  Moved();
  if (!parent_) {
    localPos_ = world;
    return;
  }
  localPos_ = Vec3(parent_->WorldInverse() * Vec4(world, 1.0f));
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }

void Object::SetRotation(const Quat& world) {
  Moved();
  // Solves world = parent * local for the local part; normalizing stops rounding errors from
  // building up.
  localRot_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Object::Rotate(const Vec3& ownAxis, float degrees) {
  Moved();
  localRot_ = glm::normalize(localRot_ * core::AngleAxis(degrees, ownAxis));
}

void Object::RotateEuler(const Vec3& degrees) {
  Moved();
  localRot_ = glm::normalize(localRot_ * core::EulerToQuat(degrees));
}

void Object::Translate(const Vec3& ownDelta) { SetPosition(position() + rotation() * ownDelta); }

void Object::AttachComponent(std::shared_ptr<Component> c) {
  // Set before the runtime is told, so gameObject() works from then on; in the component's
  // constructor it is still null.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  rt_->OnComponentAdded(raw);
}

void Object::SendMessage(const std::string& message, const MessageArg& arg) {
  // Copy: a handler may add components to this object.
  auto comps = components_;
  for (auto& c : comps) {
    auto it = c->handlers_.find(message);
    if (it != c->handlers_.end()) it->second(arg);
  }
}

}  // namespace rt
