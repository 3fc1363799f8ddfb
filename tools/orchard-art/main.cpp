// orchard-art: writes every picture the game draws as PNG and every clip as WAV into a folder,
// so the art can be looked at and the sound measured outside the game.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art.h"
#include "content/art_measure.h"
#include "content/sound.h"
#include "content/sound_wav.h"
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
  all.push_back({"ground_frame", [] { return art::GroundFrame(); }});
  all.push_back({"grass_patch", [] { return art::GrassPatch(); }});
  all.push_back({"mushroom", [] { return art::Mushroom(); }});
  all.push_back({"sel_arrow", [] { return art::SelArrow(); }});
  all.push_back({"hint_arrow", [] { return art::HintArrow(); }});
  for (int v = 0; v < 4; ++v) all.push_back({"mound_" + std::to_string(v), [v] { return art::Mound(v); }});
  all.push_back({"select_burst", [] { return art::SelectBurst(); }});
  all.push_back({"dust", [] { return art::Dust(); }});
  const char* poses[] = {"front", "look_left", "look_right", "blink"};
  for (int p = 0; p < 4; ++p) {
    const auto pose = static_cast<art::MolePose>(p);
    all.push_back({std::string("mole_") + poses[p], [pose] { return art::MoleBody(pose); }});
    all.push_back({std::string("mole_scene_") + poses[p], [pose] { return art::MoleScene(pose, 1.0f); }});
  }
  all.push_back({"mole_scene_half", [] { return art::MoleScene(art::MolePose::Front, 0.5f); }});
  all.push_back({"mole_hole_back", [] { return art::MoleHoleBack(); }});
  all.push_back({"mole_hole_front", [] { return art::MoleHoleFront(); }});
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
  // Everything but the faces on one sheet too, on the board's green, to look at side by side.
  std::vector<rt::Image> others;
  for (const Picture& p : AllPictures(text.get())) {
    const rt::Image img = p.make();
    if (p.name.rfind("face_", 0) != 0) others.push_back(img);
    const std::string path = (out / (p.name + ".png")).string();
    if (!artfile::WritePng(path, img)) {
      std::fprintf(stderr, "orchard-art: could not write %s\n", path.c_str());
      ++failures;
    }
  }
  artfile::WritePng((out / "others_sheet.png").string(), art::ContactSheet(others, 6, 192));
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
  for (int i = 0; i < sound::kClipCount; ++i) {
    const auto id = static_cast<sound::ClipId>(i);
    const std::vector<float> clip = sound::MakeClip(id);
    const std::vector<uint8_t> wav = sound::EncodeWav16(clip, sound::kSampleRate);
    const std::string path = (out / (std::string(sound::ClipName(id)) + ".wav")).string();
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!f) {
      std::fprintf(stderr, "orchard-art: could not write %s\n", path.c_str());
      ++failures;
    }
    std::printf("%-10s %.3f s  peak %.3f (%.1f dBFS)  loudness %.3f\n", sound::ClipName(id),
                clip.size() / static_cast<double>(sound::kSampleRate), sound::Peak(clip),
                20 * std::log10(std::max(sound::Peak(clip), 1e-6f)), sound::Loudness(clip));
  }
  return failures ? 1 : 0;
}
