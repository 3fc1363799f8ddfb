// The main menu: title in the device language, the three ways to play, help, Escape to quit.
#pragma once
#include <string>

#include "platform/runtime/object.h"

namespace start {

class MenuScript : public rt::Component {
 public:
  std::string Langauge;   // copied from the start screen; "Chinese" picks the Chinese pictures
  float KeyBusyTime = 0;  // lock of the play and help buttons and of closing the help
  int MainPage = 0;       // 0 the menu, 4 the help picture
  rt::ObjectRef HelpDialog;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // 0 Easy, 1 Hard, anything else a random board.
  void OnButtonPlay(int idx);
  void OnButtonHelp();
};

}  // namespace start
