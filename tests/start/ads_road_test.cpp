// The scheduler on the house-ads client over one menu visit and one game.
#include "engine/runtime/render.h"
#include "start_fixture.h"

namespace starttest {
namespace {

// Runs the scheduler and the house-ads client through whole visits, frame by frame, and judges
// them by log lines, by the objects under HouseAds and by the script's flags. Each test starts the
// program, waits for the menu, then taps buttons or lets time pass, so every check depends on the
// steps before it. The log is never cleared on the way, which is why a second load shows up as a
// count of 2.
class AdRoad : public StartFixture {
 protected:
  rt::Object* BannerView() const { return rt.Find("HouseAds/Banner"); }
  StandInPlay* game() const {
    rt::Object* o = rt.Find("Scripts");
    return o ? o->GetComponent<StandInPlay>() : nullptr;
  }
  void TapAt(rt::Vec2 p) {
    rt.PressPointer(p);
    Frames(1);
  }
  rt::Vec2 middle() const { return {rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f}; }
};

TEST_F(AdRoad, OneMenuVisitAndOneGame) {
  Boot(/*loadDelay=*/0.25f);
  RunUntilScene("Menu");

  // Interstitial first (2100, then 2101 a tenth later), the banner from the next frame on.
  int interstitialFrame = -1, bannerStepFrame = -1;
  // Notes the first frame in which each effect is seen; -1 means not yet. Checking after every
  // single frame is what lets the one-frame gap below be measured.
  for (int f = 0; f < 40; ++f) {
    Frames(1);
    if (interstitialFrame < 0 && script()->interstitial) interstitialFrame = f;
    if (bannerStepFrame < 0 && script()->StepCount == start::AdStep::RequestBannerLater) bannerStepFrame = f;
  }
  ASSERT_GE(interstitialFrame, 0);
  EXPECT_EQ(bannerStepFrame, interstitialFrame + 1);
  EXPECT_TRUE(script()->bannerView);
  EXPECT_TRUE(script()->BannerViewExistFlag);

  // Half a second is twice the load delay given to Boot, so both loads have had time to finish.
  Seconds(0.5f);
  EXPECT_TRUE(log.Contains("HandleInterstitialLoaded event received"));
  EXPECT_TRUE(log.Contains("HandleAdLoaded event received"));
  ASSERT_NE(BannerView(), nullptr);
  EXPECT_TRUE(BannerView()->activeSelf());
  rt::Rect r;
  ASSERT_TRUE(rt::ComputeUIRect(*BannerView(), 540, 960, &r));
  EXPECT_NEAR(r.x, 0, 0.5);
  EXPECT_NEAR(r.w, 540, 0.5);
  EXPECT_NEAR(r.y + r.h, 960, 0.5) << "across the bottom";

  // Play: the interstitial goes up in the tap's frame, before "MainGame" is built.
  Tap("MenuGroup/Canvas/ButtonEasy");
  // The tap only asks for the new scene. The old one is still active in this frame, which is when
  // the promotion must already be up.
  EXPECT_EQ(rt.activeScene(), "Menu");
  EXPECT_EQ(rt.pendingScene(), "MainGame");
  EXPECT_TRUE(house->overlayShowing());
  EXPECT_TRUE(log.Contains("HandleInterstitialOpened event received"));
  Frames(2);
  ASSERT_EQ(rt.activeScene(), "MainGame");
  EXPECT_FALSE(script()->BannerViewExistFlag);
  // The banner object still exists here and is merely switched off.
  EXPECT_FALSE(BannerView()->activeSelf()) << "no banner during play";

  // The promotion takes the taps until it is closed.
  TapAt(middle());
  // The tap reached the promotion and not the game beneath it; the same tap counts once the
  // promotion is closed.
  EXPECT_EQ(game()->taps, 0);
  Tap("HouseAds/Interstitial/Close");
  Frames(1);
  EXPECT_FALSE(house->overlayShowing());
  EXPECT_TRUE(log.Contains("HandleInterstitialClosed event received"));
  TapAt(middle());
  EXPECT_EQ(game()->taps, 1);

  // The level ends: the banner is made again and shown over the end panel.
  rt::Object* oldView = BannerView();
  rt.State<game::AdRequests>().BannerViewReloadFlag = true;
  Seconds(0.5f);
  EXPECT_EQ(log.Count("HandleAdLoaded event received"), 2);
  ASSERT_NE(BannerView(), nullptr);
  EXPECT_NE(BannerView(), oldView);
  EXPECT_TRUE(BannerView()->activeSelf());

  // Home: the next menu visit reloads both.
  rt.LoadScene("Menu");
  Seconds(1);
  EXPECT_EQ(log.Count("Reload  Interstitial "), 2);
  EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 2);
}

TEST_F(AdRoad, PlayingBeforeTheInterstitialHasLoadedGoesOnWithoutIt) {
  Boot(/*loadDelay=*/3.0f);
  RunUntilScene("Menu");
  // The tap comes half a second into a three-second load, so there is nothing to show yet.
  Seconds(0.5f);
  Tap("MenuGroup/Canvas/ButtonHard");
  EXPECT_TRUE(log.Contains("Interstitial is not ready yet"));
  // Long enough for the late load to finish during play, where it must not bring up the promotion
  // by itself.
  Seconds(4);
  EXPECT_TRUE(log.Contains("HandleInterstitialLoaded event received"));
  EXPECT_EQ(rt.activeScene(), "MainGame");
  EXPECT_FALSE(house->overlayShowing()) << "not shown later";
}

TEST_F(AdRoad, FailedLoadsAreLoggedAndNothingIsDrawn) {
  Boot();
  // Has to come before the menu is reached, because the loads start there.
  house->SetFailLoads("No fill");
  RunUntilScene("Menu");
  Seconds(1);
  EXPECT_TRUE(log.Contains("HandleInterstitialFailedToLoad event received with message: No fill"));
  EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_EQ(BannerView(), nullptr);
  Tap("MenuGroup/Canvas/ButtonEasy");
  EXPECT_TRUE(log.Contains("Interstitial is not ready yet"));
}

TEST_F(AdRoad, NoAdsSwitchMakesEveryLoadFailWithAClearMessage) {
  content::Options opt;
  opt.noAds = true;
  // The switch is part of the options, so it is registered before the Start scene loads.
  Register(true, opt);
  rt.LoadSceneNow("Start");
  RunUntilScene("Menu");
  Seconds(1.5f);
  EXPECT_TRUE(log.Contains(std::string("HandleInterstitialFailedToLoad event received with message: ") +
                           rt::ads::kNoAdsMessage));
  EXPECT_TRUE(log.Contains(std::string("HandleFailedToReceiveAd event received with message: ") +
                           rt::ads::kNoAdsMessage));
  EXPECT_EQ(BannerView(), nullptr);
}

}  // namespace
}  // namespace starttest
