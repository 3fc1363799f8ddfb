/*
 * Collects the running game's shared state, board grids and tappable objects into one JSON tree
 * and prints it as text laid out for reading by line. DumpStateJson has StateJson build the tree,
 * then Write decides by depth what is spread over lines and what stays compact. Tile rectangles
 * come from projecting collider corners through the main camera, button rectangles from the UI
 * layout. FirstTile walks the object tree on its own and stops at the first match, so finding one
 * tile does not cost a projection of the whole board.
 */
#include "autoplay/state_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "board/board_state.h"
#include "board_view/board_component.h"
#include "game/state.h"
#include "engine/runtime/physics.h"

namespace autoplay {
namespace {

using Json = nlohmann::ordered_json;

// Six significant digits as before; NaN and infinity have no JSON number, so null.
Json Num(float v) {
  if (!std::isfinite(v)) return nullptr;
  char b[32];
  // Going through text drops the digits a float gains when widened: 0.4f would be dumped as
  // 0.4000000059604645 and comes out as 0.4. snprintf and strtod follow the same C locale, so the
  // decimal sign is read back as it was written.
  std::snprintf(b, sizeof b, "%.6g", static_cast<double>(v));
  return std::strtod(b, nullptr);
}

template <class A>
Json Array(const A& a) {
  return Json(std::vector<int>(std::begin(a), std::end(a)));
}

// Grid rows as arrays of x for y = 0..maxY, x = 0..maxX.
Json GridJson(const board::Grid& g, int maxX, int maxY) {
  // The grid is indexed [x][y], so looping over y outside turns columns into printed rows. Both
  // bounds are inclusive and must stay below kGridSize: maxX 10 and maxY 11 give 12 rows of 11
  // numbers.
  Json rows = Json::array();
  for (int y = 0; y <= maxY; ++y) {
    Json row = Json::array();
    for (int x = 0; x <= maxX; ++x) row.push_back(g[x][y]);
    rows.push_back(std::move(row));
  }
  return rows;
}

// One member per line for the groups, one row or object per line in lists, so a
// dump reads (and greps) by line. Text the game did not make valid UTF-8 is replaced.
void Write(const Json& j, int depth, std::string* out) {
  // Objects open at depths 0 and 1, arrays down to depth 2 if their first element is a container.
  // So a grid inside "board" (depth 2) puts each row on its own line, while a row (depth 3) or a
  // plain list of numbers stays on one.
  const bool open = (j.is_object() && depth < 2) ||
                    (j.is_array() && depth < 3 && !j.empty() && (j.front().is_object() || j.front().is_array()));
  if (!open || j.empty()) {
    *out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  const std::string pad(2 * depth + 2, ' ');
  *out += j.is_object() ? "{" : "[";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    *out += (first ? "\n" : ",\n") + pad;
    first = false;
    // Only object iterators have a key; asking an array's throws. Wrapping the key in Json gets it
    // quoted and escaped.
    if (j.is_object()) *out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
    Write(*it, depth + 1, out);
  }
  *out += "\n" + std::string(2 * depth, ' ') + (j.is_object() ? "}" : "]");
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool IsLiveTileName(const std::string& n) { return n.rfind("MJ:", 0) == 0; }

// The screen box around the tile's "Card" colliders. Without a camera or such a collider it
// returns false and leaves *out unchanged.
bool TileRect(const rt::Camera* cam, rt::Object& tile, rt::Rect* out) {
  if (!cam) return false;
  // The limits start inside out, so the first projected corner replaces all four.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  bool any = false;
  std::vector<rt::BoxCollider*> boxes;
  tile.GetComponentsInChildren(boxes);
  const rt::Camera::Projector project = cam->ScreenProjector();
  for (auto* b : boxes) {
    if (b->gameObject()->name() != "Card") continue;
    const core::Mat4 m = b->gameObject()->localToWorld();
    // The three low bits of c pick the side on x, y and z: c = 5 is +x, -y, +z. All eight corners
    // are projected because a turned box can have its extreme at any of them.
    for (int c = 0; c < 8; ++c) {
      const core::Vec3 corner = b->center + b->size * core::Vec3(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f,
                                                               c & 4 ? 0.5f : -0.5f);
      const core::Vec3 s = project(core::Vec3(m * core::Vec4(corner, 1)));
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
      any = true;
    }
  }
  if (!any) return false;
  *out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

std::string MaskedId(const std::string& id) {
  // Four of eight or fewer would give away half the identifier.
  const size_t shown = id.size() > 8 ? 4 : 0;
  // Nine characters become five stars and the last four. For eight or fewer, substr starts exactly
  // at the end, which is valid and adds nothing.
  return std::string(id.size() - shown, '*') + id.substr(id.size() - shown);
}

std::string ObjectPath(const rt::Object& o) {
  std::string p = o.name();
  // Stops before the topmost ancestor, so its name is left out: C under B under A gives "B/C". An
  // object without a parent gives just its own name.
  for (const rt::Object* q = o.parent(); q && q->parent(); q = q->parent()) p = q->name() + "/" + p;
  return p;
}

std::vector<Tappable> TappableObjects(rt::Runtime& rt) {
  std::vector<Tappable> out;
  const float W = static_cast<float>(rt.screenWidth()), H = static_cast<float>(rt.screenHeight());
  // Looked up once: finding it walks every object.
  const rt::Camera* cam = rt.mainCamera();
  rt.ForEachObject(
      [&](rt::Object& o) {
        if (o.destroyPending()) return;
        // The name is tested first, so an object named like a tile is never listed as a button,
        // even when it has no rectangle.
        if (IsLiveTileName(o.name())) {
          Tappable t{ObjectPath(o), o.name(), {}, true};
          if (TileRect(cam, o, &t.rect)) out.push_back(t);
        } else if (auto* b = o.GetComponent<rt::UIButton>(); b && b->enabled && b->interactable) {
          Tappable t{ObjectPath(o), o.name(), {}, false};
          if (rt::ComputeUIRect(o, W, H, &t.rect)) out.push_back(t);
        }
      },
      false);
  return out;
}

namespace {
bool FindTile(rt::Runtime& rt, rt::Object& o, const std::function<bool(const std::string&)>& match,
              const rt::Camera*& cam, bool& looked, Tappable* out) {
  // An inactive object hides its whole subtree. One awaiting destruction is only passed over
  // itself; its children are still searched.
  if (!o.activeSelf()) return false;
  if (!o.destroyPending() && IsLiveTileName(o.name()) && match(o.name())) {
    // `looked` is kept apart from `cam` because a null camera is also a valid answer; without it,
    // a scene with no camera would be searched again for each matching tile.
    if (!looked) cam = rt.mainCamera(), looked = true;
    Tappable t{ObjectPath(o), o.name(), {}, true};
    // A matching name without a rectangle does not end the search, which goes on through the
    // children and the remaining objects.
    if (TileRect(cam, o, &t.rect)) {
      *out = std::move(t);
      return true;
    }
  }
  for (size_t i = 0; i < o.childCount(); ++i)
    if (FindTile(rt, *o.child(i), match, cam, looked, out)) return true;
  return false;
}
}  // namespace

std::optional<Tappable> FirstTile(rt::Runtime& rt, const std::function<bool(const std::string& name)>& match) {
  const rt::Camera* cam = nullptr;
  bool looked = false;
  Tappable t;
  for (rt::Object* r : rt.RootObjects())
    if (FindTile(rt, *r, match, cam, looked, &t)) return t;
  return std::nullopt;
}

Json StateJson(rt::Runtime& rt) {
  const auto& m = rt.State<game::Choice>();
  const auto& p = rt.State<game::Round>();
  const auto& s = rt.State<game::AdRequests>();
  const auto& bs = rt.State<board::BoardState>();
  Json o;
  o["frame"] = rt.frameCount();
  o["time"] = Num(rt.time());
  o["scene"] = rt.activeScene();
  // In these nested braces, a list made up only of pairs that start with a string becomes an
  // object, and other lists become arrays. Members keep the order they are written in, since Json
  // is the ordered variant.
  o["MenuScript"] = {{"ReshuffleCount", m.ReshuffleCount}, {"HintCount", m.HintCount},   {"SelStyle", m.SelStyle},
                     {"SelDiff", m.SelDiff},               {"SelLevel", m.SelLevel},     {"SelSoundFlag", m.SelSoundFlag},
                     {"TabDefBuf", Array(bs.TabDefBuf)}};
  o["PlayScript"] = {{"FinalFlag", p.FinalFlag},
                     {"enPairAmounmt", p.removablePairs},
                     {"CardAmount", p.CardAmount},
                     {"ReadyRunFlag", p.ReadyRunFlag},
                     {"PlayAudioIndex", p.PlayAudioIndex}};
  o["StartScript"] = {{"Langauge", m.language},
                      {"InterstitialShowFlag", s.InterstitialShowFlag},
                      {"InterstitialReloadFlag", s.InterstitialReloadFlag},
                      {"InterstitialCloseFlag", s.InterstitialCloseFlag},
                      {"BannerViewReloadFlag", s.BannerViewReloadFlag},
                      {"BannerViewCloseFlag", s.BannerViewCloseFlag},
                      {"MidBannerViewReloadFlag", s.MidBannerViewReloadFlag},
                      {"MidBannerViewCloseFlag", s.MidBannerViewCloseFlag},
                      {"AD_BANNER_ID", MaskedId(s.AD_BANNER_ID)},
                      {"AD_INTER_ID", MaskedId(s.AD_INTER_ID)},
                      {"AD_MIDBANNER_ID", MaskedId(s.AD_MIDBANNER_ID)},
                      {"AD_REWARD_ID", MaskedId(s.AD_REWARD_ID)},
                      {"AdsWidth", s.AdsWidth},
                      {"AdsHeight", s.AdsHeight},
                      {"AdsOffsetY", Num(s.AdsOffsetY)},
                      {"AdsScale", Num(s.AdsScale)},
                      {"AdsPosX", Num(s.AdsPosX)},
                      {"AdsPosY", Num(s.AdsPosY)}};
  const auto& b = bs.Board;
  // Keeps the grid reads within the 50 cells of each axis whatever the board's size fields hold; a
  // board with both at 0 still prints one cell.
  const int mx = std::clamp(b.maxX, 0, 49), my = std::clamp(b.maxY, 0, 49);
  // "enPairAmounmt" here is the board's own count, while the one under "PlayScript" comes from the
  // round's state.
  o["MakeCube"] = {{"DefMaxX", b.maxX},
                   {"DefMaxY", b.maxY},
                   {"enPairAmounmt", b.pairCount},
                   {"ShowHintTime", Num(p.ShowHintTime)},
                   {"TabDefInit", Array(bs.TabDefInit)}};
  // maxX and maxY are one more than the columns and rows, so maxX 10 means 9 columns; the lower
  // limit keeps an unset board from reporting -1.
  o["board"] = {{"columns", std::max(0, b.maxX - 1)},
                {"rows", std::max(0, b.maxY - 1)},
                {"note", "grids are rows y = 0..DefMaxY, each a list over x = 0..DefMaxX"},
                {"childCubeObjIdx", GridJson(b.tiles, mx, my)},
                {"childCubeObjType", GridJson(b.kinds, mx, my)},
                {"childCubeObjDef", GridJson(b.layout, mx, my)}};
  // Off the play screen the round is over: nothing of it is shown.
  const bool playing = rt.activeScene() == "MainGame";
  Json cursor = nullptr;
  if (playing && p.CursorShown()) cursor = {p.CursorX, p.CursorY};
  const rt::Object* scripts = playing ? rt.Find("Scripts") : nullptr;
  const auto* cube = scripts ? scripts->GetComponent<board_view::BoardComponent>() : nullptr;
  // A negative BonusCard means no card is turned, and both card and kind are then null.
  const bool turned = playing && p.BonusCard >= 0;
  // What is won waits in the choice for the next board, on any screen.
  const game::Reward& next = m.NextReward;
  o["play"] = {{"clock", playing ? Num(p.Clock) : Json(0)},
               {"paused", playing && p.Paused},
               {"undo", playing ? p.UndoSteps : 0},
               {"cursor", cursor},
               {"gravity", playing ? board::GravityName(b.gravity) : "none"},
               {"sliding", cube && cube->board.MoveTime > 0},
               {"bonus", {{"offered", playing && p.BonusOffered},
                          {"card", turned ? Json(p.BonusCard) : Json(nullptr)},
                          {"kind", turned ? Json(p.BonusKind) : Json(nullptr)},
                          {"pending", {{"hints", next.extraHints}, {"winnable", next.winnableDeal}}}}}};
  Json taps = Json::array();
  for (const auto& t : TappableObjects(rt)) {
    const auto ctr = t.rect.center();
    taps.push_back({{"path", t.path},
                    {"name", t.name},
                    {"kind", t.tile ? "tile" : "button"},
                    {"rect", {Num(t.rect.x), Num(t.rect.y), Num(t.rect.w), Num(t.rect.h)}},
                    {"center", {Num(ctr.x), Num(ctr.y)}}});
  }
  o["tappable"] = std::move(taps);
  return o;
}

std::string DumpStateJson(rt::Runtime& rt) {
  std::string out;
  Write(StateJson(rt), 0, &out);
  return out + "\n";
}

}  // namespace autoplay
