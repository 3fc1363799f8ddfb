// Every picture the art library draws, by name: what the art tool writes and the picture tests check.
#include "content/art/art_catalogue.h"

#include <cstdio>

#include "content/art/art.h"

namespace art {

// Builds a list that pairs each picture's name with a closure that draws it, so making the list
// renders nothing and a caller can run just the entries it wants. Loop values are captured by
// copy, because the closures run after the loops have ended. The text pointer is copied too, so a
// non-null rasterizer must outlive every entry that uses it. Entries keep the order in which they
// are added here.
std::vector<NamedPicture> Catalogue(rt::TextRasterizer* text) {
  std::vector<NamedPicture> all;
  for (int i = 0; i < kFacePictures; ++i) {
    char name[32];
    // Two digits keep the names in numeric order when sorted, face_03 before face_12.
    std::snprintf(name, sizeof name, "face_%02d", i);
    all.push_back({name, [=] { return FruitFace(i, text); }});
  }
  all.push_back({"ground_frame", [] { return GroundFrame(); }});
  all.push_back({"grass_patch", [] { return GrassPatch(); }});
  all.push_back({"mushroom", [] { return Mushroom(); }});
  all.push_back({"sel_arrow", [] { return SelArrow(); }});
  all.push_back({"hint_arrow", [] { return HintArrow(); }});
  all.push_back({"hint_glow", [] { return HintGlow(); }});
  all.push_back({"key_cursor", [] { return KeyCursor(); }});
  for (int v = 0; v < 4; ++v) all.push_back({"mound_" + std::to_string(v), [v] { return Mound(v); }});
  all.push_back({"select_burst", [] { return SelectBurst(); }});
  all.push_back({"dust", [] { return Dust(); }});
  // The position of a name is the MolePose value it is cast to below, so this order must follow
  // the enum. Each pose yields two entries, such as mole_blink and mole_scene_blink.
  const char* poses[] = {"front", "look_left", "look_right", "blink"};
  for (int p = 0; p < 4; ++p) {
    const auto pose = static_cast<MolePose>(p);
    all.push_back({std::string("mole_") + poses[p], [pose] { return MoleBody(pose); }});
    all.push_back({std::string("mole_scene_") + poses[p], [pose] { return MoleScene(pose, 1.0f); }});
  }
  all.push_back({"mole_scene_half", [] { return MoleScene(MolePose::Front, 0.5f); }});
  all.push_back({"mole_hole_back", [] { return MoleHoleBack(); }});
  all.push_back({"mole_hole_front", [] { return MoleHoleFront(); }});
  // The same painter is listed in a tall and a wide size, so both layouts are covered.
  all.push_back({"play_background", [] { return PlayBackground(540, 960); }});
  all.push_back({"play_background_wide", [] { return PlayBackground(960, 720); }});
  for (int st = 0; st < 2; ++st) all.push_back({"style_" + std::to_string(st), [st] { return StylePreview(st); }});
  // Indexed by ButtonKind value, so the order must match the enum. Every kind needs an
  // initialiser: a slot without one would be null, and the check below reads its first character.
  const char* labels[kButtonKinds] = {"", "", "", "", "", "Again", "Next", "Easy", "Hard", "Random", "", "Undo"};
  for (int k = 0; k < kButtonKinds; ++k) {
    const auto kind = static_cast<ButtonKind>(k);
    all.push_back({std::string("button_") + ButtonName(kind), [=] { return Button(kind, 128, 128); }});
    // A kind with a label also gets a picture three times as wide. The closure copies the array of
    // pointers, and the literals they point to live for the whole program.
    if (*labels[k])
      all.push_back({std::string("button_wide_") + ButtonName(kind),
                     [=] { return Button(kind, 384, 128, text, labels[k]); }});
  }
  all.push_back({"top_bar", [] { return TopBar(1024, 160); }});
  // The flag picks both the name suffix and the language passed to the painters, so each name
  // matches its contents.
  for (int zh = 0; zh < 2; ++zh) {
    const std::string lang = zh ? "_zh" : "_en";
    all.push_back({"panel_cleared" + lang, [=] { return Panel(PanelKind::Cleared, 640, 720, text, zh); }});
    all.push_back({"panel_game_over" + lang, [=] { return Panel(PanelKind::GameOver, 640, 720, text, zh); }});
    all.push_back({"logo" + lang, [=] { return Logo(zh, text); }});
    all.push_back({"title" + lang, [=] { return Title(zh, text); }});
    all.push_back({"help" + lang, [=] { return HelpPicture(zh, text); }});
    all.push_back({"text_game_over" + lang, [=] { return GameOverText(zh, text); }});
    all.push_back({"text_new_record" + lang, [=] { return NewRecordText(zh, text); }});
  }
  for (int n = 0; n < kAdCreatives; ++n) {
    all.push_back({"ad_banner_" + std::to_string(n), [=] { return AdCreative(AdFormat::Banner, n, text); }});
    all.push_back({"ad_full_" + std::to_string(n), [=] { return AdCreative(AdFormat::FullScreen, n, text); }});
  }
  for (int k = 0; k < kBonusKinds; ++k)
    all.push_back({"bonus_card_" + std::to_string(k), [=] { return BonusCard(k, text); }});
  // Takes no card number or text, so one back is listed beside the numbered fronts.
  all.push_back({"bonus_card_back", [] { return BonusCardBack(); }});
  all.push_back({"close_button", [] { return CloseButton(); }});
  return all;
}

}  // namespace art
