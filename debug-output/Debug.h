// Assertions and debug messages. In a release build they vanish, arguments and all.
#pragma once

#include "debug-output/BuildSettings.h"
#include "framework/Print.h"

constexpr UINT32 DEBUG_ERROR = 0x80000000;

constexpr bool ASSERTIONS_ENABLED = DEBUG_BUILD && (DEBUG_PROPERTY_MASK & DEBUG_PROPERTY_ASSERT) != 0;
constexpr bool MESSAGES_ENABLED = DEBUG_BUILD && (DEBUG_PROPERTY_MASK & DEBUG_PROPERTY_PRINT) != 0;

// Writes the message if its level shares a bit with the debug mask.
void DebugPrint(UINT32 Level, ASCII Format, PRINT_ARGUMENTS Arguments);

// Writes the line, whatever the mask, and stops for a debugger. When that lets go, it returns.
void DebugAssert(const CHAR8 *File, UINTN Line, const CHAR8 *Expression);

#define DEBUG(Level, Format, ...)                   \
  do {                                              \
    if constexpr (MESSAGES_ENABLED) {               \
      DebugPrint((Level), (Format), {__VA_ARGS__}); \
    }                                               \
  } while (false)

#define ASSERT_WITH_TEXT(Condition, Text)        \
  do {                                           \
    if constexpr (ASSERTIONS_ENABLED) {          \
      if (!(Condition)) {                        \
        DebugAssert(__FILE__, __LINE__, (Text)); \
      }                                          \
    }                                            \
  } while (false)

#define ASSERT(Condition) ASSERT_WITH_TEXT(Condition, #Condition)

// For pointers and owners. The line reads as it does from the platform's C modules.
#define ASSERT_NOT_NULL(Pointer) ASSERT_WITH_TEXT(Pointer, #Pointer " != ((void *) 0)")

// Takes a status that is already stored: a release build would drop a call.
#define ASSERT_EFI_ERROR(Status)                                        \
  do {                                                                  \
    if (EFI_ERROR(Status)) {                                            \
      DEBUG(DEBUG_ERROR, "\nASSERT_EFI_ERROR (Status = %r)\n", Status); \
      ASSERT_WITH_TEXT(false, "!EFI_ERROR (Status)");                   \
    }                                                                   \
  } while (false)

// Four characters as they lie in the first word of a record.
consteval UINTN RecordSignature(const CHAR8 (&Text)[5]) {
  return Text[0] | Text[1] << 8 | Text[2] << 16 | Text[3] << 24;
}

template <class RECORD>
RECORD *ContainingRecord(const void *Member, UINTN Offset, UINTN Signature, const CHAR8 *File, UINTN Line) {
  auto *Record = reinterpret_cast<RECORD *>(static_cast<UINT8 *>(const_cast<void *>(Member)) - Offset);
  if (ASSERTIONS_ENABLED && Record->Signature != Signature) {
    DebugAssert(File, Line, "CR has Bad Signature");
  }
  return Record;
}

// The record in which Member is the field Field.
#define CR(Member, RECORD, Field, Signature) \
  ContainingRecord<RECORD>((Member), offsetof(RECORD, Field), (Signature), DEBUG_BUILD ? __FILE__ : nullptr, __LINE__)
