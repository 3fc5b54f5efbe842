// A keyboard that is a queue, and a screen that is written row by row.
#include "tests/firmware/Firmware.h"

namespace {

constexpr UINTN ROWS = 24;

UINTN mRow;
UINTN mAttribute;

EFI_SIMPLE_TEXT_INPUT_PROTOCOL mInput{.ReadKeyStroke = [](EFI_SIMPLE_TEXT_INPUT_PROTOCOL *, EFI_INPUT_KEY *Key) {
  auto &Keys = FIRMWARE::Current().Keys;
  if (Keys.empty()) {
    return EFI_NOT_READY;
  }
  *Key = Keys.front();
  Keys.pop_front();
  return EFI_SUCCESS;
}};

EFI_STATUS OutputString(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *, const CHAR16 *Text) {
  FIRMWARE::Current().Console.at(mRow) = {mAttribute, Text};
  return EFI_SUCCESS;
}

EFI_STATUS SetAttribute(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *, UINTN Attribute) {
  mAttribute = Attribute;
  return EFI_SUCCESS;
}

EFI_STATUS ClearScreen(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *) {
  FIRMWARE::Current().Console.assign(ROWS, {});
  return EFI_SUCCESS;
}

EFI_STATUS SetCursorPosition(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *, UINTN, UINTN Row) {
  mRow = Row;
  return EFI_SUCCESS;
}

EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL mOutput{
    .OutputString = OutputString,
    .SetAttribute = SetAttribute,
    .ClearScreen = ClearScreen,
    .SetCursorPosition = SetCursorPosition,
    .EnableCursor = [](EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL *, BOOLEAN) { return EFI_SUCCESS; }};

}  // namespace

void AddConsole(EFI_SYSTEM_TABLE &SystemTable) {
  SystemTable.ConIn = &mInput;
  SystemTable.ConOut = &mOutput;
  ClearScreen(&mOutput);
}
