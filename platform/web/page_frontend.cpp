// Canvas sizing by device pixel ratio, html5.h input callbacks, and the frame loop that stops while hidden.
#include "platform/web/page_frontend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace webfe {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestStep = 0.1;  // a stall must not fast-forward the game
// Ambient decorations move slowly; ten pictures a second show them well enough.
constexpr float kAmbientSeconds = 0.1f;

// SDL's name for a DOM key value ("ArrowLeft" -> "Left", "p" -> "P"); "" for keys the game has no use for.
std::string WebKeyName(const char* key) {
  static constexpr const char* kNames[][2] = {
      {"ArrowLeft", "Left"}, {"ArrowRight", "Right"}, {"ArrowUp", "Up"}, {"ArrowDown", "Down"}, {"Enter", "Return"},
      {" ", "Space"},        {"Escape", "Escape"},    {"Pause", "Pause"}, {"Backspace", "Backspace"}, {"Tab", "Tab"}};
  for (const auto& n : kNames)
    if (std::strcmp(key, n[0]) == 0) return n[1];
  const size_t len = std::strlen(key);
  if (len == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  if (len >= 2 && len <= 3 && key[0] == 'F' && std::isdigit(static_cast<unsigned char>(key[1]))) return key;
  return "";
}
}  // namespace

// The html5.h callbacks; returning true keeps the browser from also scrolling,
// zooming or sending the pretend mouse events that follow a touch.
struct PageEvents {
  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* fe = static_cast<PageFrontend*>(user);
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // A mouse only moves the pointer while its button is down, so a resting
    // mouse cannot drag the pointer away from where a finger taps.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      if (fe->fingerActive_) return EM_TRUE;
      fe->sound_.Start();
      fe->mouseDown_ = true;
      fe->Down(e->targetX, e->targetY);
    } else if (fe->mouseDown_ && type == EMSCRIPTEN_EVENT_MOUSEUP) {
      fe->mouseDown_ = false;
      fe->Up(e->targetX, e->targetY);
    } else if (fe->mouseDown_) {
      fe->Move(e->targetX, e->targetY);
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) fe->rt_.input().pointerMoved = true;
    return EM_TRUE;
  }
  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* fe = static_cast<PageFrontend*>(user);
    rt::InputState& in = fe->rt_.input();
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) fe->sound_.Start();
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      const float x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        // With multi-touch off a second finger is ignored until the first lifts;
        // with it on, the newest finger becomes the pointer.
        if (fe->fingerActive_ && !in.multiTouchEnabled) continue;
        fe->fingerActive_ = true;
        fe->finger_ = t.identifier;
        fe->Down(x, y);
      } else if (fe->fingerActive_ && t.identifier == fe->finger_) {
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
          fe->Move(x, y);
        } else {
          fe->fingerActive_ = false;
          fe->Up(x, y);
        }
      }
    }
    return EM_TRUE;
  }
  static EM_BOOL Key(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* fe = static_cast<PageFrontend*>(user);
    fe->sound_.Start();
    if (e->repeat) return EM_FALSE;
    rt::InputState& in = fe->rt_.input();
    if (std::strcmp(e->key, "Escape") == 0) in.escapeDown = true;
    // The page knows the key by its DOM name; the game by SDL's.
    const std::string name = WebKeyName(e->key);
    if (name.empty()) return EM_FALSE;
    in.keysDown.push_back({name, e->ctrlKey != 0});
    return EM_TRUE;
  }
  static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    auto* fe = static_cast<PageFrontend*>(user);
    // A hidden page is a window that lost its focus: the game pauses.
    if (e->hidden) {
      fe->rt_.input().focused = false;
      fe->rt_.input().focusLost = true;
      // No frame runs while hidden, so the pause would not reach the sounds until the page is back.
      fe->sound_.StopAll();
    }
    fe->SetHidden(e->hidden != 0);
    return EM_FALSE;
  }
  static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* user) {
    rt::InputState& in = static_cast<PageFrontend*>(user)->rt_.input();
    in.focused = type == EMSCRIPTEN_EVENT_FOCUS;
    if (!in.focused) in.focusLost = true;
    return EM_FALSE;
  }
  static EM_BOOL ContextLost(int, const void*, void*) {
    core::Log("The browser took the WebGL context away; reload the page");
    return EM_TRUE;
  }
};

PageFrontend::PageFrontend(rt::Runtime& rt) : rt_(rt) {}

PageFrontend::~PageFrontend() {
  if (rt_.textRasterizer() == &text_) rt_.SetTextRasterizer(nullptr);
  renderer_.reset();  // needs the context
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool PageFrontend::Open(const std::string& canvas, std::string* error) {
  canvas_ = canvas;
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = EM_FALSE;
  a.depth = EM_TRUE;
  a.antialias = EM_TRUE;
  a.premultipliedAlpha = EM_FALSE;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  context_ = emscripten_webgl_create_context(canvas_.c_str(), &a);
  if (context_ <= 0) {
    *error = "this browser has no WebGL 2";
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<sdlfe::Renderer>(text_);
  if (!renderer_->Init(true, error)) return false;
  // Sprites draw their pictures from glyphs, so text comes before the first frame.
  rt_.SetTextRasterizer(&text_);
  const char* c = canvas_.c_str();
  emscripten_set_mousedown_callback(c, this, EM_TRUE, PageEvents::Mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Mouse);
  emscripten_set_mousemove_callback(c, this, EM_TRUE, PageEvents::Mouse);
  emscripten_set_touchstart_callback(c, this, EM_TRUE, PageEvents::Touch);
  emscripten_set_touchmove_callback(c, this, EM_TRUE, PageEvents::Touch);
  emscripten_set_touchend_callback(c, this, EM_TRUE, PageEvents::Touch);
  emscripten_set_touchcancel_callback(c, this, EM_TRUE, PageEvents::Touch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Key);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, PageEvents::Visibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Focus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Focus);
  emscripten_set_webglcontextlost_callback(c, this, EM_TRUE, PageEvents::ContextLost);
  UpdateSize();
  return true;
}

void PageFrontend::UpdateSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
  ratio_ = std::max(0.25, emscripten_get_device_pixel_ratio());
  const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio_)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio_)));
  if (w != width_ || h != height_) {
    width_ = w, height_ = h;
    redraw_ = true;
    emscripten_set_canvas_element_size(canvas_.c_str(), w, h);
  }
  rt_.device().screenWidth = width_;
  rt_.device().screenHeight = height_;
  rt_.device().dpi = static_cast<float>(96 * ratio_);
}

// Events come in CSS pixels of the canvas; the game counts device pixels.
void PageFrontend::Down(float x, float y) {
  rt::InputState& in = rt_.input();
  in.pointerDown = true;
  in.pointerHeld = true;
  in.pointerPosition = {x * ratio_, y * ratio_};
}

void PageFrontend::Up(float x, float y) {
  rt::InputState& in = rt_.input();
  if (!in.pointerHeld && !in.pointerDown) return;
  in.pointerHeld = false;
  in.pointerUp = true;
  in.pointerPosition = {x * ratio_, y * ratio_};
}

void PageFrontend::Move(float x, float y) { rt_.input().pointerPosition = {x * ratio_, y * ratio_}; }

void PageFrontend::SetHidden(bool hidden) {
  hidden_ = hidden;
  // The time away is not game time: the next frame starts the clock afresh.
  last_ = -1;
  if (!hidden_ && !running_) Start();
}

void PageFrontend::Start() {
  if (running_) return;
  running_ = true;
  emscripten_request_animation_frame_loop(&PageFrontend::OnFrame, this);
}

int PageFrontend::OnFrame(double now, void* self) {
  auto* fe = static_cast<PageFrontend*>(self);
  if (fe->hidden_ || fe->rt_.quitDone() || (fe->maxFrames_ >= 0 && fe->frames_ >= fe->maxFrames_)) {
    fe->running_ = false;
    return EM_FALSE;
  }
  fe->Frame(now);
  return EM_TRUE;
}

void PageFrontend::Frame(double now) {
  const double real = last_ < 0 ? kFrameSeconds : std::clamp((now - last_) / 1000.0, 0.0, kLongestStep);
  const double dt = fixedDt_ > 0 ? fixedDt_ : real;
  last_ = now;
  UpdateSize();
  rt_.Step(static_cast<float>(dt));
  for (const rt::PlayedSound& s : rt_.TakeSounds()) sound_.Play(s);
  // As in the window: what rings when the game pauses stops; clips after it play again.
  if (rt_.soundsHeld() && !soundsHeld_) sound_.StopAll();
  soundsHeld_ = rt_.soundsHeld();
  ++frames_;
  // A canvas not drawn to keeps showing its last picture: frames that would
  // look the same cost no drawing, which a phone's battery notices.
  const rt::VisibleDigest seen = rt::DigestVisible(rt_);
  const bool ambientDue = seen.ambient != shown_.ambient && rt_.time() - ambientShownAt_ >= kAmbientSeconds;
  if (!redraw_ && seen.main == shown_.main && !ambientDue) return;
  shown_ = seen;
  ambientShownAt_ = rt_.time();
  redraw_ = false;
  renderer_->Draw(rt_, width_, height_);
  ++drawn_;
  if (drawn_ == 1) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
}

}  // namespace webfe
