// Pictures and prefabs of the start screen, the menu, the decorations, the bonus cards and the house ads.
#include <string>

#include "content/art/art.h"
#include "content/art/art_scenery.h"
#include "content/scenes/parts.h"
#include "content/scenes/screen_art.h"
#include "engine/runtime/physics.h"
#include "engine/runtime/render.h"

namespace content {
namespace {

void RegisterTitlesAndHelp(rt::Runtime& rt) {
  for (const bool zh : {false, true}) {
    const std::string tail = zh ? "_zh" : "";
    rt.RegisterSprite("Menu/title" + tail, ArtSprite([zh](rt::TextRasterizer* t) { return art::Title(zh, t); }));
    rt.RegisterSprite("Menu/help" + tail, ArtSprite([zh](rt::TextRasterizer* t) { return HelpSheet(zh, t); }));
  }
  // Sizes follow the buttons' reference shapes, so they show at about one pixel per pixel.
  const struct {
    const char* path;
    art::ButtonKind kind;
    int w, h;
  } buttons[] = {{"Menu/button_easy", art::ButtonKind::PlayEasy, 640, 150},
                 {"Menu/button_hard", art::ButtonKind::PlayHard, 640, 150},
                 {"Menu/button_random", art::ButtonKind::PlayRandom, 640, 150},
                 {"Menu/button_help", art::ButtonKind::Help, 500, 120},
                 {"Menu/button_winnable", art::ButtonKind::Hint, 600, 96}};
  for (const auto& b : buttons) {
    auto sprite = ArtSprite([b](rt::TextRasterizer* t) { return art::Button(b.kind, b.w, b.h, t); });
    sprite->uiSize = {b.w, b.h};
    rt.RegisterSprite(b.path, std::move(sprite));
  }
}

void RegisterGeneral(rt::Runtime& rt) {
  for (const bool zh : {false, true})
    rt.RegisterSprite(zh ? "General/logo_zh" : "General/logo_en",
                      ArtSprite([zh](rt::TextRasterizer* t) { return art::Logo(zh, t); }, 2.4f, 1.2f));
  for (const int style : {0, 1})
    rt.RegisterSprite("General/MyStyle" + std::to_string(style),
                      ArtSprite([style](rt::TextRasterizer*) { return art::StylePreview(style); }, 1.2f, 1.2f));
  rt.RegisterSprite("General/Sunburst", ArtSprite([](rt::TextRasterizer*) { return Sunburst(512); }, 7, 7));
  rt.RegisterSprite("General/Blossom", ArtSprite([](rt::TextRasterizer*) { return Blossom(128); }, 0.6f, 0.6f));
  // Covers the menu's view from 3:4 to 9:21 at its distance behind the decorations.
  rt.RegisterSprite("General/Backdrop",
                    ArtSprite([](rt::TextRasterizer*) { return art::Backdrop(810, 1080, false, 0.42f); }, 14, 18.7f));
}

void RegisterBonusCards(rt::Runtime& rt) {
  const char* names[] = {"BonusCard01", "BonusCard02", "BonusCard03", "BonusCard04", "BonusCard10", "BonusCard20"};
  auto back = ArtSprite([](rt::TextRasterizer*) { return art::BonusCardBack(); }, 0.2f, 0.3f);
  rt.RegisterSprite("Bonus/CardBack", back);
  for (int k = 0; k < art::kBonusKinds; ++k) {
    auto face = ArtSprite([k](rt::TextRasterizer* t) { return art::BonusCard(k, t); }, 0.2f, 0.3f);
    const std::string path = std::string("Bonus/") + names[k];
    rt.RegisterSprite(path + "/Face", face);
    rt.RegisterPrefab(path, [face, back](rt::Runtime& r, rt::Object& root) {
      // The round lays a card face down at (90, 180, 0), its local -z side up, and
      // face up at (270, 180, 0): the back on that side, the face on the other,
      // each turned so it reads upright from the play camera.
      rt::Object* f = r.CreateObject("Card", &root);
      f->SetLocalPosition({0, 0, 0.001f});
      f->SetLocalRotation(core::AngleAxis(180, {0, 1, 0}));
      f->AddComponent<rt::SpriteRenderer>()->sprite = face;
      rt::Object* b = r.CreateObject("Back", &root);
      b->SetLocalPosition({0, 0, -0.001f});
      b->SetLocalRotation(core::AngleAxis(180, {0, 0, 1}));
      b->AddComponent<rt::SpriteRenderer>()->sprite = back;
      // Thin, so a tap finds the card whichever side is up.
      root.AddComponent<rt::BoxCollider>()->size = {0.2f, 0.3f, 0.01f};
    });
  }
}

void RegisterHouseAds(rt::Runtime& rt) {
  rt.RegisterSprite("Ads/HouseBanner", ArtSprite([&rt](rt::TextRasterizer* t) {
                      return art::AdCreative(art::AdFormat::Banner, 1, t, ChineseScreens(rt));
                    }));
  rt.RegisterSprite("Ads/HouseInterstitial", ArtSprite([&rt](rt::TextRasterizer* t) {
                      return art::AdCreative(art::AdFormat::FullScreen, 0, t, ChineseScreens(rt));
                    }));
  rt.RegisterSprite("Ads/HouseRewarded", ArtSprite([&rt](rt::TextRasterizer* t) {
                      return art::AdCreative(art::AdFormat::FullScreen, 2, t, ChineseScreens(rt));
                    }));
  rt.RegisterSprite("Ads/Close", ArtSprite([](rt::TextRasterizer*) { return art::CloseButton(); }));
}

}  // namespace

void RegisterMenuResources(rt::Runtime& rt) {
  RegisterTitlesAndHelp(rt);
  RegisterGeneral(rt);
  RegisterBonusCards(rt);
  RegisterHouseAds(rt);
}

}  // namespace content
