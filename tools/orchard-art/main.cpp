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

#include "content/art/art.h"
#include "content/art/art_catalogue.h"
#include "content/art/art_measure.h"
#include "content/sound/sound.h"
#include "content/sound/sound_wav.h"
#include "engine/core/cli.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/screenshot.h"
#include "web_glyphs.h"

namespace {

// Draws every picture and makes every clip through the art and sound modules, writes them into one
// folder and prints measurements of the faces and clips. After reading the options and making the
// folder, main goes one of three ways: the icons alone, the web page's files alone, or the full
// set with its contact sheets. PNG files go through WritePng, which reports a failure on stderr
// and returns false rather than ending the run, so the remaining files are still tried.
bool WritePng(const std::string& path, const rt::Image& img) {
  std::string why;
  if (sdlfe::SavePng(img, path, &why)) return true;
  std::fprintf(stderr, "orchard-art: could not write %s: %s\n", path.c_str(), why.c_str());
  return false;
}

// The desktop's icon theme layout: OUT/NxN/apps/orchard.png at the sizes menus and docks ask for.
int WriteIcons(const std::filesystem::path& out) {
  int failures = 0;
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string n = std::to_string(size);
    const auto dir = out / (n + "x" + n) / "apps";
    // The error code form keeps create_directories from throwing. The code is not looked at,
    // because a folder that could not be made lets WritePng fail next, and that failure is
    // reported and counted.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!WritePng((dir / "orchard.png").string(), art::AppIcon(size))) ++failures;
  }
  return failures ? 1 : 0;
}

// Every emoji the art asks for, recorded while drawing it all, so the page needs no emoji font.
int WriteWebFiles(const std::filesystem::path& out) {
  // Declared before rec, which keeps only a pointer to it and so must not outlive it.
  sdlfe::Fonts fonts;
  artfile::EmojiRecorder rec(&fonts);
  // The finished pictures are thrown away; make() is called for the emoji it asks of rec. The page
  // has to be written after this loop, or those emoji would be missing from it.
  for (const art::NamedPicture& p : art::Catalogue(&rec)) p.make();
  bool ok = artfile::WriteEmojiPage(out, rec, WritePng);
  // WritePng stands to the left of && so that it runs even when ok is already false. With ok
  // first, a failed emoji page would leave both icons unwritten.
  for (int size : {192, 512}) ok = WritePng((out / ("icon-" + std::to_string(size) + ".png")).string(), art::AppIcon(size)) && ok;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  core::CliTable app("Writes every picture Orchard draws as PNG and every sound as WAV into OUTDIR, with contact "
               "sheets and loudness figures, so the art can be looked at and the sound measured outside the game.",
               "orchard-art");
  app.VersionFlag("--version", std::string("orchard-art ") + core::Version(), "print the version and exit");
  app.HelpFlag("-h,--help", "print this help and exit");
  std::string outDir;
  bool noFonts = false, icons = false, web = false;
  app.Option("OUTDIR", &outDir, "folder to write into (made when missing)").Required();
  app.Flag("--no-fonts", &noFonts, "draw words and faces without the system fonts");
  app.Flag("--icons", &icons, "write only the application icon, as OUTDIR/NxN/apps/orchard.png");
  app.Flag("--web-glyphs", &web, "write only what the web page ships: the emoji glyph page and its icons");
  app.Footer("Exit status: 0 all written, 1 a file could not be written, 2 bad command line.");
  // A negative status means go on. Help, version and a bad command line end the program here with
  // their own status.
  if (const int status = core::ParseMain(app, argc, argv); status >= 0) return status;
  const std::filesystem::path out = outDir;
  std::error_code ec;
  // A folder that already exists is no error, so the tool can be run again into the same place.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "orchard-art: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  // Tested before --web-glyphs, so with both flags given only the icons are written.
  if (icons) return WriteIcons(out);
  if (web) return WriteWebFiles(out);
  std::unique_ptr<rt::TextRasterizer> text;
  // With --no-fonts the pointer stays null. It is passed on like that to the drawing calls, and
  // the glyph report below tests for it before use.
  if (!noFonts) text = std::make_unique<sdlfe::Fonts>();
  int failures = 0;
  // Everything but the faces on one sheet too, on the board's green, to look at side by side.
  std::vector<rt::Image> others;
  for (const art::NamedPicture& p : art::Catalogue(text.get())) {
    const rt::Image img = p.make();
    // rfind from position 0 can match only at the very start, so this asks whether the name begins
    // with face_.
    if (p.name.rfind("face_", 0) != 0) others.push_back(img);
    const std::string path = (out / (p.name + ".png")).string();
    if (!WritePng(path, img)) ++failures;
  }
  WritePng((out / "others_sheet.png").string(), art::ContactSheet(others, 6, 192));
  std::vector<rt::Image> faces, greys;
  // faces[i] holds face i, and greys and deuteran keep the same order. The measurements below rely
  // on this when they turn a picture's index back into a fruit name.
  for (int i = 0; i < art::kShownFaces; ++i) {
    faces.push_back(art::FruitFace(i, text.get()));
    greys.push_back(art::Greyscale(faces.back()));
    if (text && !text->HasGlyph(rt::FontKind::Emoji, art::FaceFruitOf(i).codepoint))
      std::printf("face %d (%s): no glyph, drawn fallback\n", i, art::FaceFruitOf(i).name);
  }
  WritePng((out / "faces_sheet.png").string(), art::ContactSheet(faces, 8, 128));
  WritePng((out / "faces_sheet_grey.png").string(), art::ContactSheet(greys, 8, 128));
  std::vector<rt::Image> deuteran;
  for (const rt::Image& f : faces) deuteran.push_back(art::Deuteranope(f));
  WritePng((out / "faces_sheet_deuteranope.png").string(), art::ContactSheet(deuteran, 8, 128));
  // GreyDistance is given the coloured faces, while ColourDistance gets pictures that Deuteranope
  // has already changed. The rows hold references, so both vectors must stay in place and
  // unchanged while they are measured.
  const struct {
    const char* seen;
    const std::vector<rt::Image>& pictures;
    float (*distance)(const rt::Image&, const rt::Image&);
  } measures[] = {{"in greyscale", faces, art::GreyDistance}, {"by a deuteranope", deuteran, art::ColourDistance}};
  for (const auto& m : measures) {
    const std::vector<art::PicturePair> pairs = art::ClosestPairs(m.pictures, m.distance, 5);
    // The loop runs over the pairs that came back, which may be fewer than the five asked for. The
    // first is labelled closest, so the list has to arrive with the smallest distance first.
    for (size_t k = 0; k < pairs.size(); ++k) {
      const art::PicturePair& c = pairs[k];
      std::printf("%s faces %s: %d (%s) and %d (%s), distance %.3f\n", k ? "  next" : "closest", m.seen, c.a,
                  art::FaceFruitOf(c.a).name, c.b, art::FaceFruitOf(c.b).name, c.distance);
    }
  }
  // Every number from 0 to kClipCount - 1 is cast to a ClipId, so the ids must run without gaps.
  for (int i = 0; i < sound::kClipCount; ++i) {
    const auto id = static_cast<sound::ClipId>(i);
    const std::vector<float> clip = sound::MakeClip(id);
    const std::vector<uint8_t> wav = sound::EncodeWav16(clip, sound::kSampleRate);
    const std::string path = (out / (std::string(sound::ClipName(id)) + ".wav")).string();
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // A file that could not be opened is caught here too, because the stream keeps its failed
    // state through write.
    if (!f) {
      std::fprintf(stderr, "orchard-art: could not write %s\n", path.c_str());
      ++failures;
    }
    // The peak is held to at least 1e-6 before the logarithm, so a silent clip prints -120.0 dBFS
    // and not minus infinity; a peak of 0.5 prints -6.0.
    std::printf("%-10s %.3f s  peak %.3f (%.1f dBFS)  loudness %.3f  ends %.1f dB down  above 4 kHz %.2f%%\n",
                sound::ClipName(id), clip.size() / static_cast<double>(sound::kSampleRate), sound::Peak(clip),
                20 * std::log10(std::max(sound::Peak(clip), 1e-6f)), sound::Loudness(clip), sound::EndingDrop(clip),
                100 * sound::ShareAbove(clip, 4000));
  }
  // The count is folded to 0 or 1 because POSIX systems keep only the low 8 bits of an exit
  // status, where 256 failures would read as success.
  return failures ? 1 : 0;
}
