#include "autoplay/state_dump.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

#include "board/shared_state.h"
#include "platform/runtime/physics.h"

namespace autoplay {
namespace {

std::string Quote(const std::string& s) {
  std::string o = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      o += '\\';
      o += static_cast<char>(c);
    } else if (c < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", c);
      o += b;
    } else {
      o += static_cast<char>(c);
    }
  }
  return o + "\"";
}

std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.6g", static_cast<double>(v));
  return b;
}

// Writes "name": value pairs separated by commas.
class Fields {
 public:
  explicit Fields(std::ostringstream& o) : o_(o) {}
  Fields& operator()(const char* name, const std::string& raw) {
    o_ << (first_ ? "" : ", ") << Quote(name) << ": " << raw;
    first_ = false;
    return *this;
  }
  Fields& operator()(const char* name, int v) { return (*this)(name, std::to_string(v)); }
  Fields& operator()(const char* name, float v) { return (*this)(name, Num(v)); }
  Fields& operator()(const char* name, bool v) { return (*this)(name, std::string(v ? "true" : "false")); }
  Fields& Str(const char* name, const std::string& v) { return (*this)(name, Quote(v)); }

 private:
  std::ostringstream& o_;
  bool first_ = true;
};

template <class A>
std::string Array(const A& a, size_t n) {
  std::string s = "[";
  for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(a[i]);
  return s + "]";
}

// Grid rows as arrays of x for y = 0..maxY, x = 0..maxX.
std::string GridJson(const shared::Grid& g, int maxX, int maxY) {
  std::string s = "[";
  for (int y = 0; y <= maxY; ++y) {
    s += y ? ",\n      [" : "\n      [";
    for (int x = 0; x <= maxX; ++x) s += (x ? "," : "") + std::to_string(g[x][y]);
    s += "]";
  }
  return s + "]";
}

bool IsLiveTileName(const std::string& n) { return n.rfind("MJ:", 0) == 0; }

bool TileRect(rt::Runtime& rt, rt::Object& tile, rt::Rect* out) {
  rt::Camera* cam = rt.mainCamera();
  if (!cam) return false;
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  bool any = false;
  std::vector<rt::BoxCollider*> boxes;
  tile.GetComponentsInChildren(boxes);
  for (auto* b : boxes) {
    if (b->gameObject()->name() != "Card") continue;
    const core::Mat4 m = b->gameObject()->localToWorld();
    for (int c = 0; c < 8; ++c) {
      const core::Vec3 corner = b->center + b->size * core::Vec3(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f,
                                                               c & 4 ? 0.5f : -0.5f);
      const core::Vec3 s = cam->WorldToScreenPoint(core::Vec3(m * core::Vec4(corner, 1)));
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
      any = true;
    }
  }
  if (!any) return false;
  *out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

std::string ObjectPath(const rt::Object& o) {
  std::string p = o.name();
  for (const rt::Object* q = o.parent(); q && q->parent(); q = q->parent()) p = q->name() + "/" + p;
  return p;
}

std::vector<Tappable> TappableObjects(rt::Runtime& rt) {
  std::vector<Tappable> out;
  const float W = static_cast<float>(rt.screenWidth()), H = static_cast<float>(rt.screenHeight());
  rt.ForEachObject(
      [&](rt::Object& o) {
        if (o.destroyPending()) return;
        if (IsLiveTileName(o.name())) {
          Tappable t{ObjectPath(o), o.name(), {}, true};
          if (TileRect(rt, o, &t.rect)) out.push_back(t);
        } else if (auto* b = o.GetComponent<rt::UIButton>(); b && b->enabled && b->interactable) {
          Tappable t{ObjectPath(o), o.name(), {}, false};
          if (rt::ComputeUIRect(o, W, H, &t.rect)) out.push_back(t);
        }
      },
      false);
  return out;
}

std::string DumpStateJson(rt::Runtime& rt) {
  const auto& g = shared::G();
  std::ostringstream o;
  o << "{\n  \"frame\": " << rt.frameCount() << ", \"time\": " << Num(rt.time()) << ", \"scene\": "
    << Quote(rt.activeScene()) << ",\n";
  const auto& m = g.MenuScript;
  o << "  \"MenuScript\": {";
  Fields{o}("ReshuffleCount", m.ReshuffleCount)("HintCount", m.HintCount)("SelStyle", m.SelStyle)(
      "SelDiff", m.SelDiff)("SelLevel", m.SelLevel)("SelSoundFlag", m.SelSoundFlag)(
      "TabDefBuf", Array(m.TabDefBuf, m.TabDefBuf.size()));
  const auto& p = g.PlayScript;
  o << "},\n  \"PlayScript\": {";
  Fields{o}("FinalFlag", p.FinalFlag)("enPairAmounmt", p.enPairAmounmt)("CardAmount", p.CardAmount)(
      "ReadyRunFlag", p.ReadyRunFlag)("PlayAudioIndex", p.PlayAudioIndex);
  const auto& s = g.StartScript;
  o << "},\n  \"StartScript\": {";
  Fields{o}
      .Str("Langauge", s.Langauge)("InterstitialShowFlag", s.InterstitialShowFlag)(
          "InterstitialReloadFlag", s.InterstitialReloadFlag)("InterstitialCloseFlag", s.InterstitialCloseFlag)(
          "BannerViewReloadFlag", s.BannerViewReloadFlag)("BannerViewCloseFlag", s.BannerViewCloseFlag)(
          "MidBannerViewReloadFlag", s.MidBannerViewReloadFlag)("MidBannerViewCloseFlag", s.MidBannerViewCloseFlag)
      .Str("AD_BANNER_ID", s.AD_BANNER_ID)
      .Str("AD_INTER_ID", s.AD_INTER_ID)
      .Str("AD_MIDBANNER_ID", s.AD_MIDBANNER_ID)
      .Str("AD_REWARD_ID", s.AD_REWARD_ID)("AdsWidth", s.AdsWidth)("AdsHeight", s.AdsHeight)(
          "AdsOffsetY", s.AdsOffsetY)("AdsScale", s.AdsScale)("AdsPosX", s.AdsPosX)("AdsPosY", s.AdsPosY);
  const auto& c = g.MakeCube;
  const auto& b = g.Board;
  const int mx = std::clamp(b.maxX, 0, 49), my = std::clamp(b.maxY, 0, 49);
  o << "},\n  \"MakeCube\": {";
  Fields{o}("DefMaxX", b.maxX)("DefMaxY", b.maxY)("enPairAmounmt", b.pairCount)("ShowHintTime", c.ShowHintTime)(
      "TabDefInit", Array(c.TabDefInit, c.TabDefInit.size()));
  o << "},\n  \"board\": {\"columns\": " << std::max(0, b.maxX - 1) << ", \"rows\": " << std::max(0, b.maxY - 1)
    << ",\n    \"note\": \"grids are rows y = 0..DefMaxY, each a list over x = 0..DefMaxX\",\n"
    << "    \"childCubeObjIdx\": " << GridJson(b.tiles, mx, my) << ",\n"
    << "    \"childCubeObjType\": " << GridJson(b.kinds, mx, my) << ",\n"
    << "    \"childCubeObjDef\": " << GridJson(b.layout, mx, my) << "},\n";
  o << "  \"tappable\": [";
  bool first = true;
  for (const auto& t : TappableObjects(rt)) {
    const auto ctr = t.rect.center();
    o << (first ? "\n    {" : ",\n    {");
    first = false;
    Fields{o}
        .Str("path", t.path)
        .Str("name", t.name)
        .Str("kind", t.tile ? "tile" : "button")(
            "rect", "[" + Num(t.rect.x) + ", " + Num(t.rect.y) + ", " + Num(t.rect.w) + ", " + Num(t.rect.h) + "]")(
            "center", "[" + Num(ctr.x) + ", " + Num(ctr.y) + "]");
    o << "}";
  }
  o << "\n  ]\n}\n";
  return o.str();
}

}  // namespace autoplay
