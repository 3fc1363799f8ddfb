// The house-ads client: asynchronous loads, failures, views and sizes, full-screen promotions.
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include "content/scenes/parts.h"
#include "engine/core/log.h"
#include "services/ads/ads_house.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace {

using namespace rt::ads;

// Checks the house-ads client on a runtime that is stepped by hand at 64 frames a second. A test
// makes the client, creates an ad, usually subscribes to its events, asks for a load and then
// steps frames, because a load never finishes inside the call. What is shown appears as objects
// under HouseAds, and sizes, positions and button presses are checked there. The fixture's delay
// must be set before Make, which copies it into the client's options.
class HouseAds : public test_support::GameTest {
 protected:
  HouseAds() : GameTest(1.0f / 64) { content::RegisterMenuResources(rt); }
  void Make(HouseAdsOptions o = {}) {
    // The fixture's delay replaces any set in the options passed in.
    o.loadDelay = delay;
    client = std::make_shared<HouseAdsClient>(rt, o);
    client->Initialize("app");
  }
  // Subscribes `e` so that every event lands in `seen`.
  void Watch(AdEvents& e) {
    // The frame number is kept with the event, so a test can tell when a load finished and not
    // just that it did.
    e.loaded = [this] { seen.push_back("loaded@" + std::to_string(rt.frameCount())); };
    e.failedToLoad = [this](const std::string& m) { seen.push_back("failed:" + m); };
    e.opening = [this] { seen.push_back("opening"); };
    e.closed = [this] { seen.push_back("closed"); };
  }
  void Press(const std::string& path) {
    rt::Rect r;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(rt::ComputeUIRect(*rt.Find(path), rt.screenWidth(), rt.screenHeight(), &r)) << path;
    rt.PressPointer(r.center());
    Frames(1);
  }
  float delay = 0.25f;
  std::shared_ptr<HouseAdsClient> client;
  std::vector<std::string> seen;
};

TEST_F(HouseAds, LoadsFinishLaterInAFrameNeverInsideTheCall) {
  // Even without a delay the result must wait for the next frame, so a caller can finish its own
  // work before the event arrives.
  delay = 0;
  Make();
  Frames(1);
  auto ad = client->CreateInterstitial("unit");
  Watch(ad->events);
  const long callFrame = rt.frameCount();
  ad->LoadAd(AdRequest{});
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(ad->IsLoaded());
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"loaded@" + std::to_string(callFrame + 1)});
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(HouseAds, TheLoadDelayIsHonoured) {
  Make();
  auto ad = client->CreateInterstitial("unit");
  Watch(ad->events);
  ad->LoadAd(AdRequest{});
  Frames(15);  // 0.23 s
  EXPECT_TRUE(seen.empty());
  // Frame 17 is at 0.266 s, past the delay of 0.25 s, which is 16 frames.
  Frames(2);
  EXPECT_EQ(seen.size(), 1u);
}

struct FailCase {
  bool enabled;
  const char* unit;
  // Empty means that no failure is forced.
  const char* failWith;
  const char* message;
};

// The fixture is already a test class, so the parameter is added through the interface alone.
class HouseAdsFailures : public HouseAds, public ::testing::WithParamInterface<FailCase> {};

TEST_P(HouseAdsFailures, SayWhy) {
  const FailCase& c = GetParam();
  HouseAdsOptions o;
  o.enabled = c.enabled;
  Make(o);
  client->SetFailLoads(c.failWith);
  auto b = client->CreateBanner(c.unit, AdSize::SmartBanner(), AdPosition::Bottom);
  Watch(b->events);
  b->LoadAd(AdRequest{});
  // Shown while the load is still pending, so the failure has to cancel a banner that was already
  // asked for.
  b->Show();
  Frames(30);
  EXPECT_EQ(seen, std::vector<std::string>{std::string("failed:") + c.message});
  EXPECT_EQ(rt.Find("HouseAds/Banner"), nullptr) << "a failed banner draws nothing";
}

// Each row has a single cause of failure: ads switched off, no unit identifier, or a forced
// message. That way the text can come from one place only.
INSTANTIATE_TEST_SUITE_P(Reasons, HouseAdsFailures,
                         ::testing::Values(FailCase{false, "unit", "", kNoAdsMessage},
                                           FailCase{true, "", "", "No ad unit identifier is set for this ad"},
                                           FailCase{true, "unit", "No fill", "No fill"}));

TEST_F(HouseAds, AMissingCreativeFailsTheLoad) {
  HouseAdsOptions o;
  o.interstitialCreative = "Ads/Nothing";
  Make(o);
  auto ad = client->CreateInterstitial("unit");
  Watch(ad->events);
  ad->LoadAd(AdRequest{});
  Frames(30);
  EXPECT_EQ(seen, std::vector<std::string>{"failed:House ad creative not found: Ads/Nothing"});
}

TEST_F(HouseAds, ADestroyedAdSendsNothingMore) {
  Make();
  auto ad = client->CreateInterstitial("unit");
  Watch(ad->events);
  ad->LoadAd(AdRequest{});
  // Destroyed with its load still pending. The 30 frames after it run well past the delay, so a
  // late event would be caught.
  ad->Destroy();
  Frames(30);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(ad->IsLoaded());
}

struct SizeCase {
  int w, h;
  float dpi;
  float bannerHeightPx;
};

class SmartBannerSize : public HouseAds, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SmartBannerSize, SpansTheWidthWithTheScreensHeight) {
  const SizeCase& c = GetParam();
  // The screen is set before the client and the banner exist, so the size is worked out from these
  // values.
  rt.device().screenWidth = c.w;
  rt.device().screenHeight = c.h;
  rt.device().dpi = c.dpi;
  Make();
  auto b = client->CreateBanner("unit", AdSize::SmartBanner(), AdPosition::Bottom);
  b->LoadAd(AdRequest{});
  b->Show();
  Frames(20);
  EXPECT_FLOAT_EQ(b->GetWidthInPixels(), c.w);
  EXPECT_FLOAT_EQ(b->GetHeightInPixels(), c.bannerHeightPx);
  rt::Rect r;
  ASSERT_TRUE(rt::ComputeUIRect(*rt.Find("HouseAds/Banner"), c.w, c.h, &r));
  EXPECT_NEAR(r.h, c.bannerHeightPx, 0.5);
  EXPECT_NEAR(r.y + r.h, c.h, 0.5);
}

// The height is 90, 50 or 32 units times the pixels per unit. At 160 dpi a unit is one pixel, so
// 960 pixels of height give 90 and 320 give 32. At 480 dpi a unit is 3 pixels, the screen is 640
// units high, and 50 units make 150. In the 96 dpi rows the width counts as 600 units: 1080 / 600
// is 1.8 and 90 * 1.8 is 162, while 540 / 600 is 0.9 and gives 81.
INSTANTIATE_TEST_SUITE_P(Screens, SmartBannerSize,
                         ::testing::Values(SizeCase{540, 960, 160, 90}, SizeCase{1080, 1920, 480, 150},
                                           SizeCase{480, 320, 160, 32},
                                           // A tall window on a desktop screen: 1080 pixels count as 600 units.
                                           SizeCase{1080, 2340, 96, 162}, SizeCase{540, 960, 96, 81}));

TEST_F(HouseAds, AnEdgeGapLiftsTheBannerOffItsEdge) {
  rt.device().screenWidth = 540;
  rt.device().screenHeight = 960;
  rt.device().dpi = 160;
  Make();
  for (const AdPosition at : {AdPosition::Bottom, AdPosition::Top}) {
    auto b = client->CreateBanner("unit", AdSize::SmartBanner(), at);
    b->LoadAd(AdRequest{});
    b->Show();
    // The gap is set after Show but before the load is done, and it is in pixels: the bottom
    // banner's lower edge ends at 960 - 115 = 845.
    b->SetEdgeGap(115);
    Frames(20);
    rt::Rect r;
    ASSERT_TRUE(rt::ComputeUIRect(*rt.Find("HouseAds/Banner"), 540, 960, &r));
    EXPECT_NEAR(r.h, 90, 0.5);
    if (at == AdPosition::Bottom) EXPECT_NEAR(r.y + r.h, 960 - 115, 0.5);
    else EXPECT_NEAR(r.y, 115, 0.5);
    // Both banners use the same path, so the first must be gone, one frame later, before the
    // second is looked up.
    b->Destroy();
    Frames(1);
  }
}

TEST_F(HouseAds, ACustomBannerSitsAtItsPositionInDensityUnits) {
  rt.device().screenWidth = 1080;
  rt.device().screenHeight = 1920;
  rt.device().dpi = 320;
  Make();
  // At 320 dpi a unit is 2 pixels, so 300 by 250 becomes 600 by 500 and the position (120, 230)
  // becomes (240, 460).
  auto b = client->CreateBanner("unit", AdSize{300, 250, false}, 120, 230);
  b->LoadAd(AdRequest{});
  b->Show();
  Frames(20);
  EXPECT_FLOAT_EQ(b->GetWidthInPixels(), 600);
  EXPECT_FLOAT_EQ(b->GetHeightInPixels(), 500);
  rt::Rect r;
  ASSERT_TRUE(rt::ComputeUIRect(*rt.Find("HouseAds/Banner"), 1080, 1920, &r));
  EXPECT_NEAR(r.x, 240, 0.5);
  EXPECT_NEAR(r.y, 460, 0.5);
  EXPECT_NEAR(r.w, 600, 0.5);
}

TEST_F(HouseAds, HideKeepsTheBannerAndShowBringsItBack) {
  Make();
  auto b = client->CreateBanner("unit", AdSize::SmartBanner(), AdPosition::Bottom);
  b->LoadAd(AdRequest{});
  b->Show();
  Frames(20);
  // The same object is watched throughout: Hide and Show only switch it off and on at once, while
  // Destroy removes it by the next frame.
  rt::Object* v = rt.Find("HouseAds/Banner");
  ASSERT_NE(v, nullptr);
  b->Hide();
  EXPECT_FALSE(v->activeSelf());
  b->Show();
  EXPECT_TRUE(v->activeSelf());
  b->Destroy();
  Frames(1);
  EXPECT_EQ(rt.Find("HouseAds/Banner"), nullptr);
}

TEST_F(HouseAds, AnInterstitialShowsOncePerLoadAndClosesWithItsButton) {
  Make();
  auto ad = client->CreateInterstitial("unit");
  Watch(ad->events);
  ad->LoadAd(AdRequest{});
  Frames(20);
  ad->Show();
  Frames(1);
  EXPECT_TRUE(client->overlayShowing());
  EXPECT_FALSE(ad->IsLoaded()) << "used up by showing";
  Press("HouseAds/Interstitial/Creative");
  EXPECT_TRUE(client->overlayShowing()) << "only the close button closes it";
  Press("HouseAds/Interstitial/Close");
  EXPECT_FALSE(client->overlayShowing());
  // Only the last two events are compared, because the loaded event before them carries a frame
  // number.
  const std::vector<std::string> tail(seen.end() - 2, seen.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"opening", "closed"}));
  // Nothing has been loaded since the last showing, so this has no effect.
  ad->Show();
  Frames(1);
  EXPECT_FALSE(client->overlayShowing());
}

TEST_F(HouseAds, ARewardedPromotionPaysOnlyWhenWatched) {
  Make();
  std::vector<std::string> r;
  auto ad = client->CreateRewarded("unit");
  ad->events.failedToShow = [&](const std::string& m) { r.push_back("failedToShow:" + m); };
  // Recorded as the reward's name and whole amount, so one Hint reads "Hintx1".
  ad->events.earnedReward = [&](const std::string& t, double n) { r.push_back(t + "x" + std::to_string(int(n))); };
  ad->events.closed = [&] { r.push_back("closed"); };
  ad->Show();
  Frames(1);
  EXPECT_EQ(r, std::vector<std::string>{"failedToShow:The rewarded ad is not ready"});
  r.clear();
  // Watched for 64 frames and then for 224. One second is too short to earn the reward and 3.5
  // seconds is enough. Each round loads again before it shows.
  for (float watch : {1.0f, 3.5f}) {
    ad->LoadAd(AdRequest{});
    Frames(20);
    ad->Show();
    Frames(static_cast<int>(watch * 64));
    Press("HouseAds/Rewarded/Close");
  }
  // The first round gives only the closing. In the second the reward is reported before the
  // closing, so a listener has it by the time the game goes on.
  EXPECT_EQ(r, (std::vector<std::string>{"closed", "Hintx1", "closed"}));
}

}  // namespace
