// The game's own pictures, drawn in code: tile faces, the garden board, the mole, screens and promotions.
#pragma once
#include <string>

#include "engine/runtime/assets.h"

namespace art {

// Pictures shown large on phone screens (the mole opening, logo, title, help) are
// drawn at this many pixels per layout unit: their layout sizes below stay, their images are twice as big.
inline constexpr float kSharp = 2;

// ---- Tile faces (128 x 128) ----

inline constexpr int kFacePictures = 40;  // pictures 0..39
inline constexpr int kShownFaces = 34;    // pictures 0..33 are dealt
inline constexpr int kFaceSize = 128;

// The emoji a face picture shows and its English name ("grapes").
struct FaceFruit {
  const char* utf8;
  char32_t codepoint;
  const char* name;
  bool mirrored = false;  // drawn facing the other way, so it does not lie like a look-alike
};
FaceFruit FaceFruitOf(int picture);

// Picture `picture` (0..39) on a cream tile face; the emoji glyph when the
// rasterizer has it, else a drawn fallback face (shape, colour and letter).
rt::Image FruitFace(int picture, rt::TextRasterizer* text);
// The drawn fallback face alone.
rt::Image FallbackFace(int picture);

// Colours of the tile block around the face (for the tile's mesh material).
struct TileColors {
  core::Vec4 face;    // cream top
  core::Vec4 side;    // honey-wood sides
  core::Vec4 edge;    // darker rim
  core::Vec4 shadow;  // contact shadow under the tile
};
TileColors TileBody();

// ---- The board (128 x 128 unless noted; `scale` multiplies the pixels for pictures that show them large) ----

rt::Image GroundFrame(float scale = 1);  // dug-earth bed under a tile cell
rt::Image GrassPatch();        // lawn of an open or obstacle cell
rt::Image Mushroom();          // obstacle standing on a grass patch
rt::Image SelArrow(float scale = 1);     // bright frame marking the selected tile
rt::Image HintArrow();         // downward arrow that bobs over a hinted tile
rt::Image KeyCursor();         // corner brackets round the keyboard cursor's cell
rt::Image HintGlow();          // warm halo laid on a hinted tile, wider than the tile
rt::Image Mound(int variant, float scale = 1);  // 64 x 64 heap of dug earth; a path piece (variants 0..3)
rt::Image SelectBurst();       // 64 x 64 sparkle particle
rt::Image Dust();              // 64 x 64 soft earth puff particle

// ---- The opening: a mole pops up, looks around and ducks (256 x 256 body, 256 x 128 hole parts, all at kSharp) ----

enum class MolePose { Front, LookLeft, LookRight, Blink };
rt::Image MoleBody(MolePose pose);
rt::Image MoleHoleBack();   // dark hole, drawn behind the mole
rt::Image MoleHoleFront();  // earth rim, drawn in front so the mole rises out of it
// The whole opening picture (256 x 256 at kSharp): hole, the mole risen by `rise` (0 hidden, 1 fully up)
// and cut at the hole's mouth, and the rim in front.
rt::Image MoleScene(MolePose pose, float rise);

// ---- Screens ----

rt::Image PlayBackground(int w, int h);  // garden behind the board, calm in the middle
rt::Image StylePreview(int style);       // 256 x 256; 0 sunny garden, other: golden evening harvest

enum class ButtonKind { Hint, Reshuffle, SoundOn, SoundOff, Home, Again, Next, PlayEasy, PlayHard, PlayRandom, Help, Undo };
inline constexpr int kButtonKinds = 12;
const char* ButtonName(ButtonKind k);  // "hint", "play_easy", ...
// A raised button with its icon; a wide one also writes `label` on it, centred on the
// whole button unless that would cover the icon.
rt::Image Button(ButtonKind kind, int w, int h, rt::TextRasterizer* text = nullptr, const std::string& label = {});
// How far from its left edge a wide button's icon reaches, with a gap after it; a label
// laid over the picture keeps clear of this. Pixels of a w x h button.
float ButtonIconRoom(float h);

rt::Image TopBar(int w, int h);  // wooden sign across the top of the play screen
enum class PanelKind { Cleared, GameOver };
// End panel with its header word; the scene writes the time and puts buttons on it.
rt::Image Panel(PanelKind kind, int w, int h, rt::TextRasterizer* text, bool chinese = false);

rt::Image Logo(bool chinese, rt::TextRasterizer* text);   // 512 x 256 at kSharp, mole and name
rt::Image AppIcon(int pixels);  // the logo's badge and mole, square, `pixels` each way
rt::Image Title(bool chinese, rt::TextRasterizer* text);  // 1024 x 320 at kSharp, menu title
rt::Image HelpPicture(bool chinese, rt::TextRasterizer* text);  // 768 x 1024 at kSharp, the rule in pictures and words
rt::Image GameOverText(bool chinese, rt::TextRasterizer* text);  // 512 x 128
rt::Image NewRecordText(bool chinese, rt::TextRasterizer* text); // 512 x 128

// House promotions for Orchard's own boards: banner 640 x 100, full screen 576 x 1024.
enum class AdFormat { Banner, FullScreen };
inline constexpr int kAdCreatives = 3;
rt::Image AdCreative(AdFormat format, int n, rt::TextRasterizer* text, bool chinese = false);
// The promotions' close button (128 x 128 at kSharp): an apple-red disc with a leaf and a white cross.
rt::Image CloseButton();

// Bonus cards (256 x 384): kinds 0..5 are worth 1, 2, 3, 4, 10 and 20; the faces show
// the game's rewards, one more hint (0..3) or a winnable deal (the starred 4 and 5).
inline constexpr int kBonusKinds = 6;
int BonusValue(int kind);
rt::Image BonusCard(int kind, rt::TextRasterizer* text);
rt::Image BonusCardBack();

}  // namespace art
