// The runtime keeps its frame lists (scripts to call, components to start, animators) from
// frame to frame: whatever changes the tree must still be seen on the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace {

// Writes its tag and the call's name into a log it does not own, so the order of calls across
// several objects can be compared as one list.
class Tally : public rt::Component {
 public:
  Tally(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Start() override { log_->push_back(tag_ + ".Start"); }
  void Update() override { log_->push_back(tag_ + ".Update"); }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

class FrameLists : public ::testing::Test {
 protected:
  FrameLists() { rt.guiPassesPerFrame = 0; }
  // The calls of one frame.
  std::vector<std::string> Frame() {
    // Cleared before the step, so calls made while a test sets up its tree are not counted. The
    // result is a copy and survives the next frame.
    log.clear();
    rt.Step(0.1f);
    return log;
  }
  rt::Object* Scripted(const std::string& name, rt::Object* parent = nullptr) {
    rt::Object* o = rt.CreateObject(name, parent);
    o->AddComponent<Tally>(&log, name);
    return o;
  }
  using Calls = std::vector<std::string>;
  // Declared before the runtime, so it is destroyed after it: the components hold a pointer to
  // this log.
  std::vector<std::string> log;
  rt::Runtime rt;
};

// The rows run in order on the same two objects, and each builds on the one before. "hidden again"
// expects no move only because a is already hidden by then.
TEST_F(FrameLists, TheTreeVersionMovesWithEveryChangeALookupSees) {
  rt::Object* a = rt.CreateObject("a");
  rt::Object* b = rt.CreateObject("b");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const Case cases[] = {
      {"object made", [&] { rt.CreateObject("c"); }, true},
      {"renamed", [&] { a->SetName("a2"); }, true},
      {"hidden", [&] { a->SetActive(false); }, true},
      {"hidden again", [&] { a->SetActive(false); }, false},
      {"shown", [&] { a->SetActive(true); }, true},
      {"moved under another", [&] { b->SetParent(a); }, true},
      {"given a component", [&] { b->AddComponent<rt::SpriteRenderer>(); }, true},
      {"destroyed", [&] { rt.Destroy(b); }, true},
      {"the destroy done", [&] { rt.Step(0.1f); }, true},
      {"moved in space only", [&] { a->SetLocalPosition({1, 2, 3}); }, false},
      {"a frame with nothing changed", [&] { rt.Step(0.1f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = rt.treeVersion();
    c.change();
    // Only a difference is asked for, not a step of one, so a change may move the version more
    // than once.
    EXPECT_EQ(rt.treeVersion() != before, c.moves);
  }
}

TEST_F(FrameLists, AComponentSwitchedOnLaterStartsWhenNothingElseChanged) {
  rt::Object* o = rt.CreateObject("o");
  auto* late = o->AddComponent<Tally>(&log, "late");
  // Switched off before its first frame, so its Start is still owed when it is switched on later.
  late->enabled = false;
  EXPECT_EQ(Frame(), Calls{});
  // The second quiet frame matters: by now the lists are settled, and the waiting component must
  // not have been dropped from them.
  EXPECT_EQ(Frame(), Calls{});
  late->enabled = true;
  EXPECT_EQ(Frame(), (Calls{"late.Start", "late.Update"}));
  EXPECT_EQ(Frame(), Calls{"late.Update"});
}

// Starts come before the first Update of the frame. Updates go depth first: an object's components
// in the order they were added, then its children. Each change below must show in the very next
// frame.
TEST_F(FrameLists, TheScriptListFollowsTheTree) {
  rt::Object* a = Scripted("a");
  rt::Object* b = Scripted("b");
  EXPECT_EQ(Frame(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update"}));
  EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update"}));
  a->SetActive(false);
  EXPECT_EQ(Frame(), Calls{"b.Update"});
  // Showing an object again does not start its script a second time.
  a->SetActive(true);
  EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update"}));
  a->SetParent(b);
  EXPECT_EQ(Frame(), (Calls{"b.Update", "a.Update"})) << "tree order: a is now below b";
  Scripted("c", b);
  EXPECT_EQ(Frame(), (Calls{"c.Start", "b.Update", "a.Update", "c.Update"}));
  b->AddComponent<Tally>(&log, "b2");
  // b2 was added last, yet it updates before a and c, because b's own components come before its
  // children.
  EXPECT_EQ(Frame(), (Calls{"b2.Start", "b.Update", "b2.Update", "a.Update", "c.Update"}));
  rt.Destroy(a);
  // The destroy is carried out during this frame, so its calls are left unchecked and the next
  // frame is compared.
  Frame();
  EXPECT_EQ(Frame(), (Calls{"b.Update", "b2.Update", "c.Update"}));
}

// The lists are made again only for changes to subtrees that hold what they list: a
// script or animator deep below the object that changed must still be seen.
TEST_F(FrameLists, ChangesAboveAScriptReachIt) {
  rt::Object* a = rt.CreateObject("a");
  rt::Object* hidden = rt.CreateObject("hidden");
  hidden->SetActive(false);
  rt::Object* mid = rt.CreateObject("mid", hidden);
  // The sprite gives mid a component that is not a script, so the script sits below an object that
  // has none itself.
  mid->AddComponent<rt::SpriteRenderer>();
  Scripted("deep", mid);
  EXPECT_EQ(Frame(), Calls{});
  hidden->SetActive(true);
  EXPECT_EQ(Frame(), (Calls{"deep.Start", "deep.Update"})) << "woken and started once its ancestor shows";
  hidden->SetActive(false);
  EXPECT_EQ(Frame(), Calls{});
  // deep was started while its ancestor was shown, so the move brings an Update and no second
  // Start.
  mid->SetParent(a);
  EXPECT_EQ(Frame(), Calls{"deep.Update"}) << "moved out from under the hidden object";
  rt::Object* sprite = rt.CreateObject("sprite", mid);
  sprite->AddComponent<rt::SpriteRenderer>();
  // A subtree without scripts is hidden and shown here; the kept list must still call deep exactly
  // once.
  sprite->SetActive(false);
  sprite->SetActive(true);
  EXPECT_EQ(Frame(), Calls{"deep.Update"});
  Scripted("late", hidden);
  // Both scripts now lie under the hidden object, with late's object placed before mid. That gives
  // the order late, deep expected below.
  mid->SetParent(hidden);
  EXPECT_EQ(Frame(), Calls{});
  hidden->SetActive(true);
  EXPECT_EQ(Frame(), (Calls{"late.Start", "late.Update", "deep.Update"})) << "tree order, the new one started";
  rt.DestroyNow(mid);
  EXPECT_EQ(Frame(), Calls{"late.Update"});
}

// The animator sits two levels below the object that changes, so the change has to reach it
// through mid, which has no component.
TEST_F(FrameLists, AnimatorsBelowAChangedObjectFollowIt) {
  rt::Object* top = rt.CreateObject("top");
  rt::Object* below = rt.CreateObject("below", rt.CreateObject("mid", top));
  std::vector<float> poses;
  auto* anim = below->AddComponent<rt::Animator>();
  anim->clips["Go"] = {10.0f, [&](rt::Object&, float t) { poses.push_back(t); }};
  anim->SetTrigger("Go");
  // Drops a pose that the trigger itself may have made, so only poses made by frames are counted.
  poses.clear();
  Frame();
  top->SetActive(false);
  Frame();
  top->SetActive(true);
  Frame();
  ASSERT_EQ(poses.size(), 2u) << "an animator stands while an ancestor is hidden";
  // Three frames have passed but one was hidden, so clip time is 0.1 + 0.1. The clip holds its
  // place while hidden and neither restarts nor skips ahead.
  EXPECT_FLOAT_EQ(poses.back(), 0.2f);
  rt.DestroyNow(top);
  Frame();
  EXPECT_EQ(poses.size(), 2u) << "a destroyed tree's animators are not run";
}

TEST_F(FrameLists, AnimatorsRunEveryFrameAndOnceShown) {
  rt::Object* o = rt.CreateObject("o");
  std::vector<float> poses;
  auto* anim = o->AddComponent<rt::Animator>();
  anim->clips["Go"] = {10.0f, [&](rt::Object&, float t) { poses.push_back(t); }};
  anim->SetTrigger("Go");
  poses.clear();
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(poses.size(), 3u);
  // Clip time adds up by the step: three frames of 0.1 give 0.3. The hidden frame below adds
  // nothing, so the next pose is at 0.4.
  EXPECT_FLOAT_EQ(poses.back(), 0.3f);
  o->SetActive(false);
  Frame();
  EXPECT_EQ(poses.size(), 3u) << "a hidden animator stands";
  o->SetActive(true);
  Frame();
  ASSERT_EQ(poses.size(), 4u);
  EXPECT_FLOAT_EQ(poses.back(), 0.4f);
}

// The list of animators changes while it is being run. One hidden before its turn must be left
// out, and one shown must still be posed in the same frame, once.
TEST_F(FrameLists, APoseThatChangesTheTreeLeavesNoAnimatorTwiceOrOut) {
  // The first animator's pose hides the second's object and shows the third's.
  rt::Object* first = rt.CreateObject("first");
  rt::Object* second = rt.CreateObject("second");
  rt::Object* third = rt.CreateObject("third");
  third->SetActive(false);
  std::vector<std::string> posed;
  auto add = [&](rt::Object* o, const std::string& tag, std::function<void()> also) {
    auto* a = o->AddComponent<rt::Animator>();
    // tag and also are captured by value because the clip outlives this call's arguments; posed
    // lives as long as the test.
    a->clips["Go"] = {10.0f, [&posed, tag, also](rt::Object&, float) {
                        posed.push_back(tag);
                        if (also) also();
                      }};
    a->SetTrigger("Go");
  };
  add(first, "first", nullptr);
  add(second, "second", nullptr);
  add(third, "third", nullptr);
  Frame();
  posed.clear();
  Frame();
  EXPECT_EQ(posed, (std::vector<std::string>{"first", "second"}));
  // The pose is replaced inside the clip that is already playing, so no new trigger is needed.
  first->GetComponent<rt::Animator>()->clips["Go"].pose = [&](rt::Object&, float) {
    posed.push_back("first");
    second->SetActive(false);
    third->SetActive(true);
  };
  posed.clear();
  Frame();
  EXPECT_EQ(posed, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
