// The routines of CRuntime.h that are left after linking. The compiler's own few are in
// framework/firmware. No C header is included here, so the declarations cannot clash.
#include "uefi/Types.h"

// From framework/Pool.h, which includes C headers.
void *AllocatePool(UINTN Size);
void FreePool(void *Buffer);

namespace {

// realloc must know a block's size, which the pool does not tell. The pool aligns to 8 bytes, and so does this.
struct BLOCK_HEADER {
  UINTN Size;
};

BLOCK_HEADER *HeaderOf(void *Block) { return static_cast<BLOCK_HEADER *>(Block) - 1; }

bool IsAmong(CHAR8 Char, const CHAR8 *Set) { return __builtin_memchr(Set, Char, __builtin_strlen(Set)) != nullptr; }

UINTN LengthOfRun(const CHAR8 *Text, const CHAR8 *Set, bool Among) {
  UINTN Length = 0;
  while (Text[Length] != '\0' && IsAmong(Text[Length], Set) == Among) {
    ++Length;
  }
  return Length;
}

}  // namespace

extern "C" {

int errno;

void *malloc(UINTN Size) {
  auto *Header = Size <= INT64_MAX ? static_cast<BLOCK_HEADER *>(AllocatePool(sizeof(BLOCK_HEADER) + Size)) : nullptr;
  if (Header == nullptr) {
    return nullptr;
  }
  Header->Size = Size;
  return Header + 1;
}

void free(void *Block) {
  if (Block != nullptr) {
    FreePool(HeaderOf(Block));
  }
}

void *realloc(void *Block, UINTN Size) {
  void *Moved = malloc(Size);
  if (Moved != nullptr && Block != nullptr) {
    __builtin_memcpy(Moved, Block, Size < HeaderOf(Block)->Size ? Size : HeaderOf(Block)->Size);
    free(Block);
  }
  return Moved;
}

// By insertion: what gets sorted are the few attributes of a name.
void qsort(void *Base, UINTN Count, UINTN Size, int (*Compare)(const void *, const void *)) {
  auto *First = static_cast<UINT8 *>(Base);
  for (UINTN Sorted = 1; Sorted < Count; ++Sorted) {
    for (UINT8 *Item = First + Sorted * Size; Item != First && Compare(Item - Size, Item) > 0; Item -= Size) {
      for (UINT8 *Byte = Item; Byte != Item + Size; ++Byte) {
        const UINT8 Moved = *Byte;
        *Byte = *(Byte - Size);
        *(Byte - Size) = Moved;
      }
    }
  }
}

int strncmp(const CHAR8 *First, const CHAR8 *Second, UINTN Limit) {
  for (; Limit != 0; --Limit, ++First, ++Second) {
    if (*First != *Second || *First == '\0') {
      return static_cast<UINT8>(*First) - static_cast<UINT8>(*Second);
    }
  }
  return 0;
}

int strcmp(const CHAR8 *First, const CHAR8 *Second) { return strncmp(First, Second, SIZE_MAX); }

CHAR8 *strncpy(CHAR8 *Destination, const CHAR8 *Source, UINTN Size) {
  for (UINTN Index = 0; Index < Size; ++Index) {
    Destination[Index] = *Source != '\0' ? *Source++ : '\0';
  }
  return Destination;
}

CHAR8 *strcpy(CHAR8 *Destination, const CHAR8 *Source) {
  return strncpy(Destination, Source, __builtin_strlen(Source) + 1);
}

CHAR8 *strdup(const CHAR8 *Text) {
  const UINTN Size = __builtin_strlen(Text) + 1;
  auto *Copy = static_cast<CHAR8 *>(malloc(Size));
  return Copy != nullptr ? strncpy(Copy, Text, Size) : nullptr;
}

const void *strchr(const CHAR8 *Text, int Char) { return __builtin_memchr(Text, Char, __builtin_strlen(Text) + 1); }

const CHAR8 *strrchr(const CHAR8 *Text, int Char) {
  for (UINTN Index = __builtin_strlen(Text) + 1; Index-- != 0;) {
    if (Text[Index] == static_cast<CHAR8>(Char)) {
      return Text + Index;
    }
  }
  return nullptr;
}

const CHAR8 *strstr(const CHAR8 *Text, const CHAR8 *Wanted) {
  const UINTN Length = __builtin_strlen(Wanted);
  while (strncmp(Text, Wanted, Length) != 0) {
    if (*Text++ == '\0') {
      return nullptr;
    }
  }
  return Text;
}

UINTN strspn(const CHAR8 *Text, const CHAR8 *Set) { return LengthOfRun(Text, Set, true); }

UINTN strcspn(const CHAR8 *Text, const CHAR8 *Set) { return LengthOfRun(Text, Set, false); }

const CHAR8 *strpbrk(const CHAR8 *Text, const CHAR8 *Set) {
  Text += strcspn(Text, Set);
  return *Text != '\0' ? Text : nullptr;
}

int isspace(int Char) { return IsAmong(static_cast<CHAR8>(Char), " \t\n\v\f\r"); }

void abort() { __builtin_trap(); }

// The rest is linked in through OpenSSL's tables and serves its configuration files, its clock and its
// random numbers. There are none of these here, and each routine fails in its own way.

const CHAR8 *getenv(const CHAR8 *) { return nullptr; }
const CHAR8 *strerror(int) { return ""; }
int sscanf(const CHAR8 *, const CHAR8 *, ...) { return 0; }
int atoi(const CHAR8 *) { return 0; }

long strtol(const CHAR8 *Text, const CHAR8 **End, int) {
  if (End != nullptr) {
    *End = Text;
  }
  return 0;
}

unsigned long strtoul(const CHAR8 *Text, const CHAR8 **End, int Base) { return strtol(Text, End, Base); }

INT64 time(INT64 *Now) { return Now != nullptr ? *Now = -1 : -1; }
void *gmtime(const INT64 *) { return nullptr; }
int gettimeofday(void *, void *) { return -1; }

int ossl_rand_pool_init() { return 0; }
void ossl_rand_pool_cleanup() {}
void ossl_rand_pool_keep_random_devices_open(int) {}
UINTN ossl_pool_acquire_entropy(void *) { return 0; }
int ossl_pool_add_nonce_data(void *) { return 0; }

}  // extern "C"
