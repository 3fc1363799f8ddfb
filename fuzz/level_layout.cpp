// Fuzz target: a layout string loaded, dealt and counted as the board start does,
// then line shifts at cells of the input's choosing.
//
// Input: the layout; after a NUL, four bytes of the deal's seed, a byte whose low
// bit asks for a winnable deal, then three bytes per shift (which shift, x, y; x
// and y signed so cells off the grid come up).
#include <memory>

#include "board/board_model.h"
#include "fuzz/fuzz_input.h"

namespace {

uint32_t Seed(std::string_view tail) {
  uint32_t s = 1;
  for (size_t i = 0; i < 4 && i < tail.size(); ++i) s = s * 256 + static_cast<uint8_t>(tail[i]);
  return s;
}

void CheckGrids(const board::BoardModel& m) {
  const board::Board& v = m.Value();
  FUZZ_CHECK(v.maxX >= 1 && v.maxX <= board::kMaxLayoutSpan + 1);
  FUZZ_CHECK(v.maxY >= 1 && v.maxY <= board::kMaxLayoutSpan + 1);
  FUZZ_CHECK(m.maxY < board::kGridSize);
  FUZZ_CHECK(m.CardDefAmount >= 0 && m.CardDefAmount <= board::kMaxTiles);
  for (int x = 0; x < board::kGridSize; ++x)
    for (int y = 0; y < board::kGridSize; ++y)
      if (board::Board::IsTile(v.tiles[x][y])) {
        FUZZ_CHECK(v.tiles[x][y] <= board::kMaxTiles);
        FUZZ_CHECK(v.kinds[x][y] >= 0 && v.kinds[x][y] < m.MaxCardStyle);
      }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);
  const size_t nul = text.find('\0');
  const std::string_view layout = text.substr(0, nul);
  const std::string_view tail = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);

  auto g = std::make_unique<board::BoardState>();
  core::Random rng(Seed(tail));
  auto m = std::make_unique<board::BoardModel>(*g, rng);
  m->ComputeScreenOffset(1080, 1920);
  m->AllocateGrids();
  m->CleanMem();
  m->ResetTileGrid();
  m->CopyLevelString(layout);
  m->winnableDeal = tail.size() > 4 && (tail[4] & 1);
  m->InitData();
  m->CreateCubeGrid();
  m->RandomStartup();
  CheckGrids(*m);
  FUZZ_CHECK(m->CountRemovablePairs() >= 0);
  if (!m->winnableOrder.empty()) {
    // The order a winnable deal promises takes every tile off, pair by pair. (Not
    // tileCount: a layout's cells on the ring, as an unclosed last row puts them,
    // are counted though no tile is made there.)
    board::Board b = m->Value();
    for (const board::Pair& p : m->winnableOrder) {
      FUZZ_CHECK(b.CanRemove(p.a, p.b));
      b.RemovePair(p.a, p.b);
    }
    for (const auto& column : b.tiles)
      for (int code : column) FUZZ_CHECK(!board::Board::IsTile(code));
  }

  for (size_t i = 5; i + 3 <= tail.size(); i += 3) {
    const int x = static_cast<int8_t>(tail[i + 1]);
    const int y = static_cast<int8_t>(tail[i + 2]);
    switch (static_cast<uint8_t>(tail[i]) % 5) {
      case 0: m->ShiftDownLineStartup(x, y); break;
      case 1: m->ShiftUpLineStartup(x, y); break;
      case 2: m->ShiftLeftLineStartup(x, y); break;
      case 3: m->ShiftRightLineStartup(x, y); break;
      case 4: m->ShiftDownStartup(y); break;
    }
  }
  CheckGrids(*m);
  FUZZ_CHECK(m->CheckHLineEmpty() >= -1);
  FUZZ_CHECK(m->CountRemovablePairs() >= 0);
  return 0;
}
