// Front-end pieces that need no window: meshes, particles, input mapping, layer order.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/sdl/input.h"
#include "platform/gl/gl.h"
#include "platform/gl/meshes.h"
#include "platform/gl/particles.h"
#include "platform/gl/renderer.h"

namespace {
using rt::MeshKind;

// Checks front-end code that works on plain data, so it runs without a window or a GL context.
// Each test builds its own input, calls one function or feeds one small object, and compares the
// result, so tests share no state. The mesh and billboard tests verify geometry by calculation
// instead of by stored pictures. The input tests push hand-made SDL events through a mapper into
// an InputState. The damage tests first run one empty frame, because the tracker reports the whole
// window for its first frame and would hide what later changes cost.
class MeshShape : public ::testing::TestWithParam<MeshKind> {};

TEST_P(MeshShape, FitsTheUnitBoxWithOutwardFrontFaces) {
  const sdlfe::MeshData m = sdlfe::MakeMesh(GetParam());
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const auto& v : m.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    // The box is centred on the origin with sides of 1, so no coordinate may pass 0.5 either way;
    // the small slack absorbs float rounding.
    for (int k = 0; k < 3; ++k) EXPECT_LE(std::fabs(v.pos[k]), 0.5f + 1e-5f);
  }
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const auto& a = m.vertices[m.indices[i]];
    const auto& b = m.vertices[m.indices[i + 1]];
    const auto& c = m.vertices[m.indices[i + 2]];
    const core::Vec3 cr = glm::cross(b.pos - a.pos, c.pos - a.pos);
    // A triangle squashed to a line or a point has no facing. Its cross product is about zero, so
    // the strict comparison below would fail on it for no visible reason.
    if (glm::length(cr) < 1e-7f) continue;
    // Left-handed world: a front face's right-hand normal points into the mesh.
    EXPECT_LT(glm::dot(cr, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
  }
}

TEST_P(MeshShape, ClosedMeshesHaveNoHoles) {
  // Only a mesh that claims to be closed can be held to this; the others are reported as skipped,
  // not as passed.
  if (!sdlfe::MeshIsClosed(GetParam())) GTEST_SKIP();
  const sdlfe::MeshData m = sdlfe::MakeMesh(GetParam());
  // Vertices are split for crisp normals, so edges are matched by position.
  auto key = [&](uint32_t i) {
    const auto& p = m.vertices[i].pos;
    // Positions are rounded to a ten-thousandth, so copies of one corner that differ by float
    // noise get the same key: 0.5 and 0.500001 both become 5000.
    return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
  };
  // Counts directed edges: going from a to b is a different entry from going from b to a.
  std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
  for (size_t i = 0; i < m.indices.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      auto a = key(m.indices[i + e]), b = key(m.indices[i + (e + 1) % 3]);
      // An edge whose ends share a position has no direction, so it has no partner to look for.
      if (a == b) continue;
      edges[{a, b}] += 1;
    }
  for (const auto& [e, n] : edges) {
    // Two neighbouring triangles with the same winding run along their shared edge in opposite
    // directions. So each a-to-b needs a b-to-a: a missing one is a hole, and unequal counts mean
    // a flipped or doubled triangle.
    const auto back = edges.find({e.second, e.first});
    ASSERT_NE(back, edges.end()) << "open edge";
    EXPECT_EQ(n, back->second);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshShape,
                         ::testing::Values(MeshKind::Box, MeshKind::TileBody, MeshKind::Quad, MeshKind::Sphere,
                                           MeshKind::Cylinder));

TEST(TileBody, TopIsBevelledInsideTheFootprint) {
  const sdlfe::MeshData m = sdlfe::MakeMesh(MeshKind::TileBody);
  float topX = 0, bottomX = 0;
  for (const auto& v : m.vertices) {
    // Height alone is not enough here: the normal must also point straight up, which leaves out
    // bevel vertices that share the top's height but lean outwards.
    if (v.pos.y > 0.499f && v.normal.y > 0.99f) topX = std::max(topX, v.pos.x);
    if (v.pos.y < -0.499f) bottomX = std::max(bottomX, v.pos.x);
  }
  EXPECT_NEAR(bottomX, 0.5f, 1e-5f);
  // The two bounds leave a bevel between 0.02 and 0.1 wide on the side measured, while the bottom
  // keeps the full half width of 0.5.
  EXPECT_LT(topX, 0.48f);
  EXPECT_GT(topX, 0.4f);
}

// A burst of 20 births spread over half a second, so one every 0.025 s, each living one second.
// The counts and positions expected below follow from these numbers; changing one means working
// them out again.
rt::ParticleSystem Burst(uint32_t seed) {
  rt::ParticleSystem p;
  p.count = 20;
  p.duration = 0.5f;
  p.startLifetime = 1.0f;
  p.speed = 2;
  p.seed = seed;
  return p;
}

// At 0.26 s births 0 to 10 have happened (0.26 / 0.025 = 10.4), which makes 11. At 1.2 s the ones
// born up to 0.2 s have lived their second, leaving births 9 to 19, again 11. The last is born at
// 0.475 s and gone by 1.475 s, so 1.5 s finds none.
TEST(Particles, LiveCountFollowsBirthAndLifetime) {
  struct Case {
    float age;
    size_t alive;
  } cases[] = {{0.0f, 1}, {0.26f, 11}, {0.99f, 20}, {1.2f, 11}, {1.5f, 0}, {3.0f, 0}};
  std::vector<sdlfe::Particle> out;
  for (const Case& c : cases) {
    rt::ParticleSystem p = Burst(7);
    p.age = c.age;
    sdlfe::SimulateParticles(p, {0, 0, 0}, &out);
    EXPECT_EQ(out.size(), c.alive) << "age " << c.age;
  }
}

TEST(Particles, SameSeedSamePicture) {
  rt::ParticleSystem a = Burst(3), b = Burst(3), c = Burst(4);
  // At 0.9 s all 20 are born and none is a second old yet, so the three lists have the same length
  // and can be compared by index.
  a.age = b.age = c.age = 0.9f;
  std::vector<sdlfe::Particle> pa, pb, pc;
  sdlfe::SimulateParticles(a, {1, 2, 3}, &pa);
  sdlfe::SimulateParticles(b, {1, 2, 3}, &pb);
  sdlfe::SimulateParticles(c, {1, 2, 3}, &pc);
  ASSERT_EQ(pa.size(), pb.size());
  // Exact equality is meant: the same seed and age must repeat the same arithmetic, not merely
  // come close.
  for (size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i].pos, pb[i].pos);
  ASSERT_EQ(pa.size(), pc.size());
  EXPECT_NE(pa[0].pos, pc[0].pos);
}

TEST(Particles, GravityPullsDownAndColourFades) {
  rt::ParticleSystem p = Burst(5);
  p.spread = 0;  // straight up
  p.gravity = 20;
  // With no duration all the particles are born together, so at 0.5 s each is exactly halfway
  // through its life and one expected colour fits them all.
  p.duration = 0;
  p.colorStart = {1, 1, 1, 1};
  p.colorEnd = {1, 0, 0, 0};
  p.age = 0.5f;
  std::vector<sdlfe::Particle> out;
  sdlfe::SimulateParticles(p, {0, 0, 0}, &out);
  ASSERT_EQ(out.size(), 20u);
  for (const auto& q : out) {
    EXPECT_LT(q.pos.y, 0);  // 2.0 * 0.5 up at most, 2.5 down
    EXPECT_NEAR(q.pos.x, 0, 1e-5f);
    // Halfway from alpha 1 to 0, and below likewise for green, which also runs from 1 to 0.
    EXPECT_NEAR(q.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(q.color.g, 0.5f, 1e-5f);
  }
}

// Where a point of the square (in its own units) falls among the octagon's pieces.
int PiecesCovering(const sdlfe::BillboardPiece pieces[3], float x, float y) {
  int n = 0;
  for (int p = 0; p < 3; ++p) {
    bool inside = true;
    for (int k = 0; k < 4; ++k) {
      // The modulo joins the last corner back to the first, so all four edges are tested.
      const core::Vec3 a = pieces[p].corners[k], b = pieces[p].corners[(k + 1) % 4];
      // Clockwise corners: a point inside lies right of (or on) every edge.
      inside = inside && (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) <= 1e-5f;
    }
    // Adds 1 for each piece that holds the point. A total of 1 is right for a covered point, 0
    // means it was cut away, and 2 means two pieces overlap there and would blend twice. A point
    // on a seam counts for both neighbours.
    n += inside;
  }
  return n;
}

TEST(Particles, OctagonCoversTheRoundPictureAndMapsItAsTheSquareDid) {
  sdlfe::BillboardPiece pieces[3];
  // The texture cell is 0.5 wide but only 0.125 high and lies off centre, so swapped axes or a
  // forgotten offset would show in the checks.
  const core::Vec4 uv(0.25f, 0.5f, 0.75f, 0.625f);
  // Centred on the origin with unit axes, the square runs from -1 to 1 both ways, which lets the
  // corners be read directly as fractions of it.
  sdlfe::OctagonPieces({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, uv, pieces);
  for (const auto& piece : pieces)
    for (int k = 0; k < 4; ++k) {
      const core::Vec3 c = piece.corners[k];
      EXPECT_LE(std::max(std::fabs(c.x), std::fabs(c.y)), 1 + 1e-5f) << "inside the square";
      // The square's own mapping: (u0, v0) at its top-left corner, v down.
      EXPECT_NEAR(piece.uv[k].x, uv.x + (uv.z - uv.x) * (c.x + 1) / 2, 1e-6f);
      EXPECT_NEAR(piece.uv[k].y, uv.y + (uv.w - uv.y) * (1 - c.y) / 2, 1e-6f);
    }
  // The covered points reach slightly past the circle of radius 1: (0.73, 0.73) is 1.03 from the
  // centre. The uncovered ones lie towards the square's corners, 1.26 or more from the centre,
  // where the round picture has nothing to show.
  struct Case {
    float x, y;
    int covered;
  } cases[] = {{0, 0, 1},         {0.99f, 0, 1},       {0, -0.99f, 1},     {0.73f, 0.73f, 1},  {-0.73f, -0.73f, 1},
               {-0.7f, 0.7f, 1},  {0.72f, -0.72f, 1},  {0.3f, 0.95f, 1},   {0.9f, 0.9f, 0},  {-0.95f, -0.95f, 0},
               {0.98f, -0.8f, 0}, {-0.82f, 0.98f, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PiecesCovering(pieces, c.x, c.y), c.covered) << c.x << ", " << c.y;
}


// Builds a left-button event. The last argument is the device id, which a caller sets to
// SDL_TOUCH_MOUSEID to imitate the click SDL makes out of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
// Finger coordinates are fractions of the window from 0 to 1, unlike the mouse's, which are in
// window points.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  return e;
}

TEST(Input, MouseIsThePointerInDrawablePixels) {
  sdlfe::InputMapper m;
  m.SetScale(2, 2);  // a high-DPI window: 2 pixels per point
  rt::InputState in;
  m.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), in);
  EXPECT_TRUE(in.pointerDown);
  EXPECT_TRUE(in.pointerHeld);
  EXPECT_EQ(in.pointerPosition, core::Vec2(200, 100));
  m.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 60), in);
  EXPECT_TRUE(in.pointerUp);
  EXPECT_FALSE(in.pointerHeld);
}

// The first finger lands at 0.1 of 540 by 960, which is (54, 96), the second at 0.8, which is
// (432, 768). With the switch off the first finger stays the pointer; with it on the newest finger
// takes over.
TEST(Input, TouchesCountOnceAndSecondFingerFollowsTheSwitch) {
  struct Case {
    bool multiTouch;
    core::Vec2 expected;
  } cases[] = {{false, {54, 96}}, {true, {432, 768}}};
  for (const Case& c : cases) {
    sdlfe::InputMapper m;
    m.SetSize(540, 960);
    rt::InputState in;
    in.multiTouchEnabled = c.multiTouch;
    m.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), in);
    // SDL also reports the touch as a mouse click; it must not move the pointer.
    m.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID), in);
    m.Handle(Finger(SDL_FINGERDOWN, 0.8f, 0.8f, 2), in);
    EXPECT_NEAR(in.pointerPosition.x, c.expected.x, 0.01f) << c.multiTouch;
    EXPECT_NEAR(in.pointerPosition.y, c.expected.y, 0.01f);
    // Lifting a finger that is not the pointer changes nothing.
    in.pointerUp = false;
    // The finger that is not the pointer differs by case: finger 1 once the second has taken over,
    // otherwise finger 2.
    m.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f, c.multiTouch ? 1 : 2), in);
    EXPECT_FALSE(in.pointerUp);
    EXPECT_TRUE(in.pointerHeld);
  }
}

TEST(Input, EscapeBackAndClose) {
  sdlfe::InputMapper m;
  rt::InputState in;
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_AC_BACK;
  // Handle returns true only when the program should end, so a back press is passed on through the
  // state and does not quit.
  EXPECT_FALSE(m.Handle(k, in));
  EXPECT_TRUE(in.escapeDown);
  // Cleared by hand, so that the check after the repeated key sees only what that event did.
  in.escapeDown = false;
  k.key.keysym.sym = SDLK_ESCAPE;
  k.key.repeat = 1;  // a held key is one press
  m.Handle(k, in);
  EXPECT_FALSE(in.escapeDown);
  SDL_Event q{};
  q.type = SDL_QUIT;
  EXPECT_TRUE(m.Handle(q, in));
}

TEST(Input, KeysByNameWithCtrlAndTheWindowsFocus) {
  sdlfe::InputMapper m;
  rt::InputState in;
  auto key = [&](SDL_Keycode sym, Uint16 mod) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = sym;
    k.key.keysym.mod = mod;
    m.Handle(k, in);
  };
  key(SDLK_z, KMOD_LCTRL);
  key(SDLK_LEFT, 0);
  key(SDLK_KP_ENTER, 0);
  key(SDLK_p, 0);
  // The second argument asks for Ctrl. The z was pressed with left Ctrl, so it answers to this
  // call and not to the plain one further down.
  EXPECT_TRUE(in.KeyDown("Z", true));
  EXPECT_TRUE(in.KeyDown("Left"));
  EXPECT_TRUE(in.KeyDown("Return")) << "the keypad's Enter";
  EXPECT_TRUE(in.KeyDown("P"));
  EXPECT_FALSE(in.KeyDown("Z")) << "Ctrl+Z is not Z";
  auto window = [](sdlfe::InputMapper& mapper, rt::InputState& state, Uint8 ev) {
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = ev;
    mapper.Handle(w, state);
  };
  // Minimised and back before a frame ran: focused again, but the loss is told.
  const struct {
    std::vector<Uint8> events;
    // The first is the state after the last event; the second stays set once a loss has happened,
    // even if focus has come back since.
    bool focused, lost;
  } cases[] = {
      {{SDL_WINDOWEVENT_FOCUS_LOST}, false, true},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true, true},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, true},
      {{SDL_WINDOWEVENT_HIDDEN}, false, true},
      {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}, true, false},
  };
  for (const auto& c : cases) {
    // Both objects are new for each row, because a loss left over from the row before would make
    // the last row fail.
    sdlfe::InputMapper fresh;
    rt::InputState state;
    for (Uint8 e : c.events) window(fresh, state, e);
    EXPECT_EQ(state.focused, c.focused) << static_cast<int>(c.events[0]);
    EXPECT_EQ(state.focusLost, c.lost) << static_cast<int>(c.events[0]);
  }
}

// A burst of many small changes in two far corners: each corner is drawn again, not
// the whole window between them, and every changed pixel is inside what is drawn.
TEST(Damage, ManyPiecesInTwoCornersStayTwoPlaces) {
  constexpr int W = 1080, H = 1920;
  // Even numbers start near (40, 60) and odd ones near (900, 1700), each 20 pixels square and
  // shifted by its number. Each corner's pieces therefore fit in a box 58 pixels wide and high.
  auto piece = [](int i) {
    const int x = i % 2 ? 900 : 40, y = i % 2 ? 1700 : 60;
    return sdlfe::PixelRect{x + i, y + i, x + i + 20, y + i + 20};
  };
  sdlfe::DamageTracker d;
  d.Begin(W, H, 1);
  ASSERT_EQ(d.End(), std::vector<sdlfe::PixelRect>({{0, 0, W, H}})) << "the first frame is drawn whole";
  d.Begin(W, H, 1);
  // Each piece gets a number of its own, so the tracker sees 40 separate items and not one that
  // moves.
  for (int i = 0; i < 40; ++i) d.Add(1000 + i, piece(i));
  const std::vector<sdlfe::PixelRect> rects = d.End();
  long area = 0;
  for (const auto& r : rects) area += r.area();
  // The limit is 41472 pixels. Two boxes of 58 by 58 take 6728, while one box around both corners
  // would take about 1.5 million.
  EXPECT_LT(area, W * H / 50);
  for (int i = 0; i < 40; ++i) {
    const sdlfe::PixelRect p = piece(i);
    bool inside = false;
    // One rectangle must hold the whole piece; being covered by two rectangles together does not
    // count.
    for (const auto& r : rects) inside = inside || (r.x0 <= p.x0 && r.y0 <= p.y0 && r.x1 >= p.x1 && r.y1 >= p.y1);
    EXPECT_TRUE(inside) << "piece " << i;
  }
}

// What a pair's removal changes, far apart: the counters, a path's two legs, the two tiles
// and their bursts. Each stays a piece of its own: joined, the pieces would span the board.
TEST(Damage, ARemovalsScatteredChangesAreNotJoinedAcrossTheBoard) {
  constexpr int W = 1080, H = 1920;
  const std::vector<sdlfe::PixelRect> pieces = {
      {200, 1750, 360, 1830},  // tiles left
      {100, 1200, 220, 1330},  // first tile
      {110, 1250, 990, 1270},  // path across
      {970, 400, 990, 1270},   // path up
      {880, 380, 1000, 500},   // second tile
      {60, 300, 240, 480},     // a burst from an earlier pair
      {30, 1500, 200, 1600},   // its dust
  };
  sdlfe::DamageTracker d;
  d.Begin(W, H, 1);
  d.End();
  d.Begin(W, H, 1);
  long own = 0;
  for (size_t i = 0; i < pieces.size(); ++i) d.Add(2000 + i, pieces[i]), own += pieces[i].area();
  const std::vector<sdlfe::PixelRect> rects = d.End();
  long area = 0;
  for (const auto& r : rects) area += r.area();
  // The pieces add up to 127200 pixels, so up to 190800 is allowed. Joining only the path's two
  // legs would already give 880 by 870, or 765600.
  EXPECT_LT(area, own * 3 / 2) << rects.size() << " pieces";
  for (const auto& p : pieces) {
    bool inside = false;
    for (const auto& r : rects) inside = inside || (r.x0 <= p.x0 && r.y0 <= p.y0 && r.x1 >= p.x1 && r.y1 >= p.y1);
    EXPECT_TRUE(inside) << p.x0 << "," << p.y0;
  }
}

// Pieces that overlap so much that their union is no larger are drawn as one (the pixels
// they share would be drawn twice); pieces whose union would be larger stay apart.
TEST(Damage, PiecesThatMostlyOverlapAreDrawnOnce) {
  constexpr int W = 1080, H = 1920;
  struct Case {
    const char* what;
    std::vector<sdlfe::PixelRect> pieces;
    size_t count;
  };
  // In the first row the three near pieces total 52434 pixels and their union is 131 by 147, or
  // 19257, so they become one and the far piece stays. In the second the union is 115700 against a
  // sum of 33200, so both stay. In the third all three fit in 100 by 112.
  const Case cases[] = {
      {"a burst's sparkles and its tile, and another far off",
       {{18, 324, 144, 467}, {20, 324, 145, 467}, {30, 320, 149, 459}, {86, 1311, 192, 1440}},
       2},
      {"a tile and the path leaving it", {{100, 1200, 220, 1330}, {110, 1250, 990, 1270}}, 2},
      {"two joined that then cover a third", {{0, 0, 100, 100}, {0, 5, 100, 110}, {0, 50, 100, 112}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdlfe::DamageTracker d;
    d.Begin(W, H, 1);
    d.End();
    d.Begin(W, H, 1);
    long own = 0;
    for (size_t i = 0; i < c.pieces.size(); ++i) d.Add(3000 + i, c.pieces[i]), own += c.pieces[i].area();
    const std::vector<sdlfe::PixelRect> rects = d.End();
    EXPECT_EQ(rects.size(), c.count);
    long area = 0;
    for (const auto& r : rects) area += r.area();
    // Joining must never cost more than drawing the pieces separately, whatever the number of
    // rectangles.
    EXPECT_LE(area, own);
    for (const auto& p : c.pieces) {
      bool inside = false;
      for (const auto& r : rects) inside = inside || (r.x0 <= p.x0 && r.y0 <= p.y0 && r.x1 >= p.x1 && r.y1 >= p.y1);
      EXPECT_TRUE(inside) << p.x0 << "," << p.y0;
    }
  }
}

// The comparisons form a chain and are strict, so together they fix the order of all four names
// and a tie fails as well.
TEST(Sorting, LayersRankInDrawingOrder) {
  EXPECT_LT(sdlfe::SortingLayerRank("Background"), sdlfe::SortingLayerRank("Default"));
  EXPECT_LT(sdlfe::SortingLayerRank("Default"), sdlfe::SortingLayerRank("Some Layer"));
  EXPECT_LT(sdlfe::SortingLayerRank("Some Layer"), sdlfe::SortingLayerRank("Foreground"));
}

// Neither LLVM nor Mesa in the name decides it, since both also occur in the hardware rows. An
// empty name counts as hardware.
TEST(Renderer, SoftwareRenderersAreToldApartFromHardware) {
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
      {"", false},
  };
  for (const auto& [name, software] : cases) EXPECT_EQ(sdlfe::IsSoftwareRenderer(name), software) << name;
}

}  // namespace
