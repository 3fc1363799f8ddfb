// The board's model: level loading, geometry, the deal and line shifts on the
// game's board value, the world points of its paths, and a seam to the scene objects.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/board_state.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace board {

class BoardModel;

// Columns and rows a layout may use: the ring needs the last grid line.
inline constexpr int kMaxLayoutSpan = kGridSize - 2;
// Per-tile arrays; tile indices run 1..kTileSlots-1.
inline constexpr int kTileSlots = 500;
// The deal buffer's size bounds the tiles of one board.
inline constexpr int kMaxTiles = 310;
// Every bound check is against these, so they must be the board state's array sizes.
static_assert(std::tuple_size_v<Grid> == kGridSize && std::tuple_size_v<Grid::value_type> == kGridSize);
static_assert(std::tuple_size_v<decltype(BoardState::TabDefBuf)> == kMaxTiles);

// Layout characters as stored in Board::layout.
inline constexpr int kDefTile = '.';
inline constexpr int kDefOpen = 'x';
inline constexpr int kDefObstacle = 's';

// What the model asks of the scene's objects. The defaults do nothing, so tools
// and tests run the model alone; the board component overrides them.
struct BoardObjects {
  virtual ~BoardObjects() = default;
  // A ground piece under a layout cell; code is the layout character.
  virtual void OnGroundCreated(int /*x*/, int /*y*/, int /*code*/) {}
  virtual void OnObstacleCreated(int /*x*/, int /*y*/) {}
  // Tile object i made at pos with face picture `picture` (the kind, for the
  // game's kinds), to be named TileName(i, x, y).
  virtual void OnTileCreated(int /*i*/, int /*x*/, int /*y*/, int /*picture*/, core::Vec3 /*pos*/) {}
  // The deal put tile t on (x, y): rename it, move it to pos, show or hide it and
  // clear its rotation.
  virtual void OnTilePlaced(int /*t*/, int /*x*/, int /*y*/, core::Vec3 /*pos*/, bool /*visible*/) {}
  // A shift moved tile t to (x, y): rename it; show or hide it if asked.
  virtual void OnTileShifted(int /*t*/, int /*x*/, int /*y*/, bool /*setVisibility*/, bool /*visible*/) {}
  // Where tile t's object is now.
  virtual core::Vec3 TilePosition(const BoardModel& board, int t);
  // Tile t's rotation about its own x axis, in degrees.
  virtual float TileRotationX(int /*t*/) { return 0.0f; }
  virtual void OnTileRotationSet(int /*t*/, core::Vec3 /*euler*/) {}

  // A shared do-nothing instance.
  static BoardObjects& None();
};

class BoardModel {
 public:
  BoardModel(BoardState& g, core::Random& rng);

  BoardState& State() { return g_; }
  const BoardState& State() const { return g_; }
  // The rules' value this model loads, deals and shifts.
  Board& Value() { return g_.Board; }
  const Board& Value() const { return g_.Board; }

  // --- Grids and level loading ---
  // Fresh grids for a new board component: 0 everywhere.
  void AllocateGrids();
  // Clears the kind grid in the corner the game's boards use.
  void CleanMem();
  // Every cell of the tile grid to -1.
  void ResetTileGrid();
  // Loads the selected level (SelDiff, SelLevel) into the layout grid.
  void CopyLevelBuffer0(int rel);
  // Same from any layout string; rel only appears in the odd-count log line.
  void CopyLevelString(std::string_view layout, int rel = 0);

  // --- Geometry ---
  void ComputeScreenOffset(int screenW, int screenH);
  float ColumnX(int rex) const;  // world x of column rex
  float RowZ(int rey) const;  // world z of row rey
  core::Vec3 CellPosition(int x, int y, float height = 0.0f) const;

  // --- Paths, with world points for drawing ---
  // FindPath from `first`, returning the game's code (0 not joined, 1 joined, 2
  // neighbours); a path with turns sets TrackPos0/1 and TrackPosCount 2, any
  // other sets TrackPosCount 0 and leaves the points.
  int TracePath(Cell first, Cell second);
  // The layout and its ring.
  bool IsInsideSearchArea(int x, int y) const { return g_.Board.IsInsideSearchArea(x, y); }

  // --- Deal and pair count ---
  void InitData();
  // The grid side of tile creation, with its height draws.
  void CreateCubeGrid(BoardObjects& objs = BoardObjects::None());
  void RandomStartup(BoardObjects& objs = BoardObjects::None());
  // The game's board start with no objects: the level of SelDiff and SelLevel
  // loaded, dealt and dropped, every draw in the game's order.
  void DealSelectedLevel();
  // The face picture of a tile kind (its place in TabDefInit; 0 when it has none).
  int PictureOf(int kind) const;
  // The board value's pair count, remembering its first pair and path for the hint.
  int CountRemovablePairs();

  // --- Line shifts ---
  void ShiftDownLineStartup(int rex, int rey, BoardObjects& objs = BoardObjects::None());
  void ShiftUpLineStartup(int rex, int rey, BoardObjects& objs = BoardObjects::None());
  void ShiftLeftLineStartup(int rex, int rey, BoardObjects& objs = BoardObjects::None());
  void ShiftRightLineStartup(int rex, int rey, BoardObjects& objs = BoardObjects::None());
  void ShiftDownStartup(int rei, BoardObjects& objs = BoardObjects::None());
  // Lowest row with no blocked cell, or -1.
  int CheckHLineEmpty() const;
  // Starts the shift movement for the tiles a removal let fall (Board::RemovePair's
  // moves, already made on the grids); false when none moved.
  bool SlideFallen(const std::vector<Move>& moved, BoardObjects& objs = BoardObjects::None());
  // Seconds of the shift movement, and the speed factor that covers a slide in them.
  static constexpr float kShiftTime = 0.5f;
  static constexpr float kShiftSpeed = 1.0f / kShiftTime;

  // --- Cells and names ---
  static bool IsTile(int idx) { return Board::IsTile(idx); }
  static bool HasTileSlot(int t) { return t >= 1 && t < kTileSlots; }
  static bool IsInGrid(int x, int y) { return Board::IsInGrid(x, y); }
  // (x, y) must lie in the grid.
  bool IsBlocked(int x, int y) const { return g_.Board.IsBlocked(x, y); }
  // "MJ:t:x:y".
  static std::string TileName(int t, int x, int y);
  // Reads the cell from a tile name the way selection does (one or two digits
  // each); false when the name has no three ':' fields or a coordinate does not
  // start with a digit.
  static bool ParseTileName(const std::string& name, int& x, int& y);

  // --- Board fields ---
  // Deal a winnable arrangement of the same tiles (set before RandomStartup);
  // the deal's clearing order, in play order, is left in winnableOrder.
  bool winnableDeal = false;
  std::vector<Pair> winnableOrder;
  int CardDefAmount = 0;
  int MaxCardStyle = 34;
  int maxY = 0;
  int SelLevel = 0;
  int SelDiff = 0;
  int SelStyle = 0;
  float MasterScale = 1.0f;
  float MasterStepX = 0.285f;
  float MasterStepY = 0.345f;
  float MasterStepZ = 0.187f;
  float RateWH = 0.0f;
  float ScreenOffsetY = 0.0f;

  int TrackPosCount = 0;
  core::Vec3 TrackPos0{0.0f};
  core::Vec3 TrackPos1{0.0f};

  int enPairHitX1 = -1;
  int enPairHitY1 = -1;
  int enPairHitX2 = -1;
  int enPairHitY2 = -1;
  int enPairSel1 = 0;
  int enPairSel2 = 0;
  int enPairTrackPosCount = 0;
  core::Vec3 enPairTrackPos0{0.0f};
  core::Vec3 enPairTrackPos1{0.0f};

  float MoveTime = 0.0f;
  float BusyTime = 0.0f;
  float StartCheckEnPairAmountTime = 0.0f;

  std::array<core::Vec3, kTileSlots> childCubeObjOrgPos{};
  std::array<core::Vec3, kTileSlots> childCubeObjNewPos{};
  std::array<float, kTileSlots> childCubeObjDistance{};
  std::array<float, kTileSlots> childCubeObjSpeed{};
  std::array<float, kTileSlots> childCubeObjRotateTime{};
  std::array<float, kTileSlots> childCubeObjDelayTime{};
  std::array<float, kTileSlots> childCubeObjRotateBackTime{};
  std::array<float, kTileSlots> childCubeObjDelayBackTime{};

 private:
  // World points of a path's turning cells, drawn a little inside a ring column.
  void SetTrackPoints(const Path& path, int& count, core::Vec3& p0, core::Vec3& p1) const;
  // One cell of a shift: copy src into dst; if a tile arrived, aim it at dst.
  bool ShiftCell(int dstX, int dstY, int srcX, int srcY, BoardObjects& objs, bool setVisibility);
  // Aims tile t (if it is one) at cell dst for the settle movement and renames its object.
  bool AimTile(int t, Cell dst, BoardObjects& objs, bool setVisibility);
  bool RefuseShift(const char* op, int x, int y) const;

  BoardState& g_;
  core::Random& rng_;
};

}  // namespace board
