// The ad scheduler: flag order, steps, the calls it makes, its log lines, over a menu visit and a game.
#include <functional>
#include <vector>

#include "start_fixture.h"

namespace starttest {
namespace {

using rt::ads::AdRequest;

// Records every call the scheduler makes, as "Kind#n.Call(args)".
struct Calls {
  // Chronological and shared by reference between the fake client and the ads it makes, so one
  // list shows how calls on different ads interleave.
  std::vector<std::string> list;
  // The request of the latest banner load. FakeInterstitial does not keep the one it is given.
  AdRequest lastRequest;
  // Counts entries equal to the whole string. "Inter#1.Load" does not match the longer
  // "CreateInterstitial(...)=Inter#1" entry.
  int count(const std::string& s) const { return static_cast<int>(std::count(list.begin(), list.end(), s)); }
};

class FakeBanner : public rt::ads::BannerView {
 public:
  FakeBanner(Calls& c, std::string tag) : c_(c), tag_(std::move(tag)) {}
  void LoadAd(const AdRequest& r) override {
    c_.lastRequest = r;
    c_.list.push_back(tag_ + ".Load");
  }
  void Show() override { c_.list.push_back(tag_ + ".Show"); }
  void Hide() override { c_.list.push_back(tag_ + ".Hide"); }
  void Destroy() override { c_.list.push_back(tag_ + ".Destroy"); }
  // This size differs on purpose from the 300x250 asked for. The mid banner test looks for "600
  // 500" in the log, which shows that the scheduler prints what the view reports.
  float GetWidthInPixels() const override { return 600; }
  float GetHeightInPixels() const override { return 500; }

 private:
  Calls& c_;
  std::string tag_;
};

class FakeInterstitial : public rt::ads::InterstitialAd {
 public:
  FakeInterstitial(Calls& c, std::string tag) : c_(c), tag_(std::move(tag)) {}
  void LoadAd(const AdRequest&) override { c_.list.push_back(tag_ + ".Load"); }
  bool IsLoaded() const override { return loaded; }
  void Show() override { c_.list.push_back(tag_ + ".Show"); }
  void Destroy() override { c_.list.push_back(tag_ + ".Destroy"); }
  // Answers IsLoaded() from creation on, whether or not LoadAd was called. CreateInterstitial
  // overwrites it from the client's setting.
  bool loaded = true;

 private:
  Calls& c_;
  std::string tag_;
};

class FakeClient : public rt::ads::AdsClient {
 public:
  explicit FakeClient(Calls& c) : c_(c) {}
  // Turning the setting off is recorded as "x", which matches no expected list, so an exact
  // comparison fails.
  void SetiOSAppPauseOnBackground(bool on) override { c_.list.push_back(on ? "PauseOnBackground(on)" : "x"); }
  void Initialize(const std::string& id) override { c_.list.push_back("Initialize(" + id + ")"); }
  std::shared_ptr<rt::ads::BannerView> CreateBanner(const std::string& id, rt::ads::AdSize s,
                                                    rt::ads::AdPosition at) override {
    // One counter numbers banners and interstitials together, starting at 1. An interstitial made
    // first is Inter#1 and the banner after it is Banner#2, so a tag depends on everything created
    // earlier in the test.
    const std::string tag = "Banner#" + std::to_string(++n_);
    c_.list.push_back("CreateBanner(" + id + (s.fullWidth ? ",full" : ",?") +
                      (at == rt::ads::AdPosition::Bottom ? ",bottom)" : ",top)") + "=" + tag);
    return std::make_shared<FakeBanner>(c_, tag);
  }
  std::shared_ptr<rt::ads::BannerView> CreateBanner(const std::string& id, rt::ads::AdSize s, int x, int y) override {
    const std::string tag = "Banner#" + std::to_string(++n_);
    c_.list.push_back("CreateBanner(" + id + "," + std::to_string(s.width) + "x" + std::to_string(s.height) + "@" +
                      std::to_string(x) + "," + std::to_string(y) + ")=" + tag);
    return std::make_shared<FakeBanner>(c_, tag);
  }
  std::shared_ptr<rt::ads::InterstitialAd> CreateInterstitial(const std::string& id) override {
    const std::string tag = "Inter#" + std::to_string(++n_);
    c_.list.push_back("CreateInterstitial(" + id + ")=" + tag);
    auto a = std::make_shared<FakeInterstitial>(c_, tag);
    a->loaded = interstitialsLoad;
    return a;
  }
  std::shared_ptr<rt::ads::RewardedAd> CreateRewarded(const std::string&) override { return nullptr; }
  // Copied into each interstitial when it is created. A test must change it before raising the
  // reload flag, because an ad that already exists keeps its own value.
  bool interstitialsLoad = true;

 private:
  Calls& c_;
  int n_ = 0;
};

// A lone StartScreen on a fake client, its countdown spent so no menu is loaded.
class Scheduler : public StartFixture {
 protected:
  // The ids, the client and APPID are filled in before the first frame, because that frame
  // initialises the client. Each test therefore begins with two calls already in the list.
  void SetUp() override {
    StartFixture::SetUp();
    auto& s = rt.State<game::AdRequests>();
    s.AD_BANNER_ID = "unit-b";
    s.AD_INTER_ID = "unit-i";
    s.AD_MIDBANNER_ID = "unit-m";
    fake = std::make_shared<FakeClient>(calls);
    sched = rt.CreateObject("StartScript")->AddComponent<start::StartScreen>();
    sched->client = fake;
    sched->APPID = "app-1";
    sched->StartTime = 0;
    Frames(1);
  }
  // Frames until the scheduler is idle with no flag raised.
  void Drain() {
    // Runs a fixed 100 frames, about 1.56 s, without looking at StepCount. A sequence that took
    // longer would still be under way on return.
    for (int i = 0; i < 100; ++i) Frames(1);
  }
  Calls calls;
  std::shared_ptr<FakeClient> fake;
  start::StartScreen* sched = nullptr;
};

// The whole list is compared, so an extra call or a swapped order fails too.
TEST_F(Scheduler, InitialisesTheClientOnceBeforeItsFirstFrame) {
  const std::vector<std::string> want = {"PauseOnBackground(on)", "Initialize(app-1)"};
  EXPECT_EQ(calls.list, want);
}

// Raises seven flags before a single frame runs, so the order of service comes from the scheduler
// and not from the order of raising. The order is read from two sources: steps that are still
// current when a frame ends, and the calls made on the client.
TEST_F(Scheduler, ServesRaisedFlagsOneAtATimeInTheFixedOrder) {
  auto& s = rt.State<game::AdRequests>();
  s.BannerViewCloseFlag = s.BannerViewReloadFlag = s.InterstitialCloseFlag = s.InterstitialReloadFlag =
      s.InterstitialShowFlag = s.MidBannerViewReloadFlag = s.MidBannerViewCloseFlag = true;
  using start::AdStep;
  std::vector<AdStep> started;
  AdStep last = AdStep::Idle;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    // Notes a step only when it differs from the previous frame's, so one that waits for several
    // frames is listed once. Idle is left out but still stored in last, so the same step starting
    // again after an idle frame would be listed again.
    if (sched->StepCount != last && sched->StepCount != AdStep::Idle) started.push_back(sched->StepCount);
    last = sched->StepCount;
  }
  // 2000, 2200, 3200 and 5200 finish within their own frame and leave no trace here.
  const std::vector<AdStep> want = {AdStep::RequestInterstitialLater, AdStep::RequestBannerLater, AdStep::MidBannerSettles};
  EXPECT_EQ(started, want);
  // The interstitial is loaded and then destroyed without a Show, since the show request was
  // served before there was one to show. The banner follows, and the two mid banner flags add no
  // call.
  const std::vector<std::string> calls_want = {
      "PauseOnBackground(on)", "Initialize(app-1)", "CreateInterstitial(unit-i)=Inter#1", "Inter#1.Load",
      "Inter#1.Destroy", "CreateBanner(unit-b,full,bottom)=Banner#2", "Banner#2.Load", "Banner#2.Show"};
  std::vector<std::string> got;
  // A hidden banner is hidden again on each frame, so the number of Hide entries depends on how
  // long the loop runs. They are dropped to leave a list of fixed length.
  for (const auto& c : calls.list)
    if (c.find(".Hide") == std::string::npos) got.push_back(c);
  EXPECT_EQ(got, calls_want);
  // A reload on its own writes this line once, as the next test checks. The second one here comes
  // from another of the raised flags.
  EXPECT_EQ(log.Count("Reload  Interstitial "), 2);
  EXPECT_EQ(log.Count("Interstitial is not ready yet"), 1) << "2000 came first, with nothing held";
  EXPECT_FALSE(sched->BannerViewExistFlag) << "3200 came after the banner was shown";
}

// A request is a bool and not a queue, so raising it again before it is served adds nothing.
TEST_F(Scheduler, AFlagRaisedTwiceBeforeItIsServedIsServedOnce) {
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  Drain();
  EXPECT_EQ(calls.count("Inter#1.Load"), 1);
  EXPECT_EQ(log.Count("Reload  Interstitial "), 1);
}

// The first frame takes the interstitial flag and leaves the scheduler waiting. The banner flag
// raised during that wait must neither change the step nor be lost: it stays true until an idle
// scheduler takes it.
TEST_F(Scheduler, AFlagRaisedDuringASequenceWaitsForIdle) {
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  Frames(1);
  ASSERT_EQ(sched->StepCount, start::AdStep::RequestInterstitialLater);
  rt.State<game::AdRequests>().BannerViewReloadFlag = true;
  Frames(1);
  EXPECT_EQ(sched->StepCount, start::AdStep::RequestInterstitialLater);
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerViewReloadFlag);
}

TEST_F(Scheduler, ReloadsWaitATenthOfASecondBetweenDestroyAndCreate) {
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  Frames(7);  // the 2100 frame, then 6 frames: 0.094 s of waiting
  EXPECT_EQ(calls.count("CreateInterstitial(unit-i)=Inter#1"), 0);
  // The seventh waiting frame brings the wait to 7/64 s, about 0.109 s, which passes the tenth of
  // a second. The create and the return to Idle happen in that same frame.
  Frames(1);
  EXPECT_EQ(calls.count("CreateInterstitial(unit-i)=Inter#1"), 1);
  EXPECT_EQ(sched->StepCount, start::AdStep::Idle);
}

TEST_F(Scheduler, AHiddenBannerIsHiddenAgainEveryFrameUntilANewOneIsShown) {
  rt.State<game::AdRequests>().BannerViewReloadFlag = true;
  Drain();
  ASSERT_TRUE(sched->BannerViewExistFlag);
  EXPECT_EQ(calls.count("Banner#1.Hide"), 0) << "a new banner is marked visible before it is shown";
  rt.State<game::AdRequests>().BannerViewCloseFlag = true;
  // This frame serves the close and clears BannerViewExistFlag. The hides come in the frames after
  // it, so the 11 frames run from here give 10 Hide calls.
  Frames(1);
  EXPECT_FALSE(sched->BannerViewExistFlag);
  Frames(10);
  EXPECT_EQ(calls.count("Banner#1.Hide"), 10);
  rt.State<game::AdRequests>().BannerViewReloadFlag = true;
  Drain();
  const size_t hides = calls.count("Banner#3.Hide");
  EXPECT_EQ(hides, 0u);
  // The reload destroys the banner held before it, and does so once even though that banner was
  // already hidden.
  EXPECT_EQ(calls.count("Banner#1.Destroy"), 1);
}

TEST_F(Scheduler, ShowingWithNothingLoadedOnlyLogs) {
  // Has to come before the reload, because the fake copies this value when it creates the
  // interstitial.
  fake->interstitialsLoad = false;
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  Drain();
  rt.State<game::AdRequests>().InterstitialShowFlag = true;
  // One frame is enough, since a show request starts and finishes within the frame that takes it.
  Frames(1);
  EXPECT_TRUE(log.Contains("Interstitial is not ready yet"));
  EXPECT_EQ(calls.count("Inter#1.Show"), 0);
}

// After a close the pointer itself is empty, while in the test above an ad is held but not loaded.
// Both cases must end in the same log line and not in a call on a missing ad.
TEST_F(Scheduler, CloseLeavesNoInterstitialSoAShowIsNotReady) {
  rt.State<game::AdRequests>().InterstitialReloadFlag = true;
  Drain();
  rt.State<game::AdRequests>().InterstitialCloseFlag = true;
  Frames(1);
  EXPECT_EQ(sched->interstitial, nullptr);
  rt.State<game::AdRequests>().InterstitialShowFlag = true;
  Frames(1);
  EXPECT_TRUE(log.Contains("Interstitial is not ready yet"));
}

TEST_F(Scheduler, EveryLoadAsksWithTheGamesRequestSettings) {
  rt.State<game::AdRequests>().BannerViewReloadFlag = true;
  Drain();
  const AdRequest& r = calls.lastRequest;
  EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", ""}));
  EXPECT_EQ(r.keywords, (std::vector<std::string>{"game"}));
  EXPECT_EQ(r.gender, rt::ads::Gender::Male);
  ASSERT_TRUE(r.hasBirthday);
  // Packs year, month and day into one decimal number, so a single comparison checks the three
  // fields.
  EXPECT_EQ(r.birthday.year * 10000 + r.birthday.month * 100 + r.birthday.day, 19850101);
  // A tag that is present and false is not the same as no tag, so its presence is checked before
  // its value.
  ASSERT_TRUE(r.hasChildDirectedTag);
  EXPECT_FALSE(r.childDirected);
  // Stops the test here if the list is empty, because the next line reads its first element.
  ASSERT_EQ(r.extras.size(), 1u);
  EXPECT_EQ(r.extras[0], (std::pair<std::string, std::string>{"color_bg", "9B30FF"}));
}

// A screen in pixels with its dpi, then the layout expected from it. The scale is dpi / 160, and
// posX and posY are in units of that scale, not in pixels.
struct MidCase {
  int w, h;
  float dpi;
  float scale, posX, posY;
  const char* create;
};

class MidBanner : public Scheduler, public ::testing::WithParamInterface<MidCase> {};

// The rectangle is 300 wide and 250 high, centred across the screen with its lower edge on the
// middle line. For 1080x1920 at 480 dpi the scale is 3 and the screen measures 360x640 units, so x
// = (360 - 300) / 2 = 30 and y = 640 / 2 - 250 = 70.
TEST_P(MidBanner, CentresTheRectangleAboveTheMiddleLine) {
  const MidCase& c = GetParam();
  rt.device().screenWidth = c.w;
  rt.device().screenHeight = c.h;
  rt.device().dpi = c.dpi;
  sched->InitMidBanner();
  const auto& s = rt.State<game::AdRequests>();
  EXPECT_EQ(s.AdsWidth, 300);
  EXPECT_EQ(s.AdsHeight, 250);
  EXPECT_FLOAT_EQ(s.AdsOffsetY, 125);
  EXPECT_FLOAT_EQ(s.AdsScale, c.scale);
  EXPECT_NEAR(s.AdsPosX, c.posX, 1e-3);
  EXPECT_NEAR(s.AdsPosY, c.posY, 1e-3);
  sched->RequestMidBanner();
  // RequestMidBanner makes two further calls after creating the view, so the create is third from
  // the end.
  EXPECT_EQ(calls.list[calls.list.size() - 3], c.create);
  EXPECT_TRUE(log.Contains("RequestMidBanner   ............. 600 500"));
}

// The square screen is the tightest fit: 1000 pixels at scale 2 are 500 units, so y = 500 / 2 -
// 250 = 0 and the rectangle touches the top edge.
INSTANTIATE_TEST_SUITE_P(
    Screens, MidBanner,
    ::testing::Values(MidCase{540, 960, 160, 1, 120, 230, "CreateBanner(unit-m,300x250@120,230)=Banner#1"},
                      MidCase{1080, 1920, 480, 3, 30, 70, "CreateBanner(unit-m,300x250@30,70)=Banner#1"},
                      MidCase{1000, 1000, 320, 2, 100, -0, "CreateBanner(unit-m,300x250@100,0)=Banner#1"},
                      // No dpi reported: treated as 160 rather than dividing by zero.
                      MidCase{540, 960, 0, 1, 120, 230, "CreateBanner(unit-m,300x250@120,230)=Banner#1"}));

// The mid banner's flags only move the scheduler through its steps. A view is created when
// RequestMidBanner is called directly, as in the test above.
TEST_F(Scheduler, MidBannerStepsOnlyWait) {
  rt.State<game::AdRequests>().MidBannerViewReloadFlag = true;
  rt.State<game::AdRequests>().MidBannerViewCloseFlag = true;
  Drain();
  EXPECT_EQ(calls.list.size(), 2u) << "nothing beyond the initialisation";
}

// Calls the handlers directly, without an ad behind them. The text does not always follow the
// method's name: HandleAdFailedToLoad writes "HandleFailedToReceiveAd" and HandleUserEarnedReward
// writes "HandleRewardedAdRewarded".
TEST_F(Scheduler, EventHandlersWriteTheirLines) {
  const std::vector<std::pair<std::function<void()>, std::string>> table = {
      {[&] { sched->HandleAdLoaded(); }, "HandleAdLoaded event received"},
      {[&] { sched->HandleAdFailedToLoad("no fill"); }, "HandleFailedToReceiveAd event received with message: no fill"},
      {[&] { sched->HandleAdOpened(); }, "HandleAdOpened event received"},
      {[&] { sched->HandleAdClosed(); }, "HandleAdClosed event received"},
      {[&] { sched->HandleAdLeftApplication(); }, "HandleAdLeftApplication event received"},
      {[&] { sched->HandleInterstitialLoaded(); }, "HandleInterstitialLoaded event received"},
      {[&] { sched->HandleInterstitialFailedToLoad("x"); },
       "HandleInterstitialFailedToLoad event received with message: x"},
      {[&] { sched->HandleInterstitialOpened(); }, "HandleInterstitialOpened event received"},
      {[&] { sched->HandleInterstitialClosed(); }, "HandleInterstitialClosed event received"},
      {[&] { sched->HandleInterstitialLeftApplication(); }, "HandleInterstitialLeftApplication event received"},
      {[&] { sched->HandleRewardedAdLoaded(); }, "HandleRewardedAdLoaded event received"},
      {[&] { sched->HandleRewardedAdFailedToLoad("y"); },
       "HandleRewardedAdFailedToLoad event received with message: y"},
      {[&] { sched->HandleRewardedAdOpening(); }, "HandleRewardedAdOpening event received"},
      {[&] { sched->HandleRewardedAdFailedToShow("z"); },
       "HandleRewardedAdFailedToShow event received with message: z"},
      {[&] { sched->HandleUserEarnedReward("coins", 2.5); }, "HandleRewardedAdRewarded event received for 2.5 coins"},
      {[&] { sched->HandleRewardedAdClosed(); }, "HandleRewardedAdClosed event received"},
  };
  for (const auto& [call, line] : table) {
    // Clearing before each call lets the comparison below demand exactly one line from each
    // handler, with nothing before or after it.
    log.Clear();
    call();
    EXPECT_EQ(log.lines(), std::vector<std::string>{line});
  }
}

// No rewarded ad is held here, so ShowRewardedAd has to log and return without using one.
TEST_F(Scheduler, RewardedWithNoUnitIsNotReady) {
  sched->ShowRewardedAd();
  EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet"));
}

}  // namespace
}  // namespace starttest
