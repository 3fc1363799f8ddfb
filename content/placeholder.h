// Quick flat pictures for resources whose real art is drawn elsewhere.
#pragma once
#include <memory>
#include <string>

#include "platform/runtime/assets.h"

namespace content {

// A w x h picture of one colour, shown `worldW` x `worldH` world units.
std::shared_ptr<rt::Sprite> FlatSprite(core::Vec4 color, int w = 8, int h = 8, float worldW = 1, float worldH = 1);
// A short sine beep, for clips whose real sound is made elsewhere.
std::shared_ptr<rt::AudioClip> BeepClip(float hz, float seconds);

}  // namespace content
