/*
 * Builds, searches and tears down a tree of game objects and runs its scripts one frame at a time.
 * Two roots hold the tree: a scene load empties one and leaves the other alone. Step drives the
 * frame, from a requested scene load through script starts, UI presses, updates, animation and GUI
 * passes to queued destroys. Change counters tie the tree to the lists Step keeps between frames:
 * a list is rebuilt only when its counter has moved, so a tree change that skips the counter
 * leaves the list stale. Resources sit in maps by path and must be registered before they are
 * loaded.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"

namespace rt {

std::string LanguageFromLocale(const std::string& loc) {
  std::string l;
  for (char c : loc) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The "c." prefix catches forms such as "C.UTF-8", which the two exact matches would miss.
  if (l.empty() || l == "c" || l == "posix" || l.rfind("c.", 0) == 0) return "English";
  // Cuts at the first separator, so "de_AT.UTF-8" gives "de"; with no separator the whole string
  // is the code.
  const std::string lang = l.substr(0, l.find_first_of("_-.@"));
  if (lang == "zh") {
    // Traditional is tested first, so a tag naming both script and region, such as "zh_Hant_CN",
    // ends here and not at "cn" below.
    if (l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
        l.find("mo") != std::string::npos || l.find("hant") != std::string::npos)
      return "ChineseTraditional";
    if (l.find("cn") != std::string::npos || l.find("sg") != std::string::npos ||
        l.find("hans") != std::string::npos)
      return "ChineseSimplified";
    return "Chinese";
  }
  static const std::pair<const char*, const char*> names[] = {
      {"en", "English"}, {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},
      {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},    {"pt", "Portuguese"},
      {"ru", "Russian"}, {"nl", "Dutch"},      {"sv", "Swedish"},   {"pl", "Polish"},
      {"tr", "Turkish"}, {"da", "Danish"},     {"fi", "Finnish"},   {"no", "Norwegian"},
      {"nb", "Norwegian"}, {"cs", "Czech"},    {"el", "Greek"},     {"he", "Hebrew"},
      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"th", "Thai"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}, {"ar", "Arabic"},
  };
  for (const auto& [code, name] : names)
    if (lang == code) return name;
  return "Unknown";
}

// Both roots have no parent. Kill and the upward climbs rely on that to know where the tree ends.
Runtime::Runtime()
    : sceneRoot_(std::make_shared<Object>(*this, "")),
      keepRoot_(std::make_shared<Object>(*this, "")),
      store_(std::make_shared<MemoryStore>()) {}

Runtime::~Runtime() {
  // Components may look things up while they go; destroy the scene first.
  sceneRoot_->children_.clear();
  keepRoot_->children_.clear();
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder build) { scenes_[name] = std::move(build); }

// There is one pending slot, so the last valid request in a frame wins. An unknown name leaves an
// earlier request in place.
void Runtime::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    core::Log("Scene not found: " + name);
    return;
  }
  pendingScene_ = name;
}

void Runtime::LoadSceneNow(const std::string& name) {
  LoadScene(name);
  // After a failed request the slot may still hold another scene; the comparison keeps that one
  // from being built early.
  if (pendingScene_ == name) ApplySceneLoad();
}

void Runtime::ApplySceneLoad() {
  if (pendingScene_.empty()) return;
  const std::string name = pendingScene_;
  // Cleared before any game code runs, so a load requested by an OnDestroy, the builder or an
  // Awake stays pending for the next frame.
  pendingScene_.clear();
  soundsHeld_ = false;  // a new screen is heard
  while (!sceneRoot_->children_.empty()) Kill(sceneRoot_->children_.back().get());
  // Set between teardown and build: OnDestroy calls still read the old scene's name, the builder
  // reads the new one.
  activeScene_ = name;
  BeginBuild();
  scenes_[name](*this);
  EndBuild(sceneRoot_.get());
}

// Climbs to the ancestor directly under a root and moves that whole tree, since a child can't
// outlive its parent. Objects already kept, or detached from the tree, stay as they are.
void Runtime::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  Object* top = obj;
  while (top->parent_ && top->parent_ != sceneRoot_.get() && top->parent_ != keepRoot_.get()) top = top->parent_;
  if (top->parent_ == sceneRoot_.get()) top->SetParent(keepRoot_.get(), true);
}

// The parent's child list owns the object; the returned pointer is only borrowed and ends with the
// object. No frame-list counter moves here, because OnComponentAdded does that once a component
// arrives.
Object* Runtime::CreateObject(const std::string& name, Object* parent) {
  auto o = std::make_shared<Object>(*this, name);
  NoteObjectChange();
  Object* p = parent ? parent : sceneRoot_.get();
  o->parent_ = p;
  p->children_.push_back(o);
  return o.get();
}

std::vector<Object*> Runtime::RootObjects() const {
  std::vector<Object*> out;
  for (auto& c : sceneRoot_->children_) out.push_back(c.get());
  for (auto& c : keepRoot_->children_) out.push_back(c.get());
  return out;
}

namespace {
// An inactive object hides its whole subtree, so checking activeSelf on the way down is enough.
void Walk(Object& o, const std::function<void(Object&)>& fn, bool inactive) {
  if (!inactive && !o.activeSelf()) return;
  fn(o);
  // Index loop: fn may add children.
  for (size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), fn, inactive);
}

Object* FindActive(Object& o, const std::string& name) {
  if (!o.activeSelf()) return nullptr;
  // An object waiting to be destroyed can't match, but its children are still searched.
  if (o.name() == name && !o.destroyPending()) return &o;
  for (size_t i = 0; i < o.childCount(); ++i)
    if (Object* f = FindActive(*o.child(i), name)) return f;
  return nullptr;
}
}  // namespace

void Runtime::ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive) const {
  for (Object* r : RootObjects()) Walk(*r, fn, includeInactive);
}

Object* Runtime::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  Object* found = nullptr;
  // A bare name searches active objects at any depth. Any slash switches to path mode, which
  // starts at a top object and doesn't ask whether that object is active; "/Menu" therefore
  // matches only a top object.
  if (path.find('/') == std::string::npos) {
    AnyRoot([&](Object& r) { return (found = FindActive(r, path)) != nullptr; });
    return found;
  }
  std::string_view p(path);
  if (p.front() == '/') p.remove_prefix(1);
  const size_t slash = p.find('/');
  const std::string_view first = p.substr(0, slash);
  // Top objects may share a name, so a miss under one goes on to the next. "Menu/Panel/Title"
  // looks for "Panel/Title" under each "Menu".
  AnyRoot([&](Object& r) {
    if (r.name() != first || r.destroyPending()) return false;
    found = slash == std::string_view::npos ? &r : r.Find(p.substr(slash + 1));
    return found != nullptr;
  });
  return found;
}

// Without a delay the object is marked at once but stays in the tree until RunDestroys. With one
// it is unmarked until it falls due: a delay of 1.5 at time 12 ends in the first frame whose time
// reaches 13.5.
void Runtime::Destroy(Object* obj, float delay) {
  if (!obj || obj == sceneRoot_.get() || obj == keepRoot_.get()) return;
  if (delay <= 0) {
    obj->destroyPending_ = true;
    // The pending mark alone changes what Find answers for a bare name, so the tree version has to
    // move.
    NoteObjectChange();
    dueNow_.push_back(obj);
  } else {
    delayed_.push_back({obj, time_ + delay});
  }
}

void Runtime::DestroyNow(Object* obj) {
  if (!obj || obj == sceneRoot_.get() || obj == keepRoot_.get()) return;
  Kill(obj);
}

// Children are told before their parent, and a component that was never awoken gets no call.
void Runtime::CallDestroy(Object& o) {
  for (size_t i = 0; i < o.childCount(); ++i) CallDestroy(*o.child(i));
  for (auto& c : o.components_)
    if (c->awoken_) c->OnDestroy();
}

void Runtime::Kill(Object* o) {
  Object* p = o->parent_;
  // The roots, and objects already killed, have no parent, so a repeated Kill does nothing.
  if (!p) return;
  auto& sib = p->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == o; });
  if (it == sib.end()) return;
  std::shared_ptr<Object> hold = *it;  // alive until OnDestroy calls are done
  sib.erase(it);
  NoteObjectChange();
  // Passing false says the subtree is leaving, so it can bring no script to start.
  NoteListsChange(*o, false);
  o->destroyPending_ = true;
  CallDestroy(*o);
  // Cleared last, so OnDestroy can still climb to the parents, although walks from the roots no
  // longer reach this object.
  o->parent_ = nullptr;
}

void Runtime::RunDestroys() {
  // The queue is taken first; a Destroy made by an OnDestroy below lands in the emptied queue and
  // waits for the next frame.
  auto due = std::move(dueNow_);
  dueNow_.clear();
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (!it->obj) {
      it = delayed_.erase(it);
    } else if (it->at <= time_) {
      due.push_back(it->obj);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  // Each reference is read just before its Kill, because an earlier one in the list may have taken
  // this object away with its tree.
  for (auto& r : due)
    if (Object* o = r.get()) Kill(o);
}

void Runtime::RegisterPrefab(const std::string& path, PrefabBuilder build) { prefabs_[path] = std::move(build); }
// A path or cache the sprite already has is kept, so one sprite registered under two paths goes by
// the first.
void Runtime::RegisterSprite(const std::string& path, std::shared_ptr<Sprite> s) {
  if (s && s->path.empty()) s->path = path;
  if (s && !s->cache) s->cache = pictureCache_;
  sprites_[path] = std::move(s);
}
void Runtime::SetPictureCache(std::shared_ptr<const PictureCache> cache) {
  pictureCache_ = std::move(cache);
  // Unlike registration, this replaces a cache that a sprite already had.
  for (auto& [path, s] : sprites_)
    if (s) s->cache = pictureCache_;
}
// The path filled in here is the name RecordSound reports for the clip.
void Runtime::RegisterClip(const std::string& path, std::shared_ptr<AudioClip> c) {
  if (c && c->path.empty()) c->path = path;
  clips_[path] = std::move(c);
}
void Runtime::RegisterMaterial(const std::string& path, std::shared_ptr<Material> m) {
  if (m && m->path.empty()) m->path = path;
  materials_[path] = std::move(m);
}

// Works on the maps of shared pointers. An entry registered as null is returned as it is, without
// a log line.
template <class M>
static auto LoadFrom(const M& m, const std::string& path, const char* kind) -> typename M::mapped_type {
  auto it = m.find(path);
  if (it != m.end()) return it->second;
  core::Log(std::string(kind) + " not found: " + path);
  return nullptr;
}

std::shared_ptr<Sprite> Runtime::LoadSprite(const std::string& path) const { return LoadFrom(sprites_, path, "Sprite"); }
std::shared_ptr<AudioClip> Runtime::LoadClip(const std::string& path) const { return LoadFrom(clips_, path, "Clip"); }
std::shared_ptr<Material> Runtime::LoadMaterial(const std::string& path) const {
  return LoadFrom(materials_, path, "Material");
}

Object* Runtime::Instantiate(const std::string& prefab, const Vec3& pos, const Quat& rot, Object* parent) {
  auto it = prefabs_.find(prefab);
  if (it == prefabs_.end()) {
    core::Log("Resource not found: " + prefab);
    return nullptr;
  }
  const size_t slash = prefab.rfind('/');
  // Holds back Awake until the position and rotation are set, so scripts wake in their final
  // place. The object is named after the last path part: "Effects/Burst" makes "Burst".
  BeginBuild();
  Object* o = CreateObject(slash == std::string::npos ? prefab : prefab.substr(slash + 1), parent);
  it->second(*this, *o);
  o->SetPosition(pos);
  o->SetRotation(rot);
  EndBuild(o);
  return o;
}

void Runtime::OnComponentAdded(Component* c) {
  NoteObjectChange();
  switch (c->kind_) {
    case Component::Kind::Script:
      ++startChanges_;
      break;
    case Component::Kind::Animator:
    case Component::Kind::Particles:
      ++advancingChanges_;
      [[fallthrough]];
    default:
      // The runtime's own kinds are data (their classes are final, with no calls of their
      // own): nothing to wake or start, so nothing for the walk to wait for.
      c->awoken_ = c->started_ = true;
      return;
  }
  // During a build EndBuild wakes the tree when it is complete. Outside one, a script on a hidden
  // object is left for StartPending to wake once it is shown.
  if (building_ > 0) return;
  if (c->owner_->activeInHierarchy()) {
    c->awoken_ = true;
    c->Awake();
  }
}

void Runtime::AwakeTree(Object& o) {
  if (!o.activeSelf()) return;
  // A copy, because Awake may add components. Those are woken by OnComponentAdded itself, as no
  // build is open by then.
  auto comps = o.components_;
  for (auto& c : comps)
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (size_t i = 0; i < o.childCount(); ++i) AwakeTree(*o.child(i));
}

// Scans the subtree for what it holds and moves only the matching counters. A script to start
// implies that scripts were seen, so the descent can stop once toStart and advancing are both set.
void Runtime::NoteListsChange(const Object& top, bool shown) {
  bool scripts = false, toStart = false, advancing = false;
  auto scan = [&](auto& self, const Object& o) -> void {
    for (const auto& c : o.components_) {
      if (c->kind_ == Component::Kind::Script) {
        scripts = true;
        toStart = toStart || !c->started_;
      } else if (c->kind_ == Component::Kind::Animator || c->kind_ == Component::Kind::Particles) {
        advancing = true;
      }
    }
    for (size_t i = 0; i < o.children_.size() && !(toStart && advancing); ++i) self(self, *o.children_[i]);
  };
  scan(scan, top);
  if (scripts) ++scriptsChanges_;
  if (shown && toStart) ++startChanges_;
  if (advancing) ++advancingChanges_;
}

void Runtime::EndBuild(Object* subtree) {
  // Only the outermost build wakes anything. A scene builder that calls Instantiate takes the
  // count 1, 2, 1, 0, and the whole scene wakes at 0.
  if (--building_ == 0 && subtree && subtree->activeInHierarchy()) AwakeTree(*subtree);
}

void Runtime::StartPending() {
  // No script was added or brought into the shown tree and nothing waiting was switched
  // on: the walk would find nothing to wake or start.
  if (startWalkVersion_ == startChanges_ &&
      std::all_of(waitingToStart_.begin(), waitingToStart_.end(), [](const std::weak_ptr<Component>& w) {
        const auto c = w.lock();
        return !c || c->started_ || !c->enabled;
      }))
    return;
  // Noted before the walk, so scripts added by an Awake or Start below move the counter again and
  // get a walk next frame.
  startWalkVersion_ = startChanges_;
  waitingToStart_.clear();
  // Scripts are collected first and started after the walk, so everything the walk wakes is awake
  // before the first Start.
  std::vector<std::shared_ptr<Component>> toStart;
  VisitActive([&](Object& o) {
    // Index loop: Awake may add components.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (!c->started_ && c->enabled) toStart.push_back(o.components_[i]);
      else if (!c->started_) waitingToStart_.push_back(o.components_[i]);
    }
  });
  for (auto& c : toStart) {
    // An earlier Start may have started this script, or removed or doomed its object. If it is
    // still unstarted it goes on the waiting list.
    if (c->started_ || !c->owner_ || c->owner_->destroyPending_) {
      if (!c->started_) waitingToStart_.push_back(c);
      continue;
    }
    c->started_ = true;
    // The Update list holds started scripts only, so it must be gathered again to include this
    // one.
    ++scriptsChanges_;
    c->Start();
  }
}

// The down flag lasts for one Step; the held flag stays set until someone clears it.
void Runtime::PressPointer(Vec2 px) {
  input_.pointerDown = true;
  input_.pointerHeld = true;
  input_.pointerPosition = px;
}

// Collects every active button or blocking image under the press, picks the topmost, and decides
// separately whether the press is kept from the game.
void Runtime::DispatchUI() {
  if (!input_.pointerDown) return;
  struct Hit {
    int order;
    long seq;
    Object* obj;
    bool button;
  };
  std::vector<Hit> hits;
  long seq = 0;
  const float W = static_cast<float>(screenWidth()), H = static_cast<float>(screenHeight());
  ForEachObject(
      [&](Object& o) {
        // Counts visited objects, so among equal sort orders the one later in the tree lies on
        // top. A hit of order 10 beats one of order 0 whatever their sequence.
        ++seq;
        auto* b = o.GetComponent<UIButton>();
        auto* img = o.GetComponent<UIImage>();
        const bool button = b && b->enabled && b->interactable && b->onClick;
        const bool blocker = img && img->blocksInput;
        if (!button && !blocker) return;
        Rect r;
        if (!ComputeUIRect(o, W, H, &r) || !r.Contains(input_.pointerPosition)) return;
        int order = 0;
        // The nearest canvas going upwards sets the order; without one it is 0.
        for (Object* p = &o; p; p = p->parent())
          if (auto* cv = p->GetComponent<Canvas>()) {
            order = cv->sortOrder;
            break;
          }
        hits.push_back({order, seq, &o, button});
      },
      false);
  if (hits.empty()) return;
  auto top = std::max_element(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  // The top hit has the highest order, so this asks for a blocking image in that same order, even
  // one beneath the button. A button with no such image leaves the press visible to scripts too.
  const bool blocked = std::any_of(hits.begin(), hits.end(), [&](const Hit& h) {
    auto* img = h.obj->GetComponent<UIImage>();
    return img && img->blocksInput && h.order >= top->order;
  });
  ObjectRef target = top->obj;
  const bool isButton = top->button;
  if (blocked) {
    input_.pointerDown = false;
    input_.pointerTakenByUI = true;
  }
  if (isButton && target) {
    auto click = target->GetComponent<UIButton>()->onClick;  // copy: the handler may destroy it
    click();
  }
}

void Runtime::RecordSound(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip) return;
  PlayedSound s{frame_, clip->path, volume, clip};
  pendingSounds_.push_back(s);
  // The history stops growing at 200000 entries; later sounds still reach the pending list.
  if (soundHistory_.size() < 200000) soundHistory_.push_back(std::move(s));
}

// The lowest depth wins, and on a tie the first in tree order. Returns null when no shown, enabled
// camera is marked main.
Camera* Runtime::mainCamera() const {
  Camera* best = nullptr;
  VisitActive([&](Object& o) {
    if (auto* c = o.GetComponent<Camera>())
      if (c->isMain && c->enabled && (!best || c->depth < best->depth)) best = c;
  });
  return best;
}

void Runtime::Step(float dt) {
  if (quitDone_) return;
  ApplySceneLoad();
  dt_ = dt;
  time_ += dt;
  ++frame_;
  StartPending();
  // Ctrl+Q is the desktop's quit, on every screen.
  if (input_.KeyDown("Q", true)) quitRequested_ = true;
  // Runs before the updates, so a press taken by the UI is gone when scripts look for it.
  DispatchUI();

  // Only scripts have frame calls of their own; the runtime's components are data.
  // Disabled ones are listed too: one may be switched on before the GUI passes.
  std::vector<std::weak_ptr<Component>>& list = scripts_;
  auto gather = [&] {
    list.clear();
    scriptsVersion_ = scriptsChanges_;
    VisitActive([&](Object& o) {
      for (auto& c : o.components_)
        if (c->kind_ == Component::Kind::Script && c->started_) list.push_back(c);
    });
  };

  // The last frame's list holds while no script was started, moved, shown, hidden or taken away since.
  if (scriptsVersion_ != scriptsChanges_) gather();
  // Each script is checked again just before its call, since an earlier Update may have hidden,
  // disabled or removed it. One whose object merely waits for its destroy still runs.
  for (size_t i = 0; i < list.size(); ++i)
    if (auto c = LiveScript(list[i])) c->Update();

  auto advance = [dt](Component* c) {
    if (c->kind_ == Component::Kind::Animator) static_cast<Animator*>(c)->Advance(dt);
    else static_cast<ParticleSystem*>(c)->age += dt;
  };
  auto advances = [](const Component& c) {
    return c.kind_ == Component::Kind::Animator || c.kind_ == Component::Kind::Particles;
  };
  // This list holds raw pointers, so a component leaving the tree must move the counter before the
  // list is used again.
  if (advancingVersion_ != advancingChanges_) {
    advancingVersion_ = advancingChanges_;
    advancing_.clear();
    VisitActive([&](Object& o) {
      for (auto& c : o.components_)
        if (advances(*c)) advancing_.push_back(c.get());
    });
  }
  for (size_t i = 0; i < advancing_.size(); ++i) {
    advance(advancing_[i]);
    if (advancingVersion_ == advancingChanges_) continue;
    // A pose changed the tree: the rest as the tree is now, each once.
    const std::vector<Component*> done(advancing_.begin(), advancing_.begin() + static_cast<long>(i) + 1);
    // Walks the current tree instead of the old list, whose pointers may be gone. If the change
    // came at i = 2, the first three entries are in done and are skipped.
    VisitActive([&](Object& o) {
      for (size_t k = 0; k < o.components_.size(); ++k)
        if (Component* c = o.components_[k].get(); advances(*c) && std::find(done.begin(), done.end(), c) == done.end())
          advance(c);
    });
    // A value the counter doesn't reach in practice, so the next frame rebuilds the list.
    advancingVersion_ = ~0ull;
    break;
  }

  for (int pass = 0; pass < guiPassesPerFrame; ++pass) {
    // The same objects as for Update unless one was shown, hidden or moved since.
    if (scriptsVersion_ != scriptsChanges_) gather();
    for (size_t i = 0; i < list.size(); ++i)
      if (auto c = LiveScript(list[i])) c->OnGUI();
  }

  // After the GUI passes, so an object destroyed during Update still gets this frame's OnGUI.
  RunDestroys();

  if (quitRequested_ && !quitDone_) {
    // Includes inactive objects: whatever was awoken hears of the quit, and the flag set
    // afterwards makes later Steps return at once.
    ForEachObject([&](Object& o) {
      auto comps = o.components_;
      for (auto& c : comps)
        if (c->awoken_) c->OnApplicationQuit();
    });
    quitDone_ = true;
  }
  // Only the one-frame input is reset; held state, position and focus carry over.
  input_.pointerDown = false;
  input_.pointerUp = false;
  input_.escapeDown = false;
  input_.pointerTakenByUI = false;
  input_.pointerMoved = false;
  input_.keysDown.clear();
  input_.focusLost = false;
  // After the reset, so a hook may press for the next frame.
  for (auto& h : frameEndHooks) h(*this);
}

}  // namespace rt
