// Reading and writing board pictures.
#include "board/board_picture.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/read_file.h"

namespace board {

// Converts boards to and from text. Loading clears the board, splits the text into rows, checks
// every character and only then fills the cells, so a bad character leaves no half-loaded board.
// The model overloads run the plain board loader first and then derive their counts and tile
// positions from its result. Printing walks the same cells from the top row down, using the same
// letters.
char KindLetter(int kind) {
  if (kind >= 0 && kind < 26) return static_cast<char>('a' + kind);
  if (kind >= 26 && kind < 34) return static_cast<char>('A' + kind - 26);
  return '?';
}

// Inverse of KindLetter: 'a' is 0, 'z' 25, 'A' 26 and 'H' 33.
int LetterKind(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'H') return c - 'A' + 26;
  return -1;
}

namespace {

// Also true for an empty line, which SplitRows relies on before it looks at the first character.
bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

void Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// The rows to load, top first, with their line numbers for messages.
struct Row {
  int lineNo;
  std::string_view text;
};

// The rows are views into text, so its storage must outlive them. Skipped lines still advance
// lineNo, which keeps error messages in step with the source.
std::vector<Row> SplitRows(std::string_view text) {
  std::vector<Row> rows;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a newline, end is npos and substr takes all that remains, so the last line needs no
    // terminator.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlank(line) || line.front() == ';') continue;
    rows.push_back({lineNo, line});
  }
  return rows;
}

// Assigning a fresh Board resets its other fields as well. Tiles need the extra fill because -1
// marks an empty cell, and sizes of 1 leave no playable cell, as columns and rows run from 1 to
// size - 1.
void ClearBoard(Board& b) {
  b = Board{};
  for (auto& column : b.tiles) column.fill(-1);
  b.maxX = 1;
  b.maxY = 1;
}

// A board is at most 50 by 50 cells; anything far larger is not a board picture.
constexpr size_t kMaxPictureBytes = 64 * 1024;

// The file's text; false with a message when it cannot be read.
bool ReadPictureFile(const std::string& path, std::string& text, std::string* error) {
  core::FileText file = core::ReadSmallFile(path, kMaxPictureBytes);
  if (!file.ok) {
    Fail(error, "cannot read board picture " + path + (file.missing ? "" : ": " + file.why));
    return false;
  }
  text = std::move(file.text);
  return true;
}

}  // namespace

bool LoadBoardPicture(Board& b, std::string_view text, std::string* error) {
  ClearBoard(b);
  std::vector<Row> rows = SplitRows(text);
  if (rows.empty()) {
    Fail(error, "the picture holds no board rows");
    return false;
  }
  // The whole picture is checked before any cutting, so a bad character fails the load even in a
  // row or column that would be dropped.
  for (const Row& r : rows) {
    for (char c : r.text) {
      if (c != '.' && c != '#' && c != ' ' && LetterKind(c) < 0) {
        Fail(error, "line " + std::to_string(r.lineNo) + ": '" + std::string(1, c) +
                        "' is not a board character (. # space a-z A-H)");
        return false;
      }
    }
  }

  size_t width = 0;
  for (const Row& r : rows) width = std::max(width, r.text.size());
  const size_t fitWidth = std::min<size_t>(width, kMaxLayoutSpan);
  const size_t fitRows = std::min<size_t>(rows.size(), kMaxLayoutSpan);
  if (width > fitWidth || rows.size() > fitRows) {
    core::Log("Board picture of " + std::to_string(width) + " by " + std::to_string(rows.size()) +
              " cut to what the grid holds");
  }
  // Keep the bottom rows: they are row 1 up, as a layout numbers them.
  rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(fitRows));

  const int height = static_cast<int>(fitRows);
  // One more than the last column, the same convention CopyLevelString uses: 8 columns give maxX
  // 9.
  b.maxX = static_cast<int>(fitWidth) + 1;
  b.maxY = height + 1;

  int tiles = 0, skipped = 0;
  for (int y = 1; y <= height; ++y) {
    // Flips the order, since text starts at the top and the grid at the bottom: with height 3, y =
    // 1 reads rows[2], the last line.
    const std::string_view line = rows[height - y].text;
    // Stops at the end of a short line; the cells to its right keep layout 0, just as a space
    // does.
    for (int x = 1; x <= static_cast<int>(std::min(line.size(), fitWidth)); ++x) {
      const char c = line[x - 1];
      if (c == '.') {
        b.layout[x][y] = kDefOpen;
      } else if (c == '#') {
        b.layout[x][y] = kDefObstacle;
        // Values above 1000 mark an obstacle, and this one encodes its cell: (2, 3) becomes 1303.
        b.tiles[x][y] = b.kinds[x][y] = 1100 + 100 * x + y;
      } else if (const int kind = LetterKind(c); kind >= 0) {
        b.layout[x][y] = kDefTile;
        // Past the limit the cell keeps its tile layout code but no tile, so it prints as '.'.
        if (tiles == kMaxTiles) {
          ++skipped;
          continue;
        }
        // The increment comes first, so tile indices start at 1.
        b.Place({x, y}, ++tiles, kind);
      }
    }
  }
  if (skipped > 0)
    core::Log("Board picture has " + std::to_string(tiles + skipped) + " tiles, a board holds " +
              std::to_string(kMaxTiles) + ": the rest left free");
  b.tileCount = tiles;
  return true;
}

bool LoadBoardPictureFile(Board& b, const std::string& path, std::string* error) {
  std::string text;
  if (!ReadPictureFile(path, text, error)) {
    ClearBoard(b);
    return false;
  }
  if (!LoadBoardPicture(b, text, error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  return true;
}

namespace {
// The model's side of a loaded picture: its counts and its tiles' places.
bool FinishModelLoad(BoardModel& m, bool ok) {
  const Board& b = m.Value();
  // Same rule as in CopyLevelString: 20 extra rows above the board for falling tiles, capped at
  // the last grid row.
  m.maxY = std::min(b.maxY + 20, kGridSize - 1);
  m.CardDefAmount = b.tileCount;
  // Runs after a failed load too; the cleared board has no tiles, so no positions are written.
  b.ForEachTile([&](Cell c) {
    const int t = b.tiles[c.x][c.y];
    // Start and target are equal, so the tiles are already at rest at height 0 instead of waiting
    // to drop.
    if (BoardModel::HasTileSlot(t)) m.childCubeObjNewPos[t] = m.childCubeObjOrgPos[t] = m.CellPosition(c.x, c.y);
  });
  return ok;
}
}  // namespace

bool LoadBoardPicture(BoardModel& m, std::string_view text, std::string* error) {
  // The inner load is an argument, so it has finished before FinishModelLoad reads the board.
  return FinishModelLoad(m, LoadBoardPicture(m.Value(), text, error));
}

bool LoadBoardPictureFile(BoardModel& m, const std::string& path, std::string* error) {
  return FinishModelLoad(m, LoadBoardPictureFile(m.Value(), path, error));
}

std::string PrintBoardPicture(const Board& b) {
  const int cols = std::min(b.maxX, kGridSize);
  const int rows = std::min(b.maxY, kGridSize);
  std::string out;
  for (int y = rows - 1; y >= 1; --y) {
    for (int x = 1; x < cols; ++x) {
      // The tile grid decides first; the layout only tells a free cell from one outside the board.
      // A kind beyond 33 prints as '?', which the loader rejects.
      const int idx = b.tiles[x][y];
      if (Board::IsTile(idx))
        out += KindLetter(b.kinds[x][y]);
      else if (idx > 1000)
        out += '#';
      else
        out += b.layout[x][y] == 0 ? ' ' : '.';
    }
    out += '\n';
  }
  return out;
}

std::string PrintBoardPicture(const BoardModel& m) { return PrintBoardPicture(m.Value()); }

}  // namespace board
