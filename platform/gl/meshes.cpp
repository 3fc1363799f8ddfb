// Box, bevelled tile body, quad, sphere and cylinder geometry.
#include "platform/gl/meshes.h"

#include <cmath>

namespace sdlfe {
namespace {
using core::Vec2;
using core::Vec3;
constexpr float kPi = 3.14159265358979f;

class Builder {
 public:
  explicit Builder(MeshData* m) : m_(m) {}
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    m_->vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(m_->vertices.size() - 1);
  }
  // The world is left-handed: a triangle faces the viewer when its right-hand
  // cross product points away from it, so wind against the outward normal.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = m_->vertices;
    const Vec3 cr = glm::cross(v[b].pos - v[a].pos, v[c].pos - v[a].pos);
    const Vec3 n = v[a].normal + v[b].normal + v[c].normal;
    if (glm::dot(cr, n) > 0) std::swap(b, c);
    m_->indices.insert(m_->indices.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  MeshData* m_;
};

void AddBox(Builder& b) {
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 v = glm::cross(n, u);
    uint32_t id[4];
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
      id[i] = b.Vertex(n * 0.5f + u * (uv[i].x - 0.5f) + v * (uv[i].y - 0.5f), n, uv[i]);
    b.Quad(id[0], id[1], id[2], id[3]);
  }
}

// One ring of the tile body: a rounded rectangle at height y, inset from the
// unit footprint. Points go round the four corners, `seg` steps per corner.
struct Ring {
  float inset, y;
};

Vec2 RingPoint(float inset, float radius, int i, int seg) {
  const int corner = i / (seg + 1), step = i % (seg + 1);
  const float a = (corner + static_cast<float>(step) / seg) * kPi * 0.5f;
  const float cx = (corner == 0 || corner == 3) ? 1.0f : -1.0f;
  const float cz = (corner < 2) ? 1.0f : -1.0f;
  const float r = std::fmax(radius - inset, 0.0f);
  const float h = 0.5f - inset;
  return {cx * (h - r) + std::cos(a) * r, cz * (h - r) + std::sin(a) * r};
}

Vec2 RingDir(int i, int seg) {
  const int corner = i / (seg + 1), step = i % (seg + 1);
  const float a = (corner + static_cast<float>(step) / seg) * kPi * 0.5f;
  return {std::cos(a), std::sin(a)};
}

void AddTileBody(Builder& b) {
  const int seg = 3;
  const int n = 4 * (seg + 1);
  const float radius = 0.09f;
  const Ring rings[3] = {{0.06f, 0.5f}, {0.0f, 0.32f}, {0.0f, -0.5f}};
  auto uvOf = [](Vec2 p) { return Vec2(p.x + 0.5f, 0.5f - p.y); };
  // Top face, the face picture lies on it: one rectangle between the straight top and
  // bottom edges, a narrow strip down each side and a small fan in each corner. A CPU
  // renderer shades in blocks, and a fan of thin wedges from the centre shades the
  // blocks along every wedge's edges twice.
  std::vector<uint32_t> lid(n);
  for (int i = 0; i < n; ++i) {
    const Vec2 p = RingPoint(rings[0].inset, radius, i, seg);
    lid[i] = b.Vertex({p.x, 0.5f, p.y}, {0, 1, 0}, uvOf(p));
  }
  auto first = [&](int corner) { return lid[corner * (seg + 1)]; };
  auto last = [&](int corner) { return lid[corner * (seg + 1) + seg]; };
  b.Quad(last(0), first(1), last(2), first(3));
  b.Quad(first(1), last(1), first(2), last(2));
  b.Quad(first(3), last(3), first(0), last(0));
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k < seg; ++k) b.Triangle(first(c), lid[c * (seg + 1) + k], lid[c * (seg + 1) + k + 1]);
  // Bevel band and sides, each with its own normals so the edge reads crisp.
  for (int band = 0; band < 2; ++band) {
    const Ring& r0 = rings[band];
    const Ring& r1 = rings[band + 1];
    const float dr = r0.inset - r1.inset, dy = r1.y - r0.y;
    const float len = std::sqrt(dr * dr + dy * dy);
    const float horiz = -dy / len, vert = dr / len;
    std::vector<uint32_t> top, bottom;
    for (int i = 0; i < n; ++i) {
      const Vec2 d = RingDir(i, seg);
      const Vec3 nrm = glm::normalize(Vec3(d.x * horiz, vert, d.y * horiz));
      const Vec2 p0 = RingPoint(r0.inset, radius, i, seg), p1 = RingPoint(r1.inset, radius, i, seg);
      const float u = static_cast<float>(i) / n;
      top.push_back(b.Vertex({p0.x, r0.y, p0.y}, nrm, {u, 0}));
      bottom.push_back(b.Vertex({p1.x, r1.y, p1.y}, nrm, {u, 1}));
    }
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      b.Quad(top[i], top[j], bottom[j], bottom[i]);
    }
  }
  const uint32_t bc = b.Vertex({0, -0.5f, 0}, {0, -1, 0}, {0.5f, 0.5f});
  std::vector<uint32_t> ring;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = RingPoint(0, radius, i, seg);
    ring.push_back(b.Vertex({p.x, -0.5f, p.y}, {0, -1, 0}, uvOf(p)));
  }
  for (int i = 0; i < n; ++i) b.Triangle(bc, ring[i], ring[(i + 1) % n]);
}

void AddQuad(Builder& b) {
  // Faces the camera (-z) at identity rotation; texture top at +y.
  const Vec3 n(0, 0, -1);
  const uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 1});
  const uint32_t c = b.Vertex({0.5f, -0.5f, 0}, n, {1, 1});
  const uint32_t d = b.Vertex({0.5f, 0.5f, 0}, n, {1, 0});
  const uint32_t e = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 0});
  b.Quad(a, c, d, e);
}

void AddSphere(Builder& b) {
  const int rings = 12, sectors = 24;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= sectors; ++s) {
      const float th = kPi * r / rings, ph = 2 * kPi * s / sectors;
      const Vec3 n(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
      b.Vertex(n * 0.5f, n, {static_cast<float>(s) / sectors, static_cast<float>(r) / rings});
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < sectors; ++s) {
      const uint32_t a = r * (sectors + 1) + s, c = a + sectors + 1;
      if (r > 0) b.Triangle(a, c, a + 1);
      if (r < rings - 1) b.Triangle(a + 1, c, c + 1);
    }
}

void AddCylinder(Builder& b) {
  const int sectors = 24;
  std::vector<uint32_t> lo, hi;
  for (int s = 0; s <= sectors; ++s) {
    const float ph = 2 * kPi * s / sectors;
    const Vec3 n(std::cos(ph), 0, std::sin(ph));
    const float u = static_cast<float>(s) / sectors;
    lo.push_back(b.Vertex(n * 0.5f + Vec3(0, -0.5f, 0), n, {u, 1}));
    hi.push_back(b.Vertex(n * 0.5f + Vec3(0, 0.5f, 0), n, {u, 0}));
  }
  for (int s = 0; s < sectors; ++s) b.Quad(lo[s], lo[s + 1], hi[s + 1], hi[s]);
  for (float y : {0.5f, -0.5f}) {
    const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
    const uint32_t c = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    for (int s = 0; s <= sectors; ++s) {
      const float ph = 2 * kPi * s / sectors;
      rim.push_back(b.Vertex({std::cos(ph) * 0.5f, y, std::sin(ph) * 0.5f}, n,
                             {0.5f + std::cos(ph) * 0.5f, 0.5f + std::sin(ph) * 0.5f}));
    }
    for (int s = 0; s < sectors; ++s) b.Triangle(c, rim[s], rim[s + 1]);
  }
}
}  // namespace

MeshData MakeMesh(rt::MeshKind kind) {
  MeshData m;
  Builder b(&m);
  switch (kind) {
    case rt::MeshKind::Box: AddBox(b); break;
    case rt::MeshKind::TileBody: AddTileBody(b); break;
    case rt::MeshKind::Quad: AddQuad(b); break;
    case rt::MeshKind::Sphere: AddSphere(b); break;
    case rt::MeshKind::Cylinder: AddCylinder(b); break;
  }
  return m;
}

bool MeshIsClosed(rt::MeshKind kind) { return kind != rt::MeshKind::Quad; }

}  // namespace sdlfe
