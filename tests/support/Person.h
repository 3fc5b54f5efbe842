// Somebody at the setup screen, who knows nothing but the keys and what the screen shows.
#pragma once

#include "tests/firmware/Firmware.h"

class PERSON {
 public:
  PERSON &Open();

  // Moves to the line that starts with the text and presses Enter.
  PERSON &Choose(TEXT Text);
  PERSON &ChooseInTurn(const std::vector<TEXT> &Texts);

  // Opens the page's list and chooses from it.
  PERSON &Pick(TEXT Option);

  // Replaces a field's text.
  PERSON &Type(TEXT Field, TEXT Text);

  // Enters the disk and walks down a path such as "keys\ca.cer"; a directory has a backslash behind it.
  PERSON &Browse(TEXT Path);

  PERSON &Press(UINT16 ScanCode, UINTN Times = 1);
  PERSON &Enter();

  // Goes no further unless the screen shows the text.
  PERSON &See(TEXT Text);

  // The rows of the form, or all of them, as one line with single blanks.
  static STRING Form();
  static STRING Screen();
  static STRING Selected();
  static bool IsGrayed(TEXT Text);

  // What can be chosen on this page, or in its list, from top to bottom.
  std::vector<STRING> Choices();
  std::vector<STRING> Options();

  // Somebody who cannot find a line stops there. Unless that is allowed, it is a problem.
  bool MayGiveUp = false;
  bool GaveUp = false;

 private:
  PERSON &Key(EFI_INPUT_KEY Pressed);
  PERSON &GiveUp(TEXT Wanted);
  bool MoveDown();
};
