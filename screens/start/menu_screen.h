// The main menu: title in the device language, the three ways to play, help, keys, Escape to quit.
#pragma once
#include <string>

#include "engine/runtime/object.h"

namespace start {

// Store key of the menu's Winnable deals switch: 1 on, 0 or missing off.
inline constexpr const char* kWinnableDealsKey = "WinnableDeals";
// Store key of the menu's Falling tiles switch: 1 on, 0 or missing off.
inline constexpr const char* kFallingTilesKey = "FallingTiles";

// The menu's switches as the player left them, for every front end to start from.
void ReadStoredSwitches(rt::Runtime& rt);

// A switch's label in each state, in the interface language; the menu scene supplies them.
struct SwitchLabels {
  std::string on, off;
};

class MenuScreen : public rt::Component {
 public:
  std::string language;   // copied from the start screen; "Chinese" picks the Chinese pictures
  float KeyBusyTime = 0;  // lock of the play and help buttons and of closing the help
  int MainPage = 0;       // 0 the menu, 4 the help picture
  rt::ObjectRef HelpDialog;
  SwitchLabels WinnableLabels;
  SwitchLabels FallingLabels;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // 0 Easy, 1 Hard, anything else a random board.
  void OnButtonPlay(int idx);
  void OnButtonHelp();
  // Flips the Winnable deals switch and remembers it.
  void OnButtonWinnable();
  // The switch's label for the current choice.
  std::string WinnableLabel() const;
  // Flips the Falling tiles switch and remembers it.
  void OnButtonFalling();
  // The switch's label for the current choice.
  std::string FallingLabel() const;

  // Keyboard: arrows move a frame over the buttons, Enter or Space presses the one framed.
  int KeyFocus = -1;  // index into the menu's buttons; -1 no frame
  void TakeKeys();
  void ShowKeyFocus();
};

}  // namespace start
