// Fuzz target: board pictures, as orchard-board's path and pairs read them from a file.
#include <algorithm>
#include <memory>

#include "board/board_picture.h"
#include "fuzz/fuzz_input.h"

namespace {

struct Board {
  std::unique_ptr<board::BoardState> g = std::make_unique<board::BoardState>();
  core::Random rng{1};
  board::BoardModel m{*g, rng};
  Board() { m.ComputeScreenOffset(1080, 1920); }
};

int Letters(const std::string& picture) {
  return static_cast<int>(std::count_if(picture.begin(), picture.end(), [](char c) { return board::LetterKind(c) >= 0; }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  Board b;
  std::string error;
  if (!board::LoadBoardPicture(b.m, fuzz::Text(data, size), &error)) {
    FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
    FUZZ_CHECK(b.m.CardDefAmount == 0);
    return 0;
  }
  const board::Board& v = b.m.Value();
  FUZZ_CHECK(v.maxX >= 2 && v.maxX <= board::kMaxLayoutSpan + 1);
  FUZZ_CHECK(v.maxY >= 2 && v.maxY <= board::kMaxLayoutSpan + 1);
  FUZZ_CHECK(b.m.CardDefAmount >= 0 && b.m.CardDefAmount <= board::kMaxTiles);

  // What the tool does next: count the pairs, then join the hint's pair.
  const int pairs = b.m.CountRemovablePairs();
  FUZZ_CHECK(pairs >= 0 && pairs <= b.m.CardDefAmount / 2);
  if (pairs > 0) {
    const board::Cell first{b.m.enPairHitX1, b.m.enPairHitY1}, second{b.m.enPairHitX2, b.m.enPairHitY2};
    FUZZ_CHECK(v.CanRemove(first, second));
    FUZZ_CHECK(b.m.TracePath(first, second) >= 1);
  } else {
    FUZZ_CHECK(!v.HasRemovablePair());
  }

  // A printed board reads back as itself once the cut rows are gone.
  const std::string once = board::PrintBoardPicture(b.m);
  FUZZ_CHECK(Letters(once) == b.m.CardDefAmount);
  Board b2;
  if (!board::LoadBoardPicture(b2.m, once, &error)) return 0;  // every row was cut empty
  const std::string twice = board::PrintBoardPicture(b2.m);
  Board b3;
  FUZZ_CHECK(board::LoadBoardPicture(b3.m, twice, &error));
  FUZZ_CHECK(board::PrintBoardPicture(b3.m) == twice);
  return 0;
}
