#pragma once

#include "framework/DevicePath.h"

// Converts the standard's text form of the nodes that lead to a USB device: PciRoot, PcieRoot, Acpi,
// Pci, Ctrl, VenHw, USB and Unit. Empty for a text with any other node, and without memory.
POOL<EFI_DEVICE_PATH_PROTOCOL> DevicePathFromText(TEXT Text);
