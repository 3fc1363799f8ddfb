// Window and context creation, event pumping and the per-frame work of the window front end.
#include "platform/sdl/frontend.h"

#include "platform/gl/gl.h"
#include "platform/gl/program_cache.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/picture_cache.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"
#include "platform/sdl/placement.h"
#include "platform/sdl/screenshot.h"

namespace sdlfe {
namespace {
// Ambient decorations move slowly; ten pictures a second show them well enough, fewer
// for a large one: at most half a window's worth of their pixels a second (the menu's
// sunburst drawn more often took a software GL three points of a core).
constexpr float kAmbientSeconds = 0.1f;
constexpr float kAmbientWindowsPerSecond = 0.5f;
const char* const kSoftwareKey = "WindowSoftwareGL";
constexpr int kSignalLookMs = 1000;

// Whether a swap leaves the back buffer holding the frame it showed, as a CPU
// renderer's copy to the window does: two frames a shade off black are shown and
// read back. An exchange of buffers, or a fresh one, reads back the older shade.
bool SwapKeepsPixels(SDL_Window* window, int w, int h) {
  if (w <= 0 || h <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  bool kept = true;
  for (int shade = 1; shade <= 2 && kept; ++shade) {
    glClearColor(0, 0, static_cast<float>(shade) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const int at[3][2] = {{0, 0}, {w / 2, h / 2}, {w - 1, h - 1}};
    for (const auto& p : at) {
      uint8_t px[4] = {};
      glReadPixels(p[0], p[1], 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
      kept = kept && px[0] == 0 && px[2] == shade;
    }
  }
  return kept;
}

// For benchmarks: the wall clock (ns) when the first frame was shown goes to the file named by
// ORCHARD_FIRST_PRESENT_FILE, so a launcher that noted its own start can tell launch to first
// present apart from the teardown that follows.
void NoteFirstPresent() {
  const char* file = std::getenv("ORCHARD_FIRST_PRESENT_FILE");
  if (!file || !*file) return;
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  if (FILE* f = std::fopen(file, "w")) {
    std::fprintf(f, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fclose(f);
  }
}

// epoxy asks whether a GLX context is current before it looks up each GL function,
// and it looks for GLX in libGL.so.1 only if that library is loaded already: in an
// EGL window it is not, so every first call of a function opened the file again
// (60 ms of the first frame here). Loaded once, the question is cheap; a missing
// libGL changes nothing.
void LoadGlxLibrary() {
  static void* const handle = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
  (void)handle;
}

// Linked programs are kept beside the pictures, for this driver only: compiling the five
// took 15-20 ms of each launch on llvmpipe (2-3 ms from binaries), and the compiler's
// tables 7 MiB of the peak. Needs a current context.
std::unique_ptr<ProgramCache> OpenProgramCache(const rt::PictureCache* pictures) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (!pictures || formats <= 0) return nullptr;
  std::string driver;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    driver += std::string(text ? text : "") + '\n';
  }
  return std::make_unique<ProgramCache>(pictures->folder(), driver);
}

struct ContextChoice {
  bool es;
  int samples;
};

void SetAttributes(const ContextChoice& c) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, c.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, c.es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, c.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, c.samples);
}
}  // namespace

void Frontend::SetIcon(const rt::Image& icon) {
  if (icon.empty()) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);  // SDL keeps its own copy
  SDL_FreeSurface(s);
}

Frontend::Frontend(rt::Runtime& rt) : rt_(rt) {}

Frontend::~Frontend() {
  // A size asked on the command line is for that run only.
  if (window_ && remember_)
    if (const auto p = NormalPlacement(window_)) RememberPlacement(rt_.store(), *p);
  if (rt_.textRasterizer() == fonts_.get()) rt_.SetTextRasterizer(nullptr);
  if (sound_ && exitAfter_) sound_->LeaveToExit();
  sound_.reset();
  renderer_.reset();  // needs the context
  fonts_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Frontend::Open(const WindowOptions& opt, std::string* error) {
  // While the window and its context are made, another thread finds the fonts (fontconfig
  // reads its whole configuration first: 20 ms here) and reads or draws the pictures the
  // first frame shows. Nothing else touches them, or SDL_ttf, until it is done.
  std::vector<std::shared_ptr<rt::Sprite>> shown;
  rt_.ForEachObject(
      [&shown](rt::Object& o) {
        if (const auto* s = o.GetComponent<rt::SpriteRenderer>(); s && s->sprite) shown.push_back(s->sprite);
        if (const auto* i = o.GetComponent<rt::UIImage>(); i && i->sprite) shown.push_back(i->sprite);
      },
      false);
  std::future<std::unique_ptr<Fonts>> ready = std::async(std::launch::async, [shown = std::move(shown)] {
    auto fonts = std::make_unique<Fonts>(FindFonts());
    for (const auto& s : shown) s->Pixels(fonts.get());
    return fonts;
  });
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool askedOffscreen = asked && std::strcmp(asked, "offscreen") == 0;
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display to open a window on (") + SDL_GetError() + "); use --headless";
    return false;
  }
  sdl_ = true;
  LoadGlxLibrary();
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL falls back to its invisible driver when there is no display; a game
  // nobody can see is only wanted when asked for by name.
  if (driver && std::strcmp(driver, "offscreen") == 0 && !askedOffscreen) {
    *error = "no display to open a window on; use --headless (or SDL_VIDEODRIVER=offscreen for an invisible window)";
    return false;
  }
  offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  const Placement place =
      ChoosePlacement(UsableDisplays(), RememberedPlacement(rt_.store()), opt.width, opt.height, !opt.fitScreen);
  remember_ = opt.fitScreen;
  // A CPU renderer gets no multisampling; when the last window had one, a context without
  // it is tried first rather than a multisampled one made and dropped (70 ms here).
  const bool wasSoftware = rt_.store().GetInt(kSoftwareKey) == 1;
  std::vector<ContextChoice> choices = {{true, 4}, {true, 0}, {false, 4}, {false, 0}};
  if (wasSoftware) choices.insert(choices.begin(), {true, 0});
  std::string why;
  for (size_t i = 0; i < choices.size(); ++i) {
    const ContextChoice& c = choices[i];
    SetAttributes(c);
    window_ = SDL_CreateWindow(opt.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      why = SDL_GetError();
      continue;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0 && epoxy_gl_version() >= 30) {
      const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      // On a CPU renderer 4x multisampling made frames 2.4 to 3.4 times slower.
      software_ = name && IsSoftwareRenderer(name);
      const bool probe = wasSoftware && i == 0;
      if (software_ ? c.samples == 0 : !probe) {
        es_ = c.es;
        break;
      }
    }
    why = SDL_GetError();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    *error = "no OpenGL ES 3.0 or OpenGL 3.3 context (" + why + "); use --headless";
    return false;
  }
  if (software_ != wasSoftware) rt_.store().SetInt(kSoftwareKey, software_ ? 1 : 0);
  SetIcon(opt.icon);
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples_);
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  fonts_ = ready.get();
  for (const std::string& line : fonts_->notes()) core::Log(line);
  renderer_ = std::make_unique<Renderer>(*fonts_);
  const std::unique_ptr<ProgramCache> programs = OpenProgramCache(rt_.pictureCache().get());
  if (!renderer_->Init(es_, error, programs.get())) return false;
  if (samples_ > 0 && !es_) glEnable(GL_MULTISAMPLE);  // always on in ES
  // Without multisampling a kept copy of the frame matches the window's own pixels,
  // so only what changed need be drawn. An offscreen window is a pbuffer, which a
  // swap leaves untouched, and a CPU renderer's window is copied to at a swap: there
  // the window keeps the frame itself, and the copy (a quarter of a frame's cost at
  // 1080x1920 on a CPU renderer) goes. Hardware is not asked: it exchanges buffers.
  UpdateDevice();
  keptInWindow_ = samples_ == 0 && (offscreen_ || (software_ && SwapKeepsPixels(window_, dw_, dh_)));
  renderer_->SetKeptFrames(samples_ == 0, keptInWindow_);
  // Sprites draw their pictures from glyphs, so fonts come before the first frame.
  rt_.SetTextRasterizer(fonts_.get());
  script_ = rt::ScriptPlayer(opt.script);
  UpdateDevice();
  return true;
}

void Frontend::UpdateDevice() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw_, &dh_);
  if (dw_ <= 0 || dh_ <= 0) dw_ = ww, dh_ = wh;
  const float sx = ww > 0 ? static_cast<float>(dw_) / ww : 1.0f, sy = wh > 0 ? static_cast<float>(dh_) / wh : 1.0f;
  input_.SetScale(sx, sy);
  input_.SetSize(dw_, dh_);
  rt_.device().screenWidth = dw_;
  rt_.device().screenHeight = dh_;
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) ddpi = 96;
  rt_.device().dpi = ddpi * sx;
}

bool Frontend::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: hidden_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; break;
        default: break;
      }
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    if (input_.Handle(e, rt_.input())) rt_.Quit();
  }
  return !hidden_ || rt_.quitRequested();
}

void Frontend::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    core::Log(std::string("Fullscreen refused: ") + SDL_GetError());
}

bool Frontend::WaitForEvent(int ms) {
  if (ms >= 0) return SDL_WaitEventTimeout(nullptr, ms) == 1;
  // A SIGTERM or Ctrl+C becomes a quit event only when events are pumped; one that comes
  // just before the wait would wait with it: a pump once a second keeps it heard.
  while (SDL_WaitEventTimeout(nullptr, kSignalLookMs) == 0) SDL_PumpEvents();
  return true;
}

bool Frontend::RestSound() {
  restsForSilence_ = false;
  return !sound_ || sound_->Rest();
}

bool Frontend::RestSoundAfterSilence(float seconds) {
  if (!sound_ || sound_->resting()) return true;
  if (rt_.time() - heardAt_ < seconds || !sound_->Rest()) return false;
  restsForSilence_ = true;
  return true;
}

bool Frontend::StepAndDraw(float dt) {
  UpdateDevice();
  // The partial clear's shader in the pass after the first frame: the start screen
  // stands, so no frame waits for it (15-20 ms on llvmpipe), and few pictures are up.
  if (drawn_ == 1 && !clearsMade_) {
    clearsMade_ = true;
    renderer_->PrepareClears(dw_, dh_);
  }
  script_.Apply(rt_, frames_);
  rt_.Step(dt);
  // Back from a pause the device is taken at once, before the player's next tap wants it.
  // A device let go in a silence of play stays away until a clip wants it.
  if (sound_ && !rt_.soundsHeld() && !restsForSilence_) sound_->Wake();
  const std::vector<rt::PlayedSound> sounds = rt_.TakeSounds();
  if (!sounds.empty()) OpenSound();
  for (const rt::PlayedSound& s : sounds) sound_->Play(s), restsForSilence_ = false;
  if (sound_ && sound_->playing() > 0) heardAt_ = rt_.time();
  if (sound_ && rt_.soundsHeld() && !soundsHeld_) sound_->StopAll();
  soundsHeld_ = rt_.soundsHeld();
  ++frames_;
  drewThis_ = true;
  const uint64_t mainShown = shown_.main;
  if (skipUnchanged_) {
    const rt::VisibleDigest now = rt::DigestVisible(rt_);
    const bool ambientDue = now.ambient != shown_.ambient && rt_.time() - ambientShownAt_ >= ambientEvery_;
    drewThis_ = redraw_ || now.main != shown_.main || ambientDue;
    if (drewThis_) {
      shown_ = now;
      ambientShownAt_ = rt_.time();
    }
  }
  if (!drewThis_) {
    PrepareAhead();
    return false;
  }
  // A frame the digest let through may still change no pixel (an object off screen).
  const bool ambientOnly = skipUnchanged_ && !redraw_ && mainShown == shown_.main;
  drewThis_ = renderer_->Draw(rt_, dw_, dh_, redraw_ || !skipUnchanged_);
  redraw_ = false;
  if (ambientOnly && renderer_->keptFrames() && dw_ > 0 && dh_ > 0) {
    const float share = static_cast<float>(renderer_->stats().redrawnPixels) / (static_cast<float>(dw_) * dh_);
    ambientEvery_ = std::max(kAmbientSeconds, share / kAmbientWindowsPerSecond);
  }
  if (!drewThis_) {
    PrepareAhead();
    return false;
  }
  ++drawn_;
  return true;
}

void Frontend::PrepareAhead() {
  // One picture a frame: a large one takes 10 to 20 ms, well within an unchanged frame's wait.
  if (auto sprite = rt_.TakeNextToPrepare()) renderer_->Prepare(sprite);
}

rt::Image Frontend::ReadPixels() const { return ReadFrame(dw_, dh_); }

void Frontend::Present() {
  if (drewThis_) {
    SDL_GL_SwapWindow(window_);
    // Nothing shows an offscreen frame, so nothing would ever wait for it: without
    // this the driver queues frame after frame and the memory grows without end.
    if (offscreen_) glFinish();
    if (drawn_ == 1 && !presentNoted_) {
      presentNoted_ = true;
      NoteFirstPresent();
    }
  }
  // The device opens once the first frame is out, unless a clip wanted it sooner.
  OpenSound();
}

void Frontend::OpenSound() {
  if (!sound_) sound_ = std::make_unique<Sound>();
}

}  // namespace sdlfe
