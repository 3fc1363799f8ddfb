// The window tests' scene, built the way content builds the board and HUD.
#include "tests/sdl/scene_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/camera.h"
#include "engine/runtime/render.h"
#include "platform/sdl/frontend.h"

namespace sdltest {

// Builds a small scene in code and draws it, so that window tests can look for known colours at
// known places. Loading registers the builder under a name and runs it at once, which fills the
// caller's struct with pointers to objects made through the runtime. Drawing then opens a front
// end on that runtime for the length of one call and hands back the last frame's pixels. Output
// paths lie in a folder named after the process id and created on demand, so asking again is
// harmless.
std::string OutFile(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("orchard-sdl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

namespace {
std::shared_ptr<rt::Sprite> SolidSprite(core::Vec4 c, int n) {
  auto s = std::make_shared<rt::Sprite>();
  s->path = "test/solid";
  s->worldSize = {0.9f, 1.0f};
  // The colour and size are captured by value because the picture is made later, after this
  // function has returned. Channels are cut down, not rounded: 0.85 becomes 216. Alpha is 255
  // whatever the colour says.
  s->make = [c, n](rt::TextRasterizer*) {
    rt::Image img{n, n, std::vector<uint8_t>(static_cast<size_t>(n) * n * 4)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
      img.rgba[i] = static_cast<uint8_t>(c.r * 255);
      img.rgba[i + 1] = static_cast<uint8_t>(c.g * 255);
      img.rgba[i + 2] = static_cast<uint8_t>(c.b * 255);
      img.rgba[i + 3] = 255;
    }
    return img;
  };
  return s;
}
}  // namespace

bool DrawThreeFrames(rt::Runtime& rt, int w, int h, rt::Image* out, std::string* error) {
  // The last argument leaves a driver that is already chosen in place, so the same code can draw
  // in a real X window.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions opt;
  opt.width = w;
  opt.height = h;
  // On failure the output image is left untouched.
  if (!fe.Open(opt, error)) return false;
  for (int i = 0; i < 3; ++i) {
    fe.PumpEvents();
    fe.StepAndDraw(1.0f / 60);
  }
  *out = fe.ReadPixels();
  return true;
}

TestScene BuildTestScene(rt::Runtime& rt) {
  TestScene t;
  t.camera = rt.CreateObject("Main Camera");
  const core::Vec3 eye(0, 6, -5);
  t.camera->SetPosition(eye);
  // The left-handed look has +z leading away from the viewer: the eye is above and in front of the
  // tiles, so it sees their tops and their front sides.
  t.camera->SetRotation(glm::quatLookAtLH(glm::normalize(core::Vec3(0, 0, 0.5f) - eye), core::Vec3(0, 1, 0)));
  auto* cam = t.camera->AddComponent<rt::Camera>();
  cam->isMain = true;
  cam->fieldOfView = 50;
  cam->clearColor = kClear;

  auto body = std::make_shared<rt::Material>();
  body->color = kTileBody;
  auto face = SolidSprite(kFace, 32);
  // The middle one sits at x = 0 and the others 1.6 to either side. All three share one material
  // and one face sprite.
  for (int i = 0; i < 3; ++i) {
    rt::Object* tile = rt.CreateObject("MJ:" + std::to_string(i));
    tile->SetPosition({(i - 1) * 1.6f, 0, 0});
    tile->SetLocalScale({1.0f, 0.35f, 1.2f});
    auto* mr = tile->AddComponent<rt::MeshRenderer>();
    mr->mesh = rt::MeshKind::TileBody;
    mr->sharedMaterials = {body};
    // The face lies on the top, parented outside the squashed body.
    rt::Object* f = rt.CreateObject("Card");
    // Half the body's height scale of 0.35, which puts the face level with the top. The turn by 90
    // degrees below lays the upright sprite flat.
    f->SetPosition({(i - 1) * 1.6f, 0.175f, 0});
    f->SetEulerAngles({90, 0, 0});
    auto* sr = f->AddComponent<rt::SpriteRenderer>();
    sr->sprite = face;
    sr->size = {0.8f, 1.0f};
    t.tiles[i] = tile;
    t.faces[i] = f;
  }
  rt::Object* line = rt.CreateObject("Line");
  auto* lr = line->AddComponent<rt::LineRenderer>();
  lr->positions = {{-1.6f, 0.4f, -1.2f}, {1.6f, 0.4f, -1.2f}};
  lr->startWidth = lr->endWidth = 0.08f;
  lr->color = {1, 1, 1, 1};

  rt::Object* canvasObj = rt.CreateObject("Canvas");
  auto* canvas = canvasObj->AddComponent<rt::Canvas>();
  canvas->referenceResolution = {1080, 1920};
  t.panel = rt.CreateObject("Panel", canvasObj);
  t.panel->AddComponent<rt::RectTransform>()->Place({0, 0}, {40, 40}, {300, 160}, {0, 0});
  t.panel->AddComponent<rt::UIImage>()->color = kPanel;
  t.rounded = rt.CreateObject("Rounded", canvasObj);
  // Measured from the right edge, so the offset of -40 moves it inward. The corner radius of 60 is
  // under half the height of 160, which leaves some straight edge on the sides.
  t.rounded->AddComponent<rt::RectTransform>()->Place({1, 0}, {-40, 40}, {300, 160}, {1, 0});
  auto* ri = t.rounded->AddComponent<rt::UIImage>();
  ri->color = kPanel;
  ri->cornerRadius = 60;
  rt::Object* label = rt.CreateObject("TextLevel", canvasObj);
  label->AddComponent<rt::RectTransform>()->Place({0.5f, 1}, {0, -160}, {900, 160}, {0.5f, 1});
  t.text = label->AddComponent<rt::UIText>();
  t.text->SetText("Level 12  03:45");
  t.text->fontSize = 96;
  t.text->color = {1, 1, 1, 1};
  return t;
}

void LoadTestScene(rt::Runtime& rt, TestScene* out) {
  // The callback keeps this pointer and writes through it whenever "Test" is loaded, so the struct
  // must live as long as the scene can be loaded again.
  rt.RegisterScene("Test", [out](rt::Runtime& r) { *out = BuildTestScene(r); });
  rt.LoadSceneNow("Test");
}

}  // namespace sdltest
