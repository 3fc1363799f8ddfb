// The process-wide shared state.
#include "board/shared_state.h"

namespace shared {

GameState& G() {
  static GameState g;
  return g;
}

void ResetGameState() { G() = GameState{}; }

}  // namespace shared
