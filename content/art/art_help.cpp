// The help picture: a small board where two apples are joined by a mole path with two turns, and the rule in words.
#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_icons.h"
#include "content/art/art_palette.h"
#include "content/art/art_scenery.h"
#include "content/art/art_text.h"

namespace art {
namespace {

// Paints one 768 x 1024 picture from top to bottom: sheet, heading, sample board, three lines of
// text, four turn diagrams and two closing lines. The board is data: kBoard gives the face in each
// cell, and a separate list of cells gives the path, so the two must agree that the cells between
// the two matched faces are empty. Everything goes onto one canvas, where later shapes cover
// earlier ones, so the order of the drawing steps matters.
constexpr int kCols = 5, kRows = 4;
constexpr float kCell = 100;
// The board: picture per cell, -1 empty, 0 the matched pair (apple, red apple face).
constexpr int kBoard[kRows][kCols] = {
    {5, 9, 1, 6, 3},
    {0, -1, -1, -1, 11},
    {7, 17, 2, -1, 4},
    {18, 19, 14, -1, 0},
};

Vec2 CellCenter(Box grid, int col, int row) { return {grid.x0 + (col + 0.5f) * kCell, grid.y0 + (row + 0.5f) * kCell}; }

// A small line diagram of a path with `turns` turns between two dots.
void TurnDiagram(Canvas& c, Box b, int turns) {
  c.FillRoundRect(b, 16, Solid(WithAlpha(pal::kWhite, 0.7f)));
  c.RoundRectOutline(b, 16, 2, Solid(pal::kFaceBorder));
  // Takes fractions of the box, but squeezes y to its top 78 percent to leave room for the mark.
  // In a 150 box the lowest dot ends about 101 down, and the mark starts at 110.
  auto P = [&b](float x, float y) { return Vec2{b.x0 + x * b.w(), b.y0 + y * b.h() * 0.78f}; };
  std::vector<Vec2> path;
  switch (turns) {
    case 0: path = {P(0.2f, 0.5f), P(0.8f, 0.5f)}; break;
    case 1: path = {P(0.2f, 0.25f), P(0.8f, 0.25f), P(0.8f, 0.75f)}; break;
    case 2: path = {P(0.2f, 0.25f), P(0.5f, 0.25f), P(0.5f, 0.75f), P(0.8f, 0.75f)}; break;
    // Any other count lands here and gets this three-turn path, so a fourth diagram with more
    // turns needs its own case.
    default: path = {P(0.2f, 0.25f), P(0.2f, 0.75f), P(0.5f, 0.75f), P(0.5f, 0.25f), P(0.8f, 0.25f)}; break;
  }
  // Two turns is the most the rule allows; this flag picks both the line colour and the tick or
  // cross.
  const bool ok = turns <= 2;
  c.Polyline(path, 7, Solid(ok ? pal::kSoil : Rgb(0xB0A090)));
  for (const Vec2 end : {path.front(), path.back()}) {
    c.FillCircle(end, 13, Solid(pal::kRed));
    c.FillCircle(end - Vec2{4, 4}, 4, Solid(WithAlpha(pal::kWhite, 0.5f)));
  }
  DrawCheck(c, BoxAt({b.center().x, b.y1 - 24}, {32, 32}), ok);
}

}  // namespace

rt::Image HelpPicture(bool chinese, rt::TextRasterizer* text) {
  // Settled once here, so that every Pick below chooses the same language.
  chinese = ChineseDrawable(chinese, text);
  Canvas c(768, 1024, {}, kSharp);
  const Box sheet{8, 8, 760, 1016};
  c.FillRoundRect(sheet.Moved({0, 6}), 40, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(sheet, 40, Linear({0, 8}, Tint(pal::kCream, 0.4f), {0, 1016}, pal::kCreamShade));
  c.RoundRectOutline(sheet.Inset(4), 36, 8, Solid(pal::kLeaf));
  TextLook head;
  head.fill = pal::kRed;
  head.outline = pal::kWhite;
  head.outlineWidth = 5;
  head.shadow = WithAlpha(pal::kSoilDeep, 0.3f);
  const Words& heading = Wording(Phrase::HelpHeading);
  DrawText(c, text, Pick(heading, chinese), {384, 72}, 64, 640, head, heading.en);

  // The columns are centred on x 384: 5 x 100 gives 134 to 634, and the rows run from 136 to 536.
  // The text lines further down hang from grid.y1, but the diagrams have fixed positions.
  const Box grid{384 - kCols * kCell / 2, 136, 384 + kCols * kCell / 2, 136 + kRows * kCell};
  c.FillRoundRect(grid.Inset(-14), 28, Solid(pal::kGrass));
  // Drawn once and then blitted many times, as these pictures are the same in each cell.
  const rt::Image frame = GroundFrame(kSharp), mound = Mound(0, kSharp), marker = SelArrow(kSharp);
  for (int r = 0; r < kRows; ++r)
    for (int col = 0; col < kCols; ++col) c.Blit(frame, BoxAt(CellCenter(grid, col, r), {kCell - 4, kCell - 4}));
  // The mole's path: out of the left apple, along the empty row, down, and into the right apple.
  const Vec2 pathCells[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}};
  std::vector<Vec2> path;
  for (const Vec2& pc : pathCells) path.push_back(CellCenter(grid, static_cast<int>(pc.x), static_cast<int>(pc.y)));
  // Six segments get mounds at 0, 1/3 and 2/3 of their length. The end of a segment is left to the
  // start of the next, so no corner gets two mounds and the right apple gets none.
  for (size_t i = 1; i < path.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      const Vec2 p = path[i - 1] + (path[i] - path[i - 1]) * (k / 3.0f);
      // This point is the centre of the left apple, which leaves 17 mounds in all.
      if (i == 1 && k == 0) continue;
      c.Blit(mound, BoxAt(p, {52, 52}));
    }
  // The faces come after the mounds, so they cover the parts of the path that reach under the two
  // apples.
  for (int r = 0; r < kRows; ++r)
    for (int col = 0; col < kCols; ++col) {
      if (kBoard[r][col] < 0) continue;
      const Vec2 at = CellCenter(grid, col, r);
      c.FillRoundRect(BoxAt(at + Vec2{0, 6}, {kCell - 14, kCell - 14}), 16, Solid(pal::kHoneyDark));
      c.Blit(FruitFace(kBoard[r][col], text), BoxAt(at, {kCell - 14, kCell - 14}));
      if (kBoard[r][col] == 0) c.Blit(marker, BoxAt(at, {kCell + 4, kCell + 4}));
    }

  const Words rows[3] = {Wording(Phrase::HelpTapTwo), Wording(Phrase::HelpPathJoins), Wording(Phrase::HelpTwoTurns)};
  TextLook body;
  body.fill = pal::kInk;
  body.bold = true;
  for (int i = 0; i < 3; ++i)
    DrawText(c, text, Pick(rows[i], chinese), {384, grid.y1 + 62 + i * 48.0f}, 36, 680, body, rows[i].en);
  // The centres are 176 apart with boxes 150 wide, so 26 pixels stay free between them; t = 3 is
  // the one that gets a cross.
  for (int t = 0; t < 4; ++t) TurnDiagram(c, BoxAt({120.0f + t * 176, 790}, {150, 150}), t);
  const Words& turns = Wording(Phrase::HelpTurnCount);
  DrawText(c, text, Pick(turns, chinese), {384, 895}, 32, 680, body, turns.en);
  const Words& goal = Wording(Phrase::HelpGoal);
  TextLook green = body;
  green.fill = pal::kLeaf;
  DrawText(c, text, Pick(goal, chinese), {384, 955}, 42, 680, green, goal.en);
  return c.ToImage();
}

}  // namespace art
