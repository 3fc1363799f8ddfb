// Scene objects: a name, an active flag, a transform, children and components.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace rt {

using core::Quat;
using core::Vec2;
using core::Vec3;
using core::Vec4;

class Runtime;
class Object;
class Component;

// Weak reference to an object: empty once the object has been destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* o);  // NOLINT: refs are made from raw objects everywhere
  Object* get() const { return p_.expired() ? nullptr : raw_; }
  Object* operator->() const { return get(); }
  Object& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
  }

 private:
  // The game runs on one thread: a look at the count is enough, no lock needed.
  std::weak_ptr<Object> p_;
  Object* raw_ = nullptr;
};

// The one argument of a named message.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Runtime& rt, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Runtime& runtime() const { return *rt_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n);
  uint64_t id() const { return id_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  // Slow idle decoration (a spinning sunburst): a window may show its motion at
  // a lower frame rate than the rest of the game.
  bool ambient() const { return ambient_; }
  void SetAmbient(bool on) { ambient_ = on; }
  // True once destruction was asked for (it happens at the end of the frame).
  bool destroyPending() const { return destroyPending_; }

  Object* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return children_[i].get(); }
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  // Moves the object under `p` (null: the scene root of its current tree).
  void SetParent(Object* p, bool worldPositionStays = true);
  // Child path below this object ("Canvas/TextLevel"); null when absent.
  Object* Find(std::string_view path) const;
  Object* FindChild(std::string_view name) const;

  // Transform. Local values are relative to the parent.
  const Vec3& localPosition() const { return localPos_; }
  void SetLocalPosition(const Vec3& p) { localPos_ = p, Moved(); }
  const Quat& localRotation() const { return localRot_; }
  void SetLocalRotation(const Quat& q) { localRot_ = q, Moved(); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { localScale_ = s, Moved(); }
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return core::QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(core::EulerToQuat(e)); }
  Vec3 localEulerAngles() const { return core::QuatToEuler(localRot_); }
  void SetLocalEulerAngles(const Vec3& e) { localRot_ = core::EulerToQuat(e), Moved(); }
  // Turn about one of the object's own axes.
  void Rotate(const Vec3& ownAxis, float degrees);
  // Euler increment in own space (z, then x, then y).
  void RotateEuler(const Vec3& degrees);
  // Move along the object's own axes (rotation only, not scale).
  void Translate(const Vec3& ownDelta);
  core::Mat4 localToWorld() const;
  // Its inverse, kept while nothing above or here moves.
  const core::Mat4& worldToLocal() const { return WorldInverse(); }
  // The own translation, rotation and scale alone: localToWorld() is the parent's times this.
  core::Mat4 localMatrix() const;
  // position() and SetPosition() for many children of one parent: `parentToWorld` is the
  // parent's localToWorld() and `worldToParent` its inverse, worked out once for them all.
  Vec3 PositionUnder(const core::Mat4& parentToWorld) const { return Vec3(parentToWorld * Vec4(localPos_, 1.0f)); }
  void SetPositionUnder(const Vec3& world, const core::Mat4& worldToParent) {
    localPos_ = Vec3(worldToParent * Vec4(world, 1.0f));
    Moved();
  }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the handler named `message` on every component of this object that
  // has one; nobody needs to listen.
  void SendMessage(const std::string& message, const MessageArg& arg = {});

 private:
  friend class Runtime;
  friend class Component;
  void AttachComponent(std::shared_ptr<Component> c);

  Runtime* rt_;
  std::string name_;
  uint64_t id_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool ambient_ = false;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Vec3 localPos_{0, 0, 0};
  Quat localRot_ = core::kIdentity;
  Vec3 localScale_{1, 1, 1};
  // localToWorld() as last made, and its inverse. Each making gets a new stamp; it is made
  // again when this object's own transform changed (stamp 0) or its parent's world was
  // made again since. The same products as ever, only not repeated.
  const core::Mat4& World() const;
  const core::Mat4& WorldInverse() const;
  void Moved() { worldStamp_ = 0; }
  mutable core::Mat4 world_{1.0f};
  mutable core::Mat4 worldInverse_{1.0f};
  mutable uint64_t worldStamp_ = 0, parentStamp_ = 0, inverseStamp_ = 0;
};

// Base of every component. Override only the calls the component needs.
class Component {
 public:
  // What the runtime's own components are, so frame loops and renderers need no
  // dynamic_cast per component; everything a game writes is a Script.
  enum class Kind : uint8_t { Script, Sprite, Mesh, Line, Particles, Animator, Audio, Canvas, Rect, Text, Image, Button, Camera, Collider };
  Component() = default;
  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnGUI() {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}
  // Game seconds this component, left without input, goes on changing nothing shown and
  // starting nothing (a time it gave WantFrameAt need not count): a window may sleep that
  // long. 0, the default: it cannot tell, and the window keeps looking at its idle rate.
  virtual float QuietFor() const { return 0; }
  static constexpr float kAtRest = 1e9f;  // QuietFor with nothing of its own counting down

  Object* gameObject() const { return owner_; }
  Runtime& runtime() const { return owner_->runtime(); }
  bool enabled = true;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  Kind kind() const { return kind_; }

 protected:
  explicit Component(Kind k) : kind_(k) {}
  // Registers the handler of a named message (see Object::SendMessage).
  void OnMessage(const std::string& name, std::function<void(const MessageArg&)> fn) {
    handlers_[name] = std::move(fn);
  }

 private:
  friend class Object;
  friend class Runtime;
  Object* owner_ = nullptr;
  Kind kind_ = Kind::Script;
  bool awoken_ = false;
  bool started_ = false;
  std::unordered_map<std::string, std::function<void(const MessageArg&)>> handlers_;
};

// The runtime's own kinds are told by their tag (a per-frame lookup must be cheap),
// a game's scripts by their type.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (requires { T::kKind; }) return c->kind() == T::kKind ? static_cast<T*>(c) : nullptr;
  else return dynamic_cast<T*>(c);
}

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
  auto c = std::make_shared<T>(std::forward<A>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace rt
