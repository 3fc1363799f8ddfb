// House-ads client: promotions drawn by content, loads on a timer, events from a per-frame pump.
#include "services/ads/ads_house.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace rt::ads {
namespace {

// Delivers the client's events inside the frame, on the main thread.
class HouseAdsPump : public Component {
 public:
  // The pump sits on a scene object while the client belongs to its user. The weak pointer keeps
  // the pump from prolonging the client's life, and once the client is gone Update does nothing.
  explicit HouseAdsPump(std::weak_ptr<HouseAdsClient> c) : client_(std::move(c)) {}
  void Update() override {
    if (auto c = client_.lock()) c->Pump(runtime().deltaTime());
  }

 private:
  std::weak_ptr<HouseAdsClient> client_;
};

// Pixels per density-independent unit: 320 dpi gives 2, and a device that reports no dpi gets 1.
float DpScale(const Runtime& rt) { return rt.device().dpi > 0 ? rt.device().dpi / 160.0f : 1.0f; }

// The usual smart-banner heights for short, phone and tall screens. A window wider than any phone
// or small tablet (600 units) counts as 600 wide: a desktop's dots per inch would otherwise leave a
// phone-shaped window's banner a sliver.
float SmartBannerHeight(const Runtime& rt) {
  // A 1200 by 1600 window at 96 dpi has a scale of 0.6, but 1200 / 600 raises the unit to 2. The
  // height is then 800 units, the banner 90 units or 180 pixels; with 0.6 it would be 54. The
  // limits belong to the lower step: exactly 400 gives 32, exactly 720 gives 50.
  const float unit = std::max(DpScale(rt), rt.screenWidth() / 600.0f);
  const float heightDp = rt.screenHeight() / unit;
  const float h = heightDp <= 400 ? 32.0f : heightDp <= 720 ? 50.0f : 90.0f;
  return h * unit;
}

template <class F, class... A>
void Fire(const F& handler, A&&... args) {
  const F copy = handler;  // the handler may replace itself
  if (copy) copy(std::forward<A>(args)...);
}

// Hides at once (it may be mid-frame) and removes at the end of the frame.
void Remove(ObjectRef& o) {
  // Emptying the reference makes a second call do nothing.
  if (Object* obj = o.get()) {
    obj->SetActive(false);
    obj->runtime().Destroy(obj);
  }
  o.reset();
}

// A banner is on screen when it has been shown, has loaded and is not destroyed. The three flags
// are kept apart, so Show and the end of the load may come in either order, and Sync applies the
// result to the view. The view itself is first made by a successful load.
class HouseBanner : public BannerView,
                    public HouseAdsClient::HouseAd,
                    public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(std::weak_ptr<HouseAdsClient> c, AdSize size, bool anchored, AdPosition at, int x, int y)
      : client_(std::move(c)), size_(size), anchored_(anchored), at_(at), x_(x), y_(y) {}
  ~HouseBanner() override { Remove(view_); }

  void LoadAd(const AdRequest& request) override {
    // A destroyed banner, or one whose client is gone, ignores the call without an event.
    if (auto c = client_.lock(); c && !destroyed_) c->BeginLoad(*this, request);
  }
  void Show() override {
    visible_ = true;
    Sync();
  }
  void Hide() override {
    visible_ = false;
    Sync();
  }
  void Destroy() override {
    destroyed_ = true;
    // Ends a load still running, so Pump will not finish it; nothing clears destroyed_ again.
    loading = false;
    Remove(view_);
  }
  float GetWidthInPixels() const override { return PixelSize().x; }
  float GetHeightInPixels() const override { return PixelSize().y; }
  void SetEdgeGap(float pixels) override {
    // A negative gap counts as 0. If there is no view yet, the value is kept and used when
    // MakeView lays it out.
    gap_ = std::max(0.0f, pixels);
    Relayout();
  }

  void FinishLoad(const std::string& failure) override {
    if (destroyed_) return;
    if (!failure.empty()) {
      Fire(events.failedToLoad, failure);
      return;
    }
    // Set before MakeView, whose Sync reads it; otherwise the new view would stay hidden. The
    // event comes last, so its handler finds the view in place.
    loaded_ = true;
    MakeView();
    Fire(events.loaded);
  }

  // Pump calls this each frame, so the banner follows a window that changes shape.
  void Relayout() override {
    auto c = client_.lock();
    Object* v = view_.get();
    if (!c || !v) return;
    Runtime& rt = c->runtime();
    const float W = static_cast<float>(rt.screenWidth()), H = static_cast<float>(rt.screenHeight());
    const auto* canvas = c->root()->GetComponent<Canvas>();
    // Screen pixels divided by this give canvas units: 180 pixels at a canvas scale of 1.5 are 120
    // units.
    const float s = canvas ? canvas->ScaleFor(W, H) : 1.0f;
    auto* t = v->GetComponent<RectTransform>();
    const Vec2 px = PixelSize();
    if (anchored_) {
      // Anchor 1 is the bottom, so y grows downwards and a bottom gap has to be negative to lift
      // the banner off its edge.
      const float edge = at_ == AdPosition::Bottom ? 1.0f : 0.0f;
      t->anchorMin = {0, edge};
      t->anchorMax = {1, edge};
      t->pivot = {0.5f, edge};
      t->anchoredPosition = {0, (at_ == AdPosition::Bottom ? -gap_ : gap_) / s};
      t->sizeDelta = {0, px.y / s};
    } else {
      // Position units become pixels through k and canvas units through s: x = 120 with k = 2 and
      // s = 1.5 lands at 160.
      const float k = DpScale(rt);
      t->Place({0, 0}, {x_ * k / s, y_ * k / s}, {px.x / s, px.y / s}, {0, 0});
    }
  }

 private:
  Vec2 PixelSize() const {
    auto c = client_.lock();
    if (!c) return {0, 0};
    const Runtime& rt = c->runtime();
    const float k = DpScale(rt);
    if (!size_.fullWidth) return {size_.width * k, size_.height * k};
    return {static_cast<float>(rt.screenWidth()), SmartBannerHeight(rt)};
  }

  void MakeView() {
    auto c = client_.lock();
    // A second load into the same banner reuses its view and does not stack another strip.
    if (!c || view_) return;
    Runtime& rt = c->runtime();
    Object* v = rt.CreateObject("Banner", c->EnsureRoot());
    v->AddComponent<RectTransform>();
    auto* strip = v->AddComponent<UIImage>();
    strip->color = {0.96f, 0.93f, 0.82f, 1};
    strip->blocksInput = true;  // a tap on the promotion is not a tap on the game
    // The slot's shape follows the screen, the creative keeps its own.
    Object* pic = rt.CreateObject("Creative", v);
    pic->AddComponent<RectTransform>()->Stretch();
    auto* img = pic->AddComponent<UIImage>();
    // at() throws on a missing key; this line is reached after FailureFor has found this creative
    // in the same call from Pump.
    img->sprite = rt.sprites().at(c->options().bannerCreative);
    img->preserveAspect = true;
    // Stored before the next two calls, since both work through view_.
    view_ = v;
    Relayout();
    Sync();
  }

  void Sync() {
    if (Object* v = view_.get()) v->SetActive(visible_ && loaded_ && !destroyed_);
  }

  std::weak_ptr<HouseAdsClient> client_;
  AdSize size_;
  bool anchored_;
  AdPosition at_;
  int x_, y_;
  float gap_ = 0;
  bool visible_ = false, loaded_ = false, destroyed_ = false;
  ObjectRef view_;
};

// Shared by the interstitial and the rewarded promotion: one full-screen view at a time.
class FullScreenAd : public HouseAdsClient::HouseAd {
 public:
  explicit FullScreenAd(std::weak_ptr<HouseAdsClient> c) : client_(std::move(c)) {}
  ~FullScreenAd() override { Remove(overlay_); }
  bool Loaded() const { return loaded_ && !destroyed_; }

 protected:
  // Opens the view; false when it cannot be shown.
  bool Open(const std::string& name, const std::string& creative, std::function<void()> onClose) {
    auto c = client_.lock();
    // An ad already on screen, not loaded or destroyed is refused here, so one ad cannot stack two
    // views.
    if (!c || !Loaded() || overlay_) return false;
    overlay_ = c->OpenOverlay(name, creative, std::move(onClose));
    // When no view could be made, loaded_ is left alone and the load is not used up.
    if (!overlay_) return false;
    loaded_ = false;  // one showing per load
    shownAt_ = c->clock();
    return true;
  }
  // Closes the view; false when none was up.
  bool Close() {
    if (!overlay_) return false;
    Remove(overlay_);
    return true;
  }
  void Post(std::function<void()> e) {
    // Show and the closing handlers send their events through the client instead of calling the
    // game's handler themselves; with no client left, the event is dropped.
    if (auto c = client_.lock()) c->Post(std::move(e));
  }
  float SecondsUp() const {
    auto c = client_.lock();
    return c ? c->clock() - shownAt_ : 0.0f;
  }
  void Begin(const AdRequest& r) {
    if (auto c = client_.lock(); c && !destroyed_) c->BeginLoad(*this, r);
  }
  void Finish(const std::string& failure) {
    // A failed load does not clear loaded_, so an ad loaded earlier and not yet shown can still be
    // shown.
    if (!destroyed_ && failure.empty()) loaded_ = true;
  }
  void MarkDestroyed() {
    destroyed_ = true;
    loading = false;
    Remove(overlay_);
  }
  bool destroyed() const { return destroyed_; }
  std::weak_ptr<HouseAdsClient> client_;

 private:
  bool loaded_ = false, destroyed_ = false;
  float shownAt_ = 0;
  ObjectRef overlay_;
};

class HouseInterstitial : public InterstitialAd,
                          public FullScreenAd,
                          public std::enable_shared_from_this<HouseInterstitial> {
 public:
  using FullScreenAd::FullScreenAd;
  void LoadAd(const AdRequest& request) override { Begin(request); }
  bool IsLoaded() const override { return Loaded(); }
  void Show() override {
    // The view's close button keeps this handler. A weak pointer there avoids a cycle in which the
    // ad's own view would keep the ad alive.
    std::weak_ptr<HouseInterstitial> self = weak_from_this();
    auto c = client_.lock();
    if (!c) return;
    if (!Open("Interstitial", c->options().interstitialCreative, [self] {
          if (auto s = self.lock()) s->OnClose();
        }))
      return;
    Post([self] {
      // Checked again on delivery, because Destroy may be called after the event was posted, and a
      // destroyed ad must send none.
      if (auto s = self.lock(); s && !s->destroyed()) Fire(s->events.opening);
    });
  }
  void Destroy() override { MarkDestroyed(); }
  void FinishLoad(const std::string& failure) override {
    if (destroyed()) return;
    Finish(failure);
    if (failure.empty()) Fire(events.loaded);
    else Fire(events.failedToLoad, failure);
  }

 private:
  void OnClose() {
    // A second click finds no view, so closed is reported once per showing.
    if (!Close()) return;
    std::weak_ptr<HouseInterstitial> self = weak_from_this();
    Post([self] {
      if (auto s = self.lock(); s && !s->destroyed()) Fire(s->events.closed);
    });
  }
};

class HouseRewarded : public RewardedAd, public FullScreenAd, public std::enable_shared_from_this<HouseRewarded> {
 public:
  using FullScreenAd::FullScreenAd;
  void LoadAd(const AdRequest& request) override { Begin(request); }
  bool IsLoaded() const override { return Loaded(); }
  void Show() override {
    std::weak_ptr<HouseRewarded> self = weak_from_this();
    auto c = client_.lock();
    if (!c) return;
    if (!Open("Rewarded", c->options().rewardedCreative, [self] {
          if (auto s = self.lock()) s->OnClose();
        })) {
      // Unlike the interstitial, which returns without an event, a refused rewarded ad reports
      // failedToShow.
      Post([self] {
        if (auto s = self.lock()) Fire(s->events.failedToShow, std::string("The rewarded ad is not ready"));
      });
      return;
    }
    Post([self] {
      if (auto s = self.lock()) Fire(s->events.opening);
    });
  }
  void FinishLoad(const std::string& failure) override {
    Finish(failure);
    if (failure.empty()) Fire(events.loaded);
    else Fire(events.failedToLoad, failure);
  }

 private:
  void OnClose() {
    const float up = SecondsUp();
    if (!Close()) return;
    auto c = client_.lock();
    // The time is measured from Open on the client's clock, and reaching the limit exactly is
    // enough: with a limit of 5, closing at 4.9 s sends closed alone, at 5.0 s the reward too.
    const bool paid = c && up >= c->options().rewardAfterSeconds;
    std::weak_ptr<HouseRewarded> self = weak_from_this();
    Post([self, paid] {
      auto s = self.lock();
      if (!s) return;
      // The reward goes out before closed, so a handler that ends the matter on closing already
      // knows of it.
      if (paid) Fire(s->events.earnedReward, std::string("Hint"), 1.0);
      Fire(s->events.closed);
    });
  }
};

}  // namespace

HouseAdsClient::HouseAdsClient(Runtime& rt, HouseAdsOptions opt) : rt_(rt), opt_(std::move(opt)) {}

HouseAdsClient::~HouseAdsClient() = default;

// With ads switched off the result is 0; StartScreen copies it to BannerRoom each frame, so no
// room is then reported.
float HouseAdsClient::SmartBannerHeightInPixels() const { return opt_.enabled ? SmartBannerHeight(rt_) : 0.0f; }

void HouseAdsClient::Initialize(const std::string& appId) {
  appId_ = appId;
  initialized_ = true;
  EnsureRoot();
  // A promotion over the game is the game put in the background: its clock waits.
  std::weak_ptr<HouseAdsClient> self = weak_from_this();
  // The runtime keeps this check, so it holds the client weakly and answers false once the client
  // is gone.
  rt_.SetCoverCheck([self] {
    auto c = self.lock();
    return c && c->overlayShowing();
  });
}

// Makes the shared parent of all views on first use, or anew if the old one is gone. It survives
// scene loads, and so do the views and the pump under it. The pump needs weak_from_this, which
// works once a shared_ptr owns the client, so this cannot be done in the constructor.
Object* HouseAdsClient::EnsureRoot() {
  if (Object* r = root_.get()) return r;
  Object* r = rt_.CreateObject("HouseAds");
  rt_.DontDestroyOnLoad(r);
  r->AddComponent<Canvas>()->sortOrder = opt_.sortOrder;
  r->AddComponent<HouseAdsPump>(weak_from_this());
  root_ = r;
  return r;
}

template <class T>
std::shared_ptr<T> HouseAdsClient::Track(std::shared_ptr<T> ad) {
  EnsureRoot();
  // The list holds weak pointers: the caller owns the ad, and letting go of it is enough for Pump
  // to drop the entry.
  ads_.push_back(ad);
  return ad;
}

std::shared_ptr<BannerView> HouseAdsClient::CreateBanner(const std::string& unitId, AdSize size, AdPosition at) {
  auto b = std::make_shared<HouseBanner>(weak_from_this(), size, true, at, 0, 0);
  b->unitId = unitId;
  // Recorded because FailureFor looks the creative up by this name when the load ends.
  b->creative = opt_.bannerCreative;
  return Track(b);
}

std::shared_ptr<BannerView> HouseAdsClient::CreateBanner(const std::string& unitId, AdSize size, int x, int y) {
  // A custom banner keeps its given size even if the caller asked for full width. The Top passed
  // below has no effect, since an unanchored banner is placed by x and y.
  size.fullWidth = false;
  auto b = std::make_shared<HouseBanner>(weak_from_this(), size, false, AdPosition::Top, x, y);
  b->unitId = unitId;
  b->creative = opt_.bannerCreative;
  return Track(b);
}

std::shared_ptr<InterstitialAd> HouseAdsClient::CreateInterstitial(const std::string& unitId) {
  auto a = std::make_shared<HouseInterstitial>(weak_from_this());
  a->unitId = unitId;
  a->creative = opt_.interstitialCreative;
  return Track(a);
}

std::shared_ptr<RewardedAd> HouseAdsClient::CreateRewarded(const std::string& unitId) {
  auto a = std::make_shared<HouseRewarded>(weak_from_this());
  a->unitId = unitId;
  a->creative = opt_.rewardedCreative;
  return Track(a);
}

// Nothing is fetched here: the call starts a countdown that Pump finishes. Calling again during a
// load restarts the delay.
void HouseAdsClient::BeginLoad(HouseAd& ad, const AdRequest& request) {
  lastRequest_ = request;
  ad.loading = true;
  ad.loadLeft = opt_.loadDelay;
  ad.loadFrame = rt_.frameCount();
}

// The first reason that applies is reported, so switched-off ads hide a missing unit identifier,
// and that hides a missing creative. The ads take an empty result as success.
std::string HouseAdsClient::FailureFor(const HouseAd& ad) const {
  if (!opt_.enabled) return kNoAdsMessage;
  if (ad.unitId.empty()) return "No ad unit identifier is set for this ad";
  if (!failMessage_.empty()) return failMessage_;
  if (!rt_.sprites().count(ad.creative)) return "House ad creative not found: " + ad.creative;
  return "";
}

bool HouseAdsClient::overlayShowing() const {
  Object* r = root_.get();
  if (!r) return false;
  // Views are recognised by name, so these two must match the names that the Show methods pass to
  // Open. A banner is a child too but does not cover the game.
  for (const auto& ch : r->children())
    if (ch->activeSelf() && !ch->destroyPending() && (ch->name() == "Interstitial" || ch->name() == "Rewarded"))
      return true;
  return false;
}

// Advances the clock, handles Escape, moves the loads on and then delivers the queued events, so a
// promotion closed by Escape can report it in the same frame.
void HouseAdsClient::Pump(float dt) {
  clock_ += dt;
  // Escape (a phone's back key) closes a promotion as its Close button does, and goes no further.
  if (rt_.input().escapeDown && overlayShowing()) {
    for (const auto& ch : root_->children()) {
      Object* close = ch->activeSelf() && !ch->destroyPending() ? ch->FindChild("Close") : nullptr;
      auto* b = close ? close->GetComponent<UIButton>() : nullptr;
      if (!b || !b->onClick) continue;
      auto click = b->onClick;  // the handler removes the view
      // Cleared before the click, so components updated later in this frame do not see the key;
      // the menu would quit on it.
      rt_.input().escapeDown = false;
      click();
      // Stops at once, since the handler has just changed the views this loop walks over.
      break;
    }
  }
  // Strong pointers keep each ad alive while its handlers run. ads_ is replaced before any load
  // finishes, so a handler that creates an ad adds to the new list and does not disturb the loop.
  std::vector<std::shared_ptr<HouseAd>> live;
  std::vector<std::weak_ptr<HouseAd>> keep;
  for (auto& w : ads_)
    if (auto a = w.lock()) {
      live.push_back(a);
      keep.push_back(w);
    }
  ads_ = std::move(keep);
  for (auto& a : live) {
    a->Relayout();
    // Never in the frame of the load call: loads are asynchronous.
    if (!a->loading || a->loadFrame == rt_.frameCount()) continue;
    // With a delay of 0.1 and frames of 0.04 s the rest is 0.06, 0.02, -0.02: the load ends in the
    // third frame after the call.
    a->loadLeft -= dt;
    if (a->loadLeft > 0) continue;
    // Cleared before FinishLoad, so a handler may start the next load on the same ad and its flag
    // stays set.
    a->loading = false;
    a->FinishLoad(FailureFor(*a));
  }
  // The queue is moved out first: events posted by these handlers wait for the next frame and do
  // not grow the list being walked. The clear gives the moved-from queue a definite empty state.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) e();
}

Object* HouseAdsClient::OpenOverlay(const std::string& name, const std::string& creative,
                                    std::function<void()> onClose) {
  auto it = rt_.sprites().find(creative);
  // Checked before any object is created, so a missing creative leaves no half-built view; Open
  // then returns false.
  if (it == rt_.sprites().end()) return nullptr;
  Object* o = rt_.CreateObject(name, EnsureRoot());
  o->AddComponent<RectTransform>()->Stretch();
  auto* back = o->AddComponent<UIImage>();
  back->color = {0.04f, 0.07f, 0.05f, 0.94f};
  back->blocksInput = true;  // the game sees no tap while the promotion is up

  Object* pic = rt_.CreateObject("Creative", o);
  pic->AddComponent<RectTransform>()->Stretch(60, 200, 60, 160);
  auto* img = pic->AddComponent<UIImage>();
  img->sprite = it->second;
  img->preserveAspect = true;

  // Pump looks for a child of this name with a UIButton when Escape is pressed, so renaming it
  // would cut off the key.
  Object* close = rt_.CreateObject("Close", o);
  close->AddComponent<RectTransform>()->Place({1, 0}, {-40, 50}, {130, 130}, {1, 0});
  auto* disc = close->AddComponent<UIImage>();
  close->AddComponent<UIButton>()->onClick = std::move(onClose);
  // The game's own close picture when it has one; a plain disc with an X otherwise.
  auto art = rt_.sprites().find("Ads/Close");
  // An entry without a picture also falls through to the drawn disc.
  if (art != rt_.sprites().end() && art->second) {
    disc->sprite = art->second;
    disc->preserveAspect = true;
    return o;
  }
  disc->color = {1, 1, 1, 0.92f};
  // Half of the 130 by 130 button, which rounds the square into a circle.
  disc->cornerRadius = 65;
  Object* label = rt_.CreateObject("Label", close);
  label->AddComponent<RectTransform>()->Stretch();
  auto* x = label->AddComponent<UIText>();
  x->SetText("X");
  x->fontSize = 72;
  x->bold = true;
  x->color = {0.15f, 0.15f, 0.15f, 1};
  return o;
}

}  // namespace rt::ads
