// Memory for the standard containers. U-Boot gives every pool block a page of its own and slows down
// as they add up, so setup's many small blocks are cut from a few large ones and kept for reuse.
#include <bit>

#include "framework/Services.h"
#include "setup/firmware/UBootQuirks.h"

namespace {

constexpr UINTN LARGEST_SMALL_BLOCK = 2 << 10;
constexpr UINTN SLAB_SIZE = 64 << 10;

// Stands in front of every block. The pool aligns to 8 bytes, and so does this.
union BLOCK_HEADER {
  UINTN Size;  // While the block is in use; the header included.
  BLOCK_HEADER *NextFree;
};

// A list for each power of two.
BLOCK_HEADER *mFreeBlocks[std::bit_width(LARGEST_SMALL_BLOCK)];

BLOCK_HEADER *&FreeListOf(UINTN Size) { return mFreeBlocks[std::countr_zero(Size)]; }

void KeepForReuse(BLOCK_HEADER *Block, UINTN Size) { Block->NextFree = std::exchange(FreeListOf(Size), Block); }

BLOCK_HEADER *TakeFromPool(UINTN Size) {
  void *Block = AllocatePool(Size);
  if (Block == nullptr) {
    gST->ConOut->OutputString(gST->ConOut, u"Failed: out of memory\r\n");
    PowerOff();
  }
  return static_cast<BLOCK_HEADER *>(Block);
}

BLOCK_HEADER *TakeSmallBlock(UINTN Size) {
  BLOCK_HEADER *&First = FreeListOf(Size);
  if (First == nullptr) {
    BLOCK_HEADER *Slab = TakeFromPool(SLAB_SIZE);
    for (UINTN Offset = 0; Offset < SLAB_SIZE; Offset += Size) {
      KeepForReuse(&Slab[Offset / sizeof(*Slab)], Size);
    }
  }
  return std::exchange(First, First->NextFree);
}

}  // namespace

void *operator new(UINTN Wanted) {
  const UINTN Needed = sizeof(BLOCK_HEADER) + Wanted;
  const bool Small = Needed <= LARGEST_SMALL_BLOCK;
  const UINTN Size = Small ? std::bit_ceil(Needed) : Needed;
  BLOCK_HEADER *Block = Small ? TakeSmallBlock(Size) : TakeFromPool(Size);
  Block->Size = Size;
  return Block + 1;
}

void operator delete(void *Memory) noexcept {
  if (Memory == nullptr) {
    return;
  }
  BLOCK_HEADER *Block = static_cast<BLOCK_HEADER *>(Memory) - 1;
  if (Block->Size <= LARGEST_SMALL_BLOCK) {
    KeepForReuse(Block, Block->Size);
  } else {
    FreePool(Block);
  }
}
