// The debug channel's build settings.
#pragma once

#include "uefi/Types.h"

// A release build has no assertions and no messages, and leaves the UARTs and the chipset alone.
constexpr bool DEBUG_BUILD = TAMSEL_DEBUG;

constexpr CHAR8 MODULE_NAME[] = "Tamsel";

// A mask that is not 0 overrides every source of the platform.
constexpr UINT32 BUILD_DEBUG_MASK = 0;

// For a system table without configuration tables: a mask in the low half, if the top bit is set.
constexpr UINT64 BUILD_EARLY_DEBUG_MASK = 0;
constexpr UINT64 EARLY_DEBUG_MASK_VALID = UINT64{1} << 63;

constexpr UINT8 DEBUG_PROPERTY_ASSERT = 0x01;
constexpr UINT8 DEBUG_PROPERTY_PRINT = 0x02;
constexpr UINT8 DEBUG_PROPERTY_ASSERT_BREAKPOINT = 0x10;
constexpr UINT8 DEBUG_PROPERTY_ASSERT_DEAD_LOOP = 0x20;
constexpr UINT8 DEBUG_PROPERTY_MASK = 0x1F;

constexpr UINTN SERIAL_BASE = 0x3F8;
constexpr UINTN SERIAL_REGISTER_STRIDE = 1;
constexpr bool SERIAL_MEMORY_MAPPED = false;
constexpr bool SERIAL_HARDWARE_FLOW_CONTROL = false;
constexpr UINT8 SERIAL_LINE_CONTROL = 0x03;  // 8 data bits, no parity, 1 stop bit
constexpr UINT8 SERIAL_FIFO_CONTROL = 0x07;
constexpr UINTN SERIAL_EXTENDED_FIFO_SIZE = 64;
constexpr UINTN SERIAL_PCI_DEVICE_COUNT = 0;
