// The visible digest: every change a renderer would show moves it; stepping a still scene does not.
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/camera.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"
#include "engine/runtime/visible.h"

namespace {

struct Scene {
  rt::Object *cam, *tile, *face, *text, *burst, *spin, *hidden;
  rt::SpriteRenderer* sprite;
  rt::MeshRenderer* mesh;
  rt::UIText* label;
  rt::UIImage* plate;
  rt::ParticleSystem* sparks;
  rt::LineRenderer* line;
};

Scene Build(rt::Runtime& rt) {
  Scene s{};
  s.cam = rt.CreateObject("Main Camera");
  s.cam->AddComponent<rt::Camera>()->isMain = true;
  s.tile = rt.CreateObject("Tile");
  s.mesh = s.tile->AddComponent<rt::MeshRenderer>();
  s.mesh->sharedMaterials = {std::make_shared<rt::Material>()};
  s.face = rt.CreateObject("Face", s.tile);
  s.sprite = s.face->AddComponent<rt::SpriteRenderer>();
  s.sprite->sprite = std::make_shared<rt::Sprite>();
  s.line = rt.CreateObject("Path")->AddComponent<rt::LineRenderer>();
  rt::Object* canvas = rt.CreateObject("Canvas");
  canvas->AddComponent<rt::Canvas>();
  s.text = rt.CreateObject("Clock", canvas);
  s.text->AddComponent<rt::RectTransform>();
  s.plate = s.text->AddComponent<rt::UIImage>();
  s.label = s.text->AddComponent<rt::UIText>();
  s.label->SetText("0:00");
  s.burst = rt.CreateObject("Sparks");
  s.sparks = s.burst->AddComponent<rt::ParticleSystem>();
  s.spin = rt.CreateObject("Sunburst");
  s.spin->SetAmbient(true);
  s.spin->AddComponent<rt::SpriteRenderer>()->sprite = s.sprite->sprite;
  s.hidden = rt.CreateObject("Hidden");
  s.hidden->SetActive(false);
  return s;
}

class Visible : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.RegisterScene("T", [this](rt::Runtime& r) { s = Build(r); });
    rt.LoadSceneNow("T");
    rt.Step(0.016f);
  }
  rt::Runtime rt;
  Scene s;
};

TEST_F(Visible, AStillSceneKeepsItsDigestFrameAfterFrame) {
  const rt::VisibleDigest before = rt::DigestVisible(rt);
  for (int i = 0; i < 5; ++i) rt.Step(0.016f);
  // The burst ages as frames pass; once spent it shows nothing more.
  s.sparks->age = 100;
  const rt::VisibleDigest spent = rt::DigestVisible(rt);
  s.sparks->age = 200;
  EXPECT_EQ(rt::DigestVisible(rt), spent);
  s.burst->SetActive(false);
  s.burst->SetActive(true);
  s.label->SetText("0:00");
  EXPECT_EQ(rt::DigestVisible(rt), spent);
  EXPECT_EQ(before.ambient, spent.ambient);
  // What an inactive object holds is never drawn.
  s.hidden->SetLocalPosition({4, 0, 0});
  EXPECT_EQ(rt::DigestVisible(rt), spent);
}

TEST_F(Visible, EveryVisibleChangeMovesTheMainDigest) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"screen size", [&] { rt.device().screenWidth += 1; }},
      {"camera moves", [&] { s.cam->SetLocalPosition({0, 1, 0}); }},
      {"camera colour", [&] { s.cam->GetComponent<rt::Camera>()->clearColor.r = 0; }},
      {"parent moves the child", [&] { s.tile->SetLocalPosition({0, 0.5f, 0}); }},
      {"child turns", [&] { s.face->SetLocalEulerAngles({0, 0, 10}); }},
      {"child shrinks", [&] { s.face->SetLocalScale({0.5f, 0.5f, 1}); }},
      {"sprite swapped", [&] { s.sprite->sprite = std::make_shared<rt::Sprite>(); }},
      {"sprite fades", [&] { s.sprite->color.a = 0.5f; }},
      {"sprite resorted", [&] { s.sprite->sortingOrder = 3; }},
      {"renderer off", [&] { s.sprite->enabled = false; }},
      {"material colour", [&] { s.mesh->sharedMaterials[0]->color.g = 0; }},
      {"mesh kind", [&] { s.mesh->mesh = rt::MeshKind::Sphere; }},
      {"line grows", [&] { s.line->positions.push_back({1, 0, 0}); }},
      {"line colour", [&] { s.line->color.b = 0; }},
      {"text changes", [&] { s.label->SetText("0:01"); }},
      {"text colour", [&] { s.label->color.r = 0; }},
      {"plate colour", [&] { s.plate->color.g = 0.3f; }},
      {"plate moves", [&] { s.text->GetComponent<rt::RectTransform>()->anchoredPosition.x = 5; }},
      {"burst ages", [&] { s.sparks->age += 0.1f; }},
      {"object hidden", [&] { s.face->SetActive(false); }},
      {"object appears", [&] { s.hidden->SetActive(true); }},
      {"object reparented", [&] { s.face->SetParent(nullptr); }},
      {"new object", [&] { rt.CreateObject("New")->AddComponent<rt::SpriteRenderer>(); }},
  };
  for (const auto& [name, change] : changes) {
    rt.LoadSceneNow("T");
    const rt::VisibleDigest before = rt::DigestVisible(rt);
    change();
    const rt::VisibleDigest after = rt::DigestVisible(rt);
    EXPECT_NE(after.main, before.main) << name;
    EXPECT_EQ(after.ambient, before.ambient) << name;
  }
}

TEST_F(Visible, AmbientMotionMovesOnlyTheAmbientDigest) {
  const rt::VisibleDigest before = rt::DigestVisible(rt);
  s.spin->SetLocalEulerAngles({0, 0, 1});
  const rt::VisibleDigest after = rt::DigestVisible(rt);
  EXPECT_EQ(after.main, before.main);
  EXPECT_NE(after.ambient, before.ambient);
}

}  // namespace
