// Frame order, lifecycle calls, lookups, messages and scene loads of the runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

// Where probes write. A global lets scene and prefab builders create probes without being handed
// the list. It is set only while a fixture test runs, so a Probe needs RuntimeTest around it.
std::vector<std::string>* g_calls = nullptr;

class Probe : public rt::Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {
    // Registered in the constructor, so the probe can hear Ping before any frame has run. The
    // message must carry an int, because std::get throws on another type.
    OnMessage("Ping", [this](const rt::MessageArg& a) {
      g_calls->push_back(tag_ + ".Ping(" + std::to_string(std::get<int>(a)) + ")");
    });
  }
  void Awake() override { g_calls->push_back(tag_ + ".Awake"); }
  void Start() override { g_calls->push_back(tag_ + ".Start"); }
  void Update() override { g_calls->push_back(tag_ + ".Update"); }
  void OnGUI() override { g_calls->push_back(tag_ + ".OnGUI"); }
  void OnDestroy() override { g_calls->push_back(tag_ + ".OnDestroy"); }
  void OnApplicationQuit() override { g_calls->push_back(tag_ + ".Quit"); }

 private:
  std::string tag_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
  rt::Runtime rt;
};

// The builder finishes before Awake is called, so a component can rely on objects built after it.
// Two GUI passes give two OnGUI calls for a single Update.
TEST_F(RuntimeTest, AwakeAtBuildStartBeforeFirstUpdateGuiAfterUpdate) {
  rt.guiPassesPerFrame = 2;
  rt.RegisterScene("S", [](rt::Runtime& r) {
    r.CreateObject("a")->AddComponent<Probe>("a");
    g_calls->push_back("built");
  });
  rt.LoadSceneNow("S");
  rt.Step(0.1f);
  const std::vector<std::string> want = {"built", "a.Awake", "a.Start", "a.Update", "a.OnGUI", "a.OnGUI"};
  EXPECT_EQ(calls, want);
}

TEST_F(RuntimeTest, InactiveObjectsSleepUntilShown) {
  rt.guiPassesPerFrame = 1;
  rt::Object* o = rt.CreateObject("hidden");
  o->SetActive(false);
  // Added while its object is hidden, so even Awake is held back. The calls are compared after the
  // step, which leaves open whether Awake comes on showing or within the frame.
  o->AddComponent<Probe>("h");
  rt.Step(0.1f);
  EXPECT_TRUE(calls.empty());
  o->SetActive(true);
  rt.Step(0.1f);
  const std::vector<std::string> want = {"h.Awake", "h.Start", "h.Update", "h.OnGUI"};
  EXPECT_EQ(calls, want);
}

TEST_F(RuntimeTest, DestroyAtEndOfFrameOrAfterDelay) {
  rt.guiPassesPerFrame = 1;
  rt::Object* now = rt.CreateObject("now");
  now->AddComponent<Probe>("n");
  // The reference turns false once its object is gone, while a plain pointer could not be tested
  // after that.
  rt::ObjectRef nowRef = now;
  rt::Object* later = rt.CreateObject("later");
  rt::ObjectRef laterRef = later;
  rt.Step(0.1f);
  calls.clear();
  rt.Destroy(now);
  // The delay counts from now, at 0.1, so it is due at 0.35: the frame ending at 0.3 keeps it and
  // the one at 0.4 removes it.
  rt.Destroy(later, 0.25f);
  EXPECT_TRUE(nowRef) << "still there until the frame ends";
  EXPECT_EQ(rt.Find("now"), nullptr) << "but no longer found";
  rt.Step(0.1f);
  EXPECT_FALSE(nowRef);
  // OnDestroy comes after this frame's Update and OnGUI. The other object has no probe that could
  // add a later call.
  EXPECT_EQ(calls.back(), "n.OnDestroy");
  EXPECT_TRUE(laterRef);
  rt.Step(0.1f);  // asked at 0.1 for 0.35; now 0.3
  EXPECT_TRUE(laterRef);
  rt.Step(0.1f);
  EXPECT_FALSE(laterRef);
}

TEST_F(RuntimeTest, PathAndBareNameLookup) {
  rt::Object* panel = rt.CreateObject("MenuPanel");
  rt::Object* canvas = rt.CreateObject("Canvas", panel);
  rt::Object* text = rt.CreateObject("TextLevel", canvas);
  rt::Object* hidden = rt.CreateObject("Hidden", canvas);
  hidden->SetActive(false);
  EXPECT_EQ(rt.Find("MenuPanel/Canvas/TextLevel"), text);
  EXPECT_EQ(rt.Find("TextLevel"), text);
  EXPECT_EQ(rt.Find("MenuPanel/Canvas/Hidden"), hidden) << "paths reach hidden objects";
  EXPECT_EQ(rt.Find("Hidden"), nullptr) << "bare names find active objects only";
  // A missing step in the middle fails the whole path, although the last name alone would be
  // found.
  EXPECT_EQ(rt.Find("MenuPanel/Nope/TextLevel"), nullptr);
  EXPECT_EQ(rt.Find(""), nullptr);
  // Called on an object, the path starts at its children and leaves out its own name.
  EXPECT_EQ(panel->Find("Canvas/TextLevel"), text);
}

TEST_F(RuntimeTest, MessagesDeliveredAtOnceAndNeedNoReceiver) {
  rt::Object* board = rt.CreateObject("Scripts");
  board->AddComponent<Probe>("b");
  // Leaves only what the messages cause. No frame is stepped from here on, so Ping has to be
  // delivered inside SendMessage.
  calls.clear();
  board->SendMessage("Ping", 7);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "b.Ping(7)");
  // An unknown message and an object without components are both passed over silently.
  board->SendMessage("NobodyListens", 1);
  rt.CreateObject("Empty")->SendMessage("Ping", 1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RuntimeTest, SceneLoadsAtEndOfFrameAndKeepsSurvivors) {
  rt.guiPassesPerFrame = 1;
  rt.RegisterScene("A", [](rt::Runtime& r) {
    rt::Object* keep = r.CreateObject("Keeper");
    keep->AddComponent<Probe>("k");
    // Marks the object to outlive the next scene load; OnlyA is made without this and goes with
    // its scene.
    r.DontDestroyOnLoad(keep);
    r.CreateObject("OnlyA")->AddComponent<Probe>("a");
  });
  rt.RegisterScene("B", [](rt::Runtime& r) { r.CreateObject("OnlyB"); });
  rt.LoadSceneNow("A");
  rt.Step(0.1f);
  // Only asks for the load. The old scene stays usable for the rest of the frame, so code after
  // this call can still find its objects.
  rt.LoadScene("B");
  EXPECT_NE(rt.Find("OnlyA"), nullptr) << "the load waits for the frame to end";
  rt.Step(0.1f);
  EXPECT_EQ(rt.activeScene(), "B");
  EXPECT_EQ(rt.Find("OnlyA"), nullptr);
  EXPECT_NE(rt.Find("OnlyB"), nullptr);
  EXPECT_NE(rt.Find("Keeper"), nullptr);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.OnDestroy"), 1);
  // One Awake over both scenes shows that the survivor was carried over and not built again.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "k.Awake"), 1);
  // A name that was not registered leaves the current scene in place.
  rt.LoadScene("NoSuchScene");
  rt.Step(0.1f);
  EXPECT_EQ(rt.activeScene(), "B");
}

TEST_F(RuntimeTest, PrefabsInstantiateAtPoseAndMissesAreNull) {
  rt.RegisterPrefab("General/Thing", [](rt::Runtime& r, rt::Object& root) {
    r.CreateObject("Child", &root)->SetLocalPosition({0, 1, 0});
    root.AddComponent<Probe>("p");
  });
  rt::Object* o = rt.Instantiate("General/Thing", {1, 2, 3}, core::EulerToQuat({90, 0, 0}));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "Thing");
  // Awake has run by the time Instantiate returns, with no frame needed. The object's name is the
  // last part of the prefab's path.
  EXPECT_EQ(calls, std::vector<std::string>{"p.Awake"});
  // The child sits one unit along the root's own up axis, which X 90 turns to -z.
  const core::Vec3 c = o->FindChild("Child")->position();
  // The root is at (1, 2, 3) and the child's unit of y has become a unit of z, which gives (1, 2,
  // 4).
  EXPECT_NEAR(c.x, 1, 1e-5);
  EXPECT_NEAR(c.y, 2, 1e-5);
  EXPECT_NEAR(c.z, 4, 1e-5);
  EXPECT_EQ(rt.Instantiate("General/Nothing", {}, core::kIdentity), nullptr);
}

TEST_F(RuntimeTest, QuitCallsEveryComponentOnce) {
  rt.CreateObject("a")->AddComponent<Probe>("a");
  rt.Step(0.1f);
  rt.Quit();
  rt.Step(0.1f);
  // A further frame, in which the quit must not be called again.
  rt.Step(0.1f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Quit"), 1);
  EXPECT_TRUE(rt.quitDone());
}

TEST(Transform, ParentingKeepsWorldPoseAndOwnAxisTurns) {
  rt::Runtime rt;
  rt::Object* parent = rt.CreateObject("p");
  parent->SetPosition({1, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  rt::Object* kid = rt.CreateObject("k");
  kid->SetPosition({0, 0, 5});
  // The true keeps the world pose, so the local one is recomputed against the moved and turned
  // parent. The check allows a small error for that arithmetic.
  kid->SetParent(parent, true);
  EXPECT_NEAR(glm::distance(kid->position(), core::Vec3(0, 0, 5)), 0, 1e-4);
  rt::Object* o = rt.CreateObject("o");
  o->SetEulerAngles({270, 0, 0});
  o->Rotate({-1, 0, 0}, 10);  // about its own -X: X angle goes down
  // 270 less 10 passes -90: it reads back as 280 with Y and Z turned half round.
  EXPECT_NEAR(o->eulerAngles().x, 280, 1e-2);
  EXPECT_NEAR(o->eulerAngles().y, 180, 1e-2);
}

TEST(WantedFrames, TheSoonestStillAheadCountsAndAPassedOneIsForgotten) {
  rt::Runtime rt;
  EXPECT_GT(rt.secondsToWantedFrame(), 1e6f) << "nothing due";
  // These are points in time, not delays, and they may be asked for in any order. The steps of
  // 0.125 are exact in binary, so the clock lands on 0.25 without rounding.
  rt.WantFrameAt(0.5f);
  rt.WantFrameAt(0.25f);
  rt.WantFrameAt(0.75f);
  EXPECT_FLOAT_EQ(rt.secondsToWantedFrame(), 0.25f);
  rt.Step(0.125f);
  EXPECT_FLOAT_EQ(rt.secondsToWantedFrame(), 0.125f);
  rt.Step(0.125f);
  // Only the soonest wish is kept: 0.5 and 0.75 do not come back once 0.25 has passed. Whoever
  // still needs a later frame has to ask again.
  EXPECT_GT(rt.secondsToWantedFrame(), 1e6f) << "its time came";
  rt.WantFrameAt(1.0f);
  EXPECT_FLOAT_EQ(rt.secondsToWantedFrame(), 0.75f) << "a later one after it";
}

}  // namespace
