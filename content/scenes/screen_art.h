// Screen pictures as sprites: the art library's drawings sized for the places the scenes put them.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/assets.h"

namespace rt {
class Runtime;
}

namespace content {

// A sprite drawn by `draw` on first show; world size for sprite renderers.
std::shared_ptr<rt::Sprite> ArtSprite(std::function<rt::Image(rt::TextRasterizer*)> draw, float worldW = 1,
                                      float worldH = 1);

// Whether screens speak Chinese (the start screen settles it before any picture is drawn).
bool ChineseScreens(rt::Runtime& rt);

// Value cells of the play screen's top bar, as shares of its width.
inline constexpr float kHudCellEdges[] = {0.02f, 0.2f, 0.35f, 0.5f, 0.74f, 0.98f};

// The play screen's top sign with a recessed slot per value cell; cell edges are shares of the width.
rt::Image HudTopBar(int w, int h, bool evening, const float* edges, int cells);
// The shelf along the bottom that holds the play buttons.
rt::Image HudBottomBar(int w, int h, bool evening);
// Round red counter badge.
rt::Image CounterBadge(int size);
// Soft sun rays, transparent at the rim, for behind the title.
rt::Image Sunburst(int size);
// A five-petal blossom.
rt::Image Blossom(int size);
// The help picture with a close mark in its corner.
rt::Image HelpSheet(bool chinese, rt::TextRasterizer* text);

}  // namespace content
