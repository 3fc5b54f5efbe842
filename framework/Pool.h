// Boot-services pool memory. Running out of it is an empty owner, never a trap.
#pragma once

#include <initializer_list>

#include "framework/Bytes.h"
#include "framework/Owner.h"

// Null when there is no memory. A size of 0 still gives a buffer, which not every pool does.
void *AllocatePool(UINTN Size);
void FreePool(void *Buffer);

template <class T>
using POOL = OWNER<T, FreePool>;

template <class T>
POOL<T> Allocate(UINTN Count = 1) {
  static_assert(std::is_trivially_copyable_v<T>);
  UINTN Size = 0;
  return POOL<T>{__builtin_mul_overflow(Count, sizeof(T), &Size) ? nullptr : static_cast<T *>(AllocatePool(Size))};
}

template <class T>
POOL<T> AllocateZeroed(UINTN Count = 1) {
  POOL<T> Buffer = Allocate<T>(Count);
  if (Buffer) {
    std::memset(Buffer.Get(), 0, Count * sizeof(T));
  }
  return Buffer;
}

// A new buffer that holds the pieces back to back.
template <class T = UINT8>
POOL<T> Concatenate(std::initializer_list<BYTES> Pieces) {
  UINTN Size = 0;
  for (const BYTES Piece : Pieces) {
    if (__builtin_add_overflow(Size, Piece.Size, &Size)) {
      return {};
    }
  }
  POOL<T> Buffer{static_cast<T *>(AllocatePool(Size))};
  if (void *Next = Buffer.Get()) {
    for (const BYTES Piece : Pieces) {
      Next = Piece.CopyTo(Next);
    }
  }
  return Buffer;
}

// Moves a block of OldCount elements, which may be null, into a zeroed one of NewCount. Without
// memory the block stays as it is.
template <class T>
[[nodiscard]] bool Grow(POOL<T> &Block, UINTN OldCount, UINTN NewCount) {
  POOL<T> Grown = AllocateZeroed<T>(NewCount);
  if (!Grown) {
    return false;
  }
  BYTES{Block.Get(), OldCount * sizeof(T)}.CopyTo(Grown.Get());
  Block = std::move(Grown);
  return true;
}

// The same for a record's plain pointer.
template <class T>
[[nodiscard]] bool Grow(T *&Block, UINTN OldCount, UINTN NewCount) {
  POOL<T> Owner{Block};
  const bool Grown = Grow(Owner, OldCount, NewCount);
  Block = Owner.Release();
  return Grown;
}

// A pool block that knows its size.
struct BUFFER {
  POOL<UINT8> Data;
  UINTN Size = 0;

  BYTES View() const { return {Data.Get(), Size}; }
};
