// Frame time of the window front end on a full board (90 tiles, 150 ground pieces) at 1080x1920, offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>

#ifdef ORCHARD_HAVE_WINDOW
#include "platform/core/log.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/render.h"
#include "platform/runtime/ui.h"
#include "platform/sdl/frontend.h"

namespace {

std::shared_ptr<rt::Sprite> Picture(int kind, int n) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {0.9f, 1.0f};
  s->make = [kind, n](rt::TextRasterizer*) {
    rt::Image img{n, n, std::vector<uint8_t>(static_cast<size_t>(n) * n * 4)};
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        uint8_t* p = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
        p[0] = static_cast<uint8_t>(kind * 37), p[1] = static_cast<uint8_t>(x * 255 / n);
        p[2] = static_cast<uint8_t>(y * 255 / n), p[3] = 255;
      }
    return img;
  };
  return s;
}

// The play screen's load: a Hard board of 9 x 10 tiles of 34 kinds on 150 ground pieces, and a HUD.
void BuildBoard(rt::Runtime& rt) {
  rt::Object* camObj = rt.CreateObject("Main Camera");
  const core::Vec3 eye(0, 14, -7);
  camObj->SetPosition(eye);
  camObj->SetRotation(glm::quatLookAtLH(glm::normalize(core::Vec3(0, 0, 0.5f) - eye), core::Vec3(0, 1, 0)));
  auto* cam = camObj->AddComponent<rt::Camera>();
  cam->isMain = true;
  cam->fieldOfView = 45;
  auto body = std::make_shared<rt::Material>();
  body->color = {0.95f, 0.9f, 0.8f, 1};
  std::vector<std::shared_ptr<rt::Sprite>> faces;
  for (int k = 0; k < 34; ++k) faces.push_back(Picture(k, 128));
  auto ground = Picture(99, 64);
  for (int i = 0; i < 150; ++i) {
    rt::Object* g = rt.CreateObject("Ground");
    g->SetPosition({(i % 15 - 7) * 0.7f, -0.2f, (i / 15 - 5) * 0.9f});
    g->SetEulerAngles({90, 0, 0});
    g->AddComponent<rt::SpriteRenderer>()->sprite = ground;
  }
  for (int i = 0; i < 90; ++i) {
    const core::Vec3 pos((i % 9 - 4) * 1.0f, 0, (i / 9 - 4.5f) * 1.2f);
    rt::Object* tile = rt.CreateObject("MJ");
    tile->SetPosition(pos);
    tile->SetLocalScale({0.95f, 0.3f, 1.15f});
    auto* mr = tile->AddComponent<rt::MeshRenderer>();
    mr->mesh = rt::MeshKind::TileBody;
    mr->sharedMaterials = {body};
    rt::Object* face = rt.CreateObject("Card");
    face->SetPosition(pos + core::Vec3(0, 0.15f, 0));
    face->SetEulerAngles({90, 0, 0});
    auto* sr = face->AddComponent<rt::SpriteRenderer>();
    sr->sprite = faces[i % 34];
    sr->size = {0.85f, 1.05f};
  }
  rt::Object* canvas = rt.CreateObject("Canvas");
  canvas->AddComponent<rt::Canvas>();
  for (int i = 0; i < 6; ++i) {
    rt::Object* t = rt.CreateObject("Text", canvas);
    t->AddComponent<rt::RectTransform>()->Place({0.5f, 0}, {0, 60.0f + i * 90}, {800, 80});
    t->AddComponent<rt::UIImage>()->cornerRadius = 20;
    t->GetComponent<rt::UIImage>()->color = {0.2f, 0.3f, 0.2f, 0.8f};
    auto* txt = t->AddComponent<rt::UIText>();
    txt->SetText("Line " + std::to_string(i));
  }
}

void BM_FullBoardFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  core::SetLogToStderr(false);
  rt::Runtime rt;
  rt.RegisterScene("Bench", BuildBoard);
  rt.LoadSceneNow("Bench");
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions opt;
  opt.width = 1080;
  opt.height = 1920;
  std::string err;
  if (!fe.Open(opt, &err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  fe.StepAndDraw(1.0f / 60);  // uploads happen once, outside the timing
  fe.Present();
  for (auto _ : state) {
    fe.PumpEvents();
    fe.StepAndDraw(1.0f / 60);
    fe.Present();
  }
  state.counters["draw_calls"] = fe.renderer().stats().drawCalls;
  state.counters["mesh_instances"] = fe.renderer().stats().meshInstances;
  state.counters["world_quads"] = fe.renderer().stats().worldQuads;
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
