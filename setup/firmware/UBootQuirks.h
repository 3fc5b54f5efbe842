// Where U-Boot on QEMU falls short of the standard.
#pragma once

// Images are promised that SSE is on. U-Boot leaves it off, and the first SSE instruction resets the machine.
void EnableSse();

// U-Boot takes an Esc that nothing follows at once for the Esc key, yet has the serial port accept one
// byte at a time. On a busy host a cursor key's sequence then falls apart, and leaves the form.
void KeepKeySequencesWhole();

// Many terminals send "Esc [ 4 ~" for End, which U-Boot hands on as the keys "4" and "~".
void MendEndKey();

// U-Boot's ResetSystem cannot power off, so this asks the emulated chipset itself.
[[noreturn]] void PowerOff();
