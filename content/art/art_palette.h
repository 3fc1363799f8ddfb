// One warm garden palette shared by every picture, so the screens look like one game.
#pragma once
#include "content/art/art_canvas.h"

namespace art::pal {

// Holds the shared colours as inline constants, plus a small repeatable number source for
// scattered details. Changing a colour here changes it in each picture that uses it.
inline const Color kCream = Rgb(0xFFF7E3);
inline const Color kCreamShade = Rgb(0xF4E2BC);
inline const Color kFaceBorder = Rgb(0xD9B47A);
inline const Color kHoney = Rgb(0xEBB765);
inline const Color kHoneyDark = Rgb(0xC68A3E);

inline const Color kSoil = Rgb(0x9A6440);
inline const Color kSoilLight = Rgb(0xC08A5C);
inline const Color kSoilDark = Rgb(0x64402A);
inline const Color kSoilDeep = Rgb(0x3B2418);

inline const Color kGrass = Rgb(0x86C75A);
inline const Color kGrassLight = Rgb(0xB5E07E);
inline const Color kGrassDark = Rgb(0x579A3C);
inline const Color kLeaf = Rgb(0x4E9E44);

inline const Color kSkyTop = Rgb(0x8FD3F4);
inline const Color kSkyLow = Rgb(0xFFF1CF);
inline const Color kSun = Rgb(0xFFD545);
inline const Color kGold = Rgb(0xFFC22E);
inline const Color kGoldDark = Rgb(0xD9901A);

inline const Color kRed = Rgb(0xE5534B);
inline const Color kOrange = Rgb(0xF39A34);
inline const Color kPlum = Rgb(0x8E5AA8);
inline const Color kSkyBlue = Rgb(0x4FA9DE);
inline const Color kWood = Rgb(0xB7793F);
inline const Color kWoodDark = Rgb(0x7E4E26);
inline const Color kInk = Rgb(0x5A3620);  // text on cream
inline const Color kWhite = Rgb(0xFFFFFF);

inline const Color kMole = Rgb(0x6E5A52);
inline const Color kMoleDark = Rgb(0x4A3B35);
inline const Color kMoleBelly = Rgb(0xA8928A);
inline const Color kPink = Rgb(0xF59AA8);

// Fixed pseudo-random scatter (pebbles, blades, flowers): same picture every run.
struct Scatter {
  uint32_t state;
  // The multiplier spreads neighbouring seeds apart, and the added number keeps seed 0 from
  // starting at state 0.
  explicit Scatter(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  float Next() {
    // Relies on unsigned arithmetic wrapping at 32 bits.
    state = state * 1664525u + 1013904223u;
    // Uses the upper 24 bits, since the low bits of such a generator repeat quickly. A float holds
    // 24 bits exactly, so the result stays below 1.
    return (state >> 8) / 16777216.0f;
  }
  // Takes one draw per call, so adding or reordering calls changes everything drawn later from the
  // same Scatter.
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

}  // namespace art::pal
