// Reading and writing board pictures.
#include "board/board_picture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/log.h"

namespace board {

char KindLetter(int kind) {
  if (kind >= 0 && kind < 26) return static_cast<char>('a' + kind);
  if (kind >= 26 && kind < 34) return static_cast<char>('A' + kind - 26);
  return '?';
}

int LetterKind(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'H') return c - 'A' + 26;
  return -1;
}

namespace {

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

std::vector<Row> SplitRows(std::string_view text) {
  std::vector<Row> rows;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlank(line) || line.front() == ';') continue;
    rows.push_back({lineNo, line});
  }
  return rows;
}

void ClearBoard(BoardModel& m) {
  auto& mc = m.State().MakeCube;
  m.AllocateGrids();
  m.ResetTileGrid();
  mc.DefMaxX = 1;
  mc.DefMaxY = 1;
  m.ExtDefMaxY = std::min(mc.DefMaxY + 20, kGridSize - 1);
  m.CardDefAmount = 0;
  m.State().PlayScript.CardAmount = 0;
}

}  // namespace

bool LoadBoardPicture(BoardModel& m, std::string_view text, std::string* error) {
  ClearBoard(m);
  std::vector<Row> rows = SplitRows(text);
  if (rows.empty()) {
    Fail(error, "the picture holds no board rows");
    return false;
  }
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

  auto& mc = m.State().MakeCube;
  const int height = static_cast<int>(fitRows);
  mc.DefMaxX = static_cast<int>(fitWidth) + 1;
  mc.DefMaxY = height + 1;
  m.ExtDefMaxY = std::min(mc.DefMaxY + 20, kGridSize - 1);

  int tiles = 0, skipped = 0;
  for (int y = 1; y <= height; ++y) {
    const std::string_view line = rows[height - y].text;
    for (int x = 1; x <= static_cast<int>(std::min(line.size(), fitWidth)); ++x) {
      const char c = line[x - 1];
      if (c == '.') {
        mc.childCubeObjDef[x][y] = kDefOpen;
      } else if (c == '#') {
        mc.childCubeObjDef[x][y] = kDefObstacle;
        mc.childCubeObjIdx[x][y] = mc.childCubeObjType[x][y] = 1100 + 100 * x + y;
      } else if (const int kind = LetterKind(c); kind >= 0) {
        mc.childCubeObjDef[x][y] = kDefTile;
        if (tiles == kMaxTiles) {
          ++skipped;
          continue;
        }
        const int t = ++tiles;
        mc.childCubeObjIdx[x][y] = t;
        mc.childCubeObjType[x][y] = kind;
        m.childCubeObjNewPos[t] = m.childCubeObjOrgPos[t] = m.CellPosition(x, y);
      }
    }
  }
  if (skipped > 0)
    core::Log("Board picture has " + std::to_string(tiles + skipped) + " tiles, a board holds " +
              std::to_string(kMaxTiles) + ": the rest left free");
  m.CardDefAmount = tiles;
  m.State().PlayScript.CardAmount = tiles;
  return true;
}

bool LoadBoardPictureFile(BoardModel& m, const std::string& path, std::string* error) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    ClearBoard(m);
    Fail(error, "cannot read board picture " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!LoadBoardPicture(m, text.str(), error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  return true;
}

std::string PrintBoardPicture(const BoardModel& m) {
  const auto& mc = m.State().MakeCube;
  const int cols = std::min(mc.DefMaxX, kGridSize);
  const int rows = std::min(mc.DefMaxY, kGridSize);
  std::string out;
  for (int y = rows - 1; y >= 1; --y) {
    for (int x = 1; x < cols; ++x) {
      const int idx = mc.childCubeObjIdx[x][y];
      if (BoardModel::IsTile(idx))
        out += KindLetter(mc.childCubeObjType[x][y]);
      else if (idx > 1000)
        out += '#';
      else
        out += mc.childCubeObjDef[x][y] == 0 ? ' ' : '.';
    }
    out += '\n';
  }
  return out;
}

}  // namespace board
