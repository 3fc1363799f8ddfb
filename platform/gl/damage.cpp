// DamageTracker: a greedy in-order match of this frame's primitives against the last frame's.
#include "platform/gl/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace sdlfe {
namespace {
// A removal changes the counters, a path, two tiles and their bursts far apart: joined
// into four pieces they drew 2.7 times the pixels of eight (480k against 175k a frame at
// 1080x1920), and a piece more costs a cleared rectangle and a few draw calls.
constexpr size_t kMostRects = 8;
constexpr size_t kManyRects = 32;
constexpr int kGridX = 4, kGridY = 8;  // at most kManyRects cells
// Above this share of the target one full redraw is cheaper than several pieces.
constexpr double kWholeShare = 0.6;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Pieces that overlap so much that their union is no larger than the two are one piece:
// the same pixels or fewer, drawn once (a burst's sparkles and its tile change almost
// the same rectangle). A union can meet a third piece, which the next pass looks at.
void JoinOverlaps(std::vector<PixelRect>* rects) {
  std::vector<PixelRect>& r = *rects;
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < r.size(); ++i)
      for (size_t j = i + 1; j < r.size();) {
        if (Union(r[i], r[j]).area() <= r[i].area() + r[j].area()) {
          r[i] = Union(r[i], r[j]);
          r.erase(r.begin() + static_cast<long>(j));
          joined = true;
        } else {
          ++j;
        }
      }
  }
}

uint64_t Mix(uint64_t h, uint64_t w) {
  h ^= w * 0xff51afd7ed558ccdull;
  return (h << 27 | h >> 37) * 0x9e3779b97f4a7c15ull;
}
}  // namespace

void WordHash::Bytes(const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  uint64_t w = 0;
  for (; n >= 8; n -= 8, b += 8) {
    std::memcpy(&w, b, 8);
    h_ = Mix(h_, w);
  }
  w = n;
  std::memcpy(&w, b, n);
  h_ = Mix(h_, w ^ (static_cast<uint64_t>(n) << 56));
}

uint64_t WordHash::value() const { return Mix(h_, 0x94d049bb133111ebull); }

PixelRect ProjectedBounds(const core::Mat4& mvp, const core::Vec3* corners, int count, int W, int H) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < count; ++i) {
    const core::Vec4 c = mvp * core::Vec4(corners[i], 1.0f);
    if (!(c.w > 1e-6f)) return {0, 0, W, H};
    const float x = (c.x / c.w * 0.5f + 0.5f) * W, y = (c.y / c.w * 0.5f + 0.5f) * H;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  if (count <= 0 || !(x1 >= x0) || !(y1 >= y0)) return {};
  // Clamped before the conversion: a far corner must not overflow an int.
  auto px = [](float v, int hi) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(hi) + 1.0f)); };
  PixelRect r{px(std::floor(x0) - 1, W), px(std::floor(y0) - 1, H), px(std::ceil(x1) + 1, W), px(std::ceil(y1) + 1, H)};
  r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, W), std::min(r.y1, H)};
  return r.empty() ? PixelRect{} : r;
}

void DamageTracker::Begin(int W, int H, uint64_t look) {
  if (W != w_ || H != h_) valid_ = false;
  w_ = W, h_ = H;
  look_ = look;
  now_.clear();
}

std::vector<PixelRect> DamageTracker::Changed() const {
  std::vector<PixelRect> out;
  // The last frame's primitives by hash, each hash's in drawing order.
  std::vector<std::pair<uint64_t, size_t>> old(last_.size());
  for (size_t i = 0; i < last_.size(); ++i) old[i] = {last_[i].hash, i};
  std::sort(old.begin(), old.end());
  std::vector<bool> matched(last_.size(), false);
  std::unordered_map<uint64_t, size_t> next;  // per hash: where its next unused twin is
  next.reserve(now_.size());
  size_t lastIndex = 0;
  bool any = false;
  for (const Prim& p : now_) {
    auto [it, fresh] = next.try_emplace(p.hash, 0);
    if (fresh)
      it->second = static_cast<size_t>(std::lower_bound(old.begin(), old.end(), std::make_pair(p.hash, size_t{0})) -
                                       old.begin());
    size_t& k = it->second;
    if (k < old.size() && old[k].first == p.hash) {
      const size_t i = old[k++].second;
      matched[i] = true;
      // Drawn in another order against what came before it: the blend may differ.
      if (any && i < lastIndex) out.push_back(p.bounds);
      else lastIndex = i, any = true;
    } else {
      out.push_back(p.bounds);
    }
  }
  for (size_t i = 0; i < last_.size(); ++i)
    if (!matched[i]) out.push_back(last_[i].bounds);
  return out;
}

std::vector<PixelRect> DamageTracker::End() {
  const PixelRect whole{0, 0, w_, h_};
  std::vector<PixelRect> rects;
  if (!valid_ || look_ != lastLook_) rects = {whole};
  else rects = Changed();
  last_.swap(now_);
  lastLook_ = look_;
  valid_ = true;
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }), rects.end());
  // Many pieces (an opening, a burst): first joined by the cell of a coarse grid their
  // centre falls in, so a burst in one corner and a text in another stay two pieces
  // without the costly joining below seeing every piece.
  if (rects.size() > kManyRects) {
    std::vector<PixelRect> cells(kGridX * kGridY);
    for (const PixelRect& r : rects) {
      const int cx = std::clamp((r.x0 + r.x1) / 2 * kGridX / std::max(w_, 1), 0, kGridX - 1);
      const int cy = std::clamp((r.y0 + r.y1) / 2 * kGridY / std::max(h_, 1), 0, kGridY - 1);
      PixelRect& c = cells[static_cast<size_t>(cy * kGridX + cx)];
      c = Union(c, r);
    }
    rects.clear();
    for (const PixelRect& c : cells)
      if (!c.empty()) rects.push_back(c);
  }
  // Pieces inside another piece add nothing.
  std::sort(rects.begin(), rects.end(), [](const PixelRect& a, const PixelRect& b) { return a.area() > b.area(); });
  std::vector<PixelRect> kept;
  for (const PixelRect& r : rects) {
    bool inside = false;
    for (const PixelRect& k : kept) inside = inside || Union(k, r) == k;
    if (!inside) kept.push_back(r);
  }
  // Then too many pieces: join the two whose union wastes the fewest pixels.
  JoinOverlaps(&kept);
  while (kept.size() > kMostRects) {
    size_t a = 0, b = 1;
    long best = -1;
    for (size_t i = 0; i < kept.size(); ++i)
      for (size_t j = i + 1; j < kept.size(); ++j) {
        const long waste = Union(kept[i], kept[j]).area() - kept[i].area() - kept[j].area();
        if (best < 0 || waste < best) best = waste, a = i, b = j;
      }
    kept[a] = Union(kept[a], kept[b]);
    kept.erase(kept.begin() + static_cast<long>(b));
    JoinOverlaps(&kept);
  }
  long area = 0;
  for (const PixelRect& r : kept) area += r.area();
  if (area >= kWholeShare * whole.area() && !kept.empty()) kept = {whole};
  return kept;
}

}  // namespace sdlfe
