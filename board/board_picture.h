// Boards as text: one line per row, the top row first.
//
// '.' a free cell of the board, '#' an obstacle, 'a'..'z' then 'A'..'H' a tile of
// kind 0..33, ' ' a cell outside the layout. The free ring is implicit. Lines may
// differ in length; blank lines and lines starting with ';' are skipped.
#pragma once
#include <string>
#include <string_view>

#include "board/board_model.h"

namespace board {

// Replaces the board with the picture (tiles numbered in scan order, kinds as
// drawn). On bad input returns false with one line in *error and leaves an
// empty board. A picture larger than the grid loads what fits, with a log line.
bool LoadBoardPicture(Board& board, std::string_view text, std::string* error = nullptr);
bool LoadBoardPictureFile(Board& board, const std::string& path, std::string* error = nullptr);
// The same, also placing the model's tile objects and its deal counts.
bool LoadBoardPicture(BoardModel& model, std::string_view text, std::string* error = nullptr);
bool LoadBoardPictureFile(BoardModel& model, const std::string& path, std::string* error = nullptr);

// The board in the same format, tiles by their kind.
std::string PrintBoardPicture(const Board& board);
std::string PrintBoardPicture(const BoardModel& model);

// 'a'.. for kinds 0..33, '?' otherwise; and back, -1 for other characters.
char KindLetter(int kind);
int LetterKind(char c);

}  // namespace board
