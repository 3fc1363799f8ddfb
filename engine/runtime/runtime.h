// The game runtime: scenes, frames, resources, input, time, sound requests.
#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/random.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/camera.h"
#include "engine/runtime/object.h"
#include "engine/runtime/store.h"

namespace rt {

struct DeviceInfo {
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160.0f;
  // "English", "ChineseSimplified", "ChineseTraditional", ...
  std::string systemLanguage = "English";
};

// System language name for a POSIX locale string ("zh_CN.UTF-8" -> "ChineseSimplified").
std::string LanguageFromLocale(const std::string& locale);

// A key that went down, by SDL's key name ("P", "Left", "Return", "F11").
struct KeyPress {
  std::string name;
  bool ctrl = false;
};

struct InputState {
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;
  bool pointerUp = false;  // went up this frame
  Vec2 pointerPosition{0, 0};  // screen pixels, origin top-left
  bool escapeDown = false;
  bool multiTouchEnabled = true;
  // A UI element that takes input (an ad covering the screen) had the press.
  bool pointerTakenByUI = false;
  bool pointerMoved = false;  // a mouse moved this frame (touches do not count)
  std::vector<KeyPress> keysDown;  // went down this frame, Escape included
  // The window has the keyboard focus and is shown; a front end or script sets it.
  bool focused = true;
  // It lost the focus or was hidden since the last frame, even if it is back by now.
  bool focusLost = false;
  bool KeyDown(const std::string& name, bool ctrl = false) const {
    for (const KeyPress& k : keysDown)
      if (k.name == name && k.ctrl == ctrl) return true;
    return false;
  }
};

struct PlayedSound {
  long frame = 0;
  std::string clip;
  float volume = 1;
  std::shared_ptr<AudioClip> data;
};

class Runtime {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;
  using PrefabBuilder = std::function<void(Runtime&, Object& root)>;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- scenes
  void RegisterScene(const std::string& name, SceneBuilder build);
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Loads at the end of the current frame (before the next one runs).
  void LoadScene(const std::string& name);
  // Builds a scene now (first scene, tests).
  void LoadSceneNow(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  const std::string& pendingScene() const { return pendingScene_; }
  // The object and its tree stay alive across scene loads.
  void DontDestroyOnLoad(Object* obj);

  // --- objects
  // New object in the current scene (or under `parent`).
  Object* CreateObject(const std::string& name, Object* parent = nullptr);
  // "A/B/C" from a scene root; a bare name finds an active object anywhere.
  Object* Find(const std::string& path) const;
  // Destroys at the end of this frame, or after `delay` seconds.
  void Destroy(Object* obj, float delay = 0.0f);
  void DestroyNow(Object* obj);
  std::vector<Object*> RootObjects() const;
  // Still in the scene or among the survivors (not taken away with a destroyed tree).
  bool InTree(const Object& o) const {
    const Object* top = &o;
    while (top->parent()) top = top->parent();
    return top == sceneRoot_.get() || top == keepRoot_.get();
  }
  // The top objects in order, scene first, until fn returns true; true if it did. For
  // looks only: fn must not add or take away top objects. No list is made.
  template <class F>
  bool AnyRoot(F&& fn) const {
    for (const auto* top : {sceneRoot_.get(), keepRoot_.get()})
      for (const auto& c : top->children())
        if (fn(*c)) return true;
    return false;
  }
  // Calls fn for every object of the scene and the survivors, depth first.
  void ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive = true) const;
  // Moves on whenever a lookup over the tree could answer differently: an object made,
  // renamed, shown, hidden, moved, destroyed or given a component. Equal: same answers.
  uint64_t treeVersion() const { return treeVersion_; }

  // --- resources
  void RegisterPrefab(const std::string& path, PrefabBuilder build);
  void RegisterSprite(const std::string& path, std::shared_ptr<Sprite> s);
  // Every sprite, registered before or after, keeps its drawn pixels in `cache` (null: none).
  void SetPictureCache(std::shared_ptr<const PictureCache> cache);
  const std::shared_ptr<const PictureCache>& pictureCache() const { return pictureCache_; }
  void RegisterClip(const std::string& path, std::shared_ptr<AudioClip> c);
  void RegisterMaterial(const std::string& path, std::shared_ptr<Material> m);
  bool HasPrefab(const std::string& path) const { return prefabs_.count(path) != 0; }
  // Null and one log line on a miss.
  std::shared_ptr<Sprite> LoadSprite(const std::string& path) const;
  std::shared_ptr<AudioClip> LoadClip(const std::string& path) const;
  std::shared_ptr<Material> LoadMaterial(const std::string& path) const;
  Object* Instantiate(const std::string& prefab, const Vec3& pos, const Quat& rot, Object* parent = nullptr);
  const std::map<std::string, std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  const std::map<std::string, std::shared_ptr<AudioClip>>& clips() const { return clips_; }
  // Pictures a later screen shows at once, in the order it first draws them: a front end
  // makes them ahead in frames that change nothing, so that screen opens without the wait.
  void PrepareAhead(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& s : sprites)
      if (s) ahead_.push_back(s);
  }
  // The next picture to make ahead, taken off the list; null when none is left.
  std::shared_ptr<Sprite> TakeNextToPrepare() {
    if (ahead_.empty()) return nullptr;
    auto s = std::move(ahead_.front());
    ahead_.pop_front();
    return s;
  }
  size_t waitingToPrepare() const { return ahead_.size(); }

  // --- frames
  // Runs one frame of `dt` seconds: load, start, update, GUI passes, destroys.
  void Step(float dt);
  long frameCount() const { return frame_; }
  float deltaTime() const { return dt_; }
  // Seconds since the application started (sum of frame times).
  float time() const { return time_; }
  // Something of the game's falls due at game time `at` (a countdown's end): a front end
  // that waits while nothing changes wakes for it. The soonest still ahead counts.
  void WantFrameAt(float at) { wantedAt_ = wantedAt_ > time_ ? std::min(wantedAt_, at) : at; }
  // Seconds until then; a large number when nothing is due.
  float secondsToWantedFrame() const { return wantedAt_ > time_ ? wantedAt_ - time_ : 1e9f; }
  // Game seconds from the end of the last frame in which, as far as anything running can
  // tell, nothing changes unless input comes: the soonest of the wanted frame, a delayed
  // destroy and every running script's QuietFor. 0 when something cannot tell (a script
  // that does not say, an animation or burst playing, a scene or components to start,
  // frame hooks, a cover or pictures to make ahead): look again at the usual idle rate.
  float QuietFor() const;
  int guiPassesPerFrame = 2;  // a phone runtime runs layout and repaint passes
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Set when the quit calls have been made; the front end stops.
  bool quitDone() const { return quitDone_; }
  // Something outside the game's screens (a full-screen promotion) covers the
  // screen now, as the one who can cover it answers.
  void SetCoverCheck(std::function<bool()> check) { coverCheck_ = std::move(check); }
  bool covered() const { return coverCheck_ && coverCheck_(); }
  // The game holds its sounds (paused); a front end stops what is playing.
  void SetSoundsHeld(bool on) { soundsHeld_ = on; }
  bool soundsHeld() const { return soundsHeld_; }

  // --- input (a front end or script fills it before each frame)
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  // Convenience for tests and scripts: press at pixel (x, y) this frame.
  void PressPointer(Vec2 px);

  // --- devices
  DeviceInfo& device() { return device_; }
  const DeviceInfo& device() const { return device_; }
  int screenWidth() const { return device_.screenWidth; }
  int screenHeight() const { return device_.screenHeight; }
  Camera* mainCamera() const;
  KeyValueStore& store() { return *store_; }
  void SetStore(std::shared_ptr<KeyValueStore> s) { store_ = std::move(s); }
  // Fonts for content that draws from glyphs; null without a window.
  TextRasterizer* textRasterizer() const { return text_; }
  void SetTextRasterizer(TextRasterizer* t) { text_ = t; }

  // --- sound: what was asked to play (a front end plays it, tests read it)
  void RecordSound(const std::shared_ptr<AudioClip>& clip, float volume);
  std::vector<PlayedSound> TakeSounds() { return std::move(pendingSounds_); }
  const std::vector<PlayedSound>& soundHistory() const { return soundHistory_; }
  void ClearSoundHistory() { soundHistory_.clear(); }

  // --- the game's state: one value of each type per runtime, made on first use and
  // kept until the runtime goes, so a fresh runtime is a fresh game.
  template <class T>
  T& State();
  // The game's random source (seeded from --seed).
  core::Random& random() { return State<core::Random>(); }

  // Called at the end of every frame (bots, dumps, screenshots hook in here).
  std::vector<std::function<void(Runtime&)>> frameEndHooks;

 private:
  // ForEachObject over the active objects without a std::function call per object:
  // the frame loop walks the tree several times a frame.
  template <class F>
  static void VisitActive(Object& o, F& fn) {
    if (!o.activeSelf()) return;
    fn(o);
    // Index loop: fn may add children.
    for (size_t i = 0; i < o.childCount(); ++i) VisitActive(*o.child(i), fn);
  }
  template <class F>
  void VisitActive(F&& fn) const {
    // The top objects as they stood when the walk began (fn may add some); most
    // scenes have a few dozen, so no list is made on the heap.
    constexpr size_t kMost = 64;
    const size_t n = sceneRoot_->childCount() + keepRoot_->childCount();
    if (n > kMost) {
      for (Object* r : RootObjects()) VisitActive(*r, fn);
      return;
    }
    Object* tops[kMost];
    size_t k = 0;
    for (const auto* top : {sceneRoot_.get(), keepRoot_.get()})
      for (const auto& c : top->children()) tops[k++] = c.get();
    for (size_t i = 0; i < k; ++i) VisitActive(*tops[i], fn);
  }
  // The script if it still runs: there, switched on and shown.
  static std::shared_ptr<Component> LiveScript(const std::weak_ptr<Component>& w) {
    auto c = w.lock();
    if (!c || !c->enabled || !c->owner_ || !c->owner_->parent_ || !c->owner_->activeInHierarchy()) return nullptr;
    return c;
  }
  void ApplySceneLoad();
  void BeginBuild() { ++building_; }
  void NoteObjectChange() { ++treeVersion_; }
  // A subtree was shown, hidden, moved or taken away: which frame lists it can change.
  // Most changes in play (a path piece shown, a burst gone) touch none of them.
  void NoteListsChange(const Object& subtree, bool shown);
  void EndBuild(Object* subtree);
  void AwakeTree(Object& o);
  void StartPending();
  void DispatchUI();
  void RunDestroys();
  void Kill(Object* o);
  void CallDestroy(Object& o);
  friend class Object;
  void OnComponentAdded(Component* c);

  // First, so it outlives the scene: components reach it while they go.
  std::map<std::type_index, std::shared_ptr<void>> states_;
  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, PrefabBuilder> prefabs_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::shared_ptr<const PictureCache> pictureCache_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<Material>> materials_;
  std::deque<std::shared_ptr<Sprite>> ahead_;
  std::shared_ptr<Object> sceneRoot_;
  std::shared_ptr<Object> keepRoot_;
  std::string activeScene_;
  std::string pendingScene_;
  struct Delayed {
    ObjectRef obj;
    float at;
  };
  std::vector<Delayed> delayed_;
  std::vector<ObjectRef> dueNow_;
  int building_ = 0;
  uint64_t treeVersion_ = 0;
  // Each frame list is made again only when its own count moved: a script to wake or
  // start may have come into the shown tree; scripts were started, shown, hidden, moved or
  // taken away; animators or bursts were added, shown, hidden, moved or taken away.
  uint64_t startChanges_ = 0, scriptsChanges_ = 0, advancingChanges_ = 0;
  // What the last walk for components to start saw; with nothing changed since, the
  // next walk would find nothing. Waiting: awoken but switched off, so not yet started.
  uint64_t startWalkVersion_ = ~0ull;
  std::vector<std::weak_ptr<Component>> waitingToStart_;
  // The started scripts in tree order, kept from frame to frame while nothing changes.
  std::vector<std::weak_ptr<Component>> scripts_;
  uint64_t scriptsVersion_ = ~0ull;
  // Animators and particle bursts in tree order, the same way.
  std::vector<Component*> advancing_;
  uint64_t advancingVersion_ = ~0ull;
  long frame_ = 0;
  float dt_ = 0;
  float time_ = 0;
  float wantedAt_ = 0;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool soundsHeld_ = false;
  std::function<bool()> coverCheck_;
  InputState input_;
  DeviceInfo device_;
  std::shared_ptr<KeyValueStore> store_;
  TextRasterizer* text_ = nullptr;
  std::vector<PlayedSound> pendingSounds_;
  std::vector<PlayedSound> soundHistory_;
};

template <class T>
T& Runtime::State() {
  auto& slot = states_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace rt
