// What the platform knows of its devices: their names, and the firmware that they brought along.
#pragma once

#include "setup/Support.h"

// PLATFORM_DEVICE_NAME_PROTOCOL, which starts out knowing no names.
EFI_STATUS InstallDeviceNames();

// Nodes is a device path without its end node.
void NameDevice(BYTES Nodes, TEXT Name);

// Publishes an image execution table with a few made-up adapters, and names them.
EFI_STATUS InstallSampleAdapters();
