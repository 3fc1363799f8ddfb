// orchard-art: writes every picture the game draws as PNG and every clip as WAV into a folder,
// so the art can be looked at and the sound measured outside the game.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art.h"
#include "content/art_measure.h"
#include "png_file.h"

#ifdef ORCHARD_ART_FONTS
#include "platform/sdl/fonts.h"
#endif

namespace {

struct Picture {
  std::string name;
  std::function<rt::Image()> make;
};

std::vector<Picture> AllPictures(rt::TextRasterizer* text) {
  std::vector<Picture> all;
  for (int i = 0; i < art::kFacePictures; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "face_%02d", i);
    all.push_back({name, [=] { return art::FruitFace(i, text); }});
  }
  return all;
}

int Usage() {
  std::fprintf(stderr, "usage: orchard-art OUTDIR [--no-fonts]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::filesystem::path out = argv[1];
  bool fonts = true;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-fonts") fonts = false;
    else return Usage();
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "orchard-art: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::unique_ptr<rt::TextRasterizer> text;
#ifdef ORCHARD_ART_FONTS
  if (fonts) text = std::make_unique<sdlfe::Fonts>();
#endif
  (void)fonts;
  int failures = 0;
  for (const Picture& p : AllPictures(text.get())) {
    const rt::Image img = p.make();
    const std::string path = (out / (p.name + ".png")).string();
    if (!artfile::WritePng(path, img)) {
      std::fprintf(stderr, "orchard-art: could not write %s\n", path.c_str());
      ++failures;
    }
  }
  std::vector<rt::Image> faces, greys;
  for (int i = 0; i < art::kShownFaces; ++i) {
    faces.push_back(art::FruitFace(i, text.get()));
    greys.push_back(art::Greyscale(faces.back()));
    if (text && !text->HasGlyph(rt::FontKind::Emoji, art::FaceFruitOf(i).codepoint))
      std::printf("face %d (%s): no glyph, drawn fallback\n", i, art::FaceFruitOf(i).name);
  }
  artfile::WritePng((out / "faces_sheet.png").string(), art::ContactSheet(faces, 8, 128));
  artfile::WritePng((out / "faces_sheet_grey.png").string(), art::ContactSheet(greys, 8, 128));
  float closest = 1;
  int ca = 0, cb = 0;
  for (int a = 0; a < art::kShownFaces; ++a)
    for (int b = a + 1; b < art::kShownFaces; ++b) {
      const float d = art::GreyDistance(faces[a], faces[b]);
      if (d < closest) closest = d, ca = a, cb = b;
    }
  std::printf("closest faces in greyscale: %d (%s) and %d (%s), distance %.3f\n", ca, art::FaceFruitOf(ca).name, cb,
              art::FaceFruitOf(cb).name, closest);
  return failures ? 1 : 0;
}
