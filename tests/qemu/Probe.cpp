// Tries, on real boot services, what the host cannot: the images themselves, our build of OpenSSL and
// the way to the serial ports. It says what it finds; images_test.py judges.
#include <algorithm>

#include "crypto/Certificate.h"
#include "crypto/Hash.h"
#include "crypto/Library.h"
#include "debug-output/Debug.h"
#include "debug-output/LevelMask.h"
#include "debug-output/SerialPorts.h"
#include "setup/Setup.h"
#include "setup/browser/Browser.h"
#include "setup/firmware/Application.h"
#include "uefi/HiiConfigAccess.h"
#include "uefi/LoadedImage.h"

namespace {

void Report(TEXT Format, const auto &...Arguments) {
  CHAR16 Line[200];
  Say(STRING{u"probe: "}.append(Print(Line, Format, Arguments...)));
}

// The pool blocks that code of the driver's image has taken and nobody has given back.
EFI_BOOT_SERVICES mOriginal;
constinit BYTES mDriverImage;
void *mDriverBlocks[8192];

void **FindBlock(const void *Block) { return std::find(std::begin(mDriverBlocks), std::end(mDriverBlocks), Block); }

UINTN DriverBlockCount() {
  return std::size(mDriverBlocks) - std::count(mDriverBlocks, std::end(mDriverBlocks), nullptr);
}

EFI_STATUS CountedAllocatePool(EFI_MEMORY_TYPE Type, UINTN Size, void **Buffer) {
  RETURN_IF_ERROR(mOriginal.AllocatePool(Type, Size, Buffer));
  if (const void *Caller = __builtin_return_address(0); Caller >= mDriverImage.begin() && Caller < mDriverImage.end()) {
    *FindBlock(nullptr) = *Buffer;
  }
  return EFI_SUCCESS;
}

EFI_STATUS CountedFreePool(void *Buffer) {
  if (void **Slot = FindBlock(Buffer); Slot != std::end(mDriverBlocks)) {
    *Slot = nullptr;
  }
  return mOriginal.FreePool(Buffer);
}

BLOB LoadVariable(TEXT Name) { return Name == u"KEK" ? ReadBootFile(u"\\KEK.esl").value_or(BLOB{}) : BLOB{}; }

// Makes the driver parse certificates, so that OpenSSL has something to give back at unload.
EFI_STATUS VisitKekPage() {
  RETURN_IF_ERROR(OpenBrowser(FindFormsToShow(), nullptr, 0));
  for (const EFI_INPUT_KEY Key :
       {EFI_INPUT_KEY{SCAN_DOWN, 0}, {0, CHAR_CARRIAGE_RETURN}, {SCAN_ESC, 0}, {SCAN_ESC, 0}}) {
    PressKey(Key);
  }
  return EFI_SUCCESS;
}

EFI_STATUS TryDriver(const STRING &Path) {
  EFI_HANDLE Image = nullptr;
  RETURN_IF_ERROR(LoadImageFile(Path, &Image));
  const auto *Loaded = FindProtocol<EFI_LOADED_IMAGE_PROTOCOL>(Image);
  mDriverImage = {Loaded->ImageBase, Loaded->ImageSize};
  RETURN_IF_ERROR(StartDriver(Image));

  DEBUG_LEVEL_MASK_PROTOCOL *Mask = nullptr;
  UINTN Level = 0;
  RETURN_IF_ERROR(HandleProtocol(Image, &Mask));
  RETURN_IF_ERROR(Mask->SetLevelMask(Mask, 0x1234));
  RETURN_IF_ERROR(Mask->GetLevelMask(Mask, &Level));
  Report(u"%s mask protocol: revision %x, mask %x", Path.c_str(), Mask->Revision, Level);

  const HANDLE_LIST Devices = FindHandles(EFI_HII_CONFIG_ACCESS_PROTOCOL::GUID);
  RETURN_IF_ERROR(Devices.Count == 1 ? EFI_SUCCESS : EFI_NOT_FOUND);
  const auto HasForms = [] { return FindFormsToShow() != nullptr; };
  const bool Started = HasForms();
  RETURN_IF_ERROR(gBS->DisconnectController(Devices.Handles[0], nullptr, nullptr));
  const bool Stopped = HasForms();
  RETURN_IF_ERROR(gBS->ConnectController(Devices.Handles[0], nullptr, nullptr, TRUE));
  const bool Restarted = HasForms();
  RETURN_IF_ERROR(VisitKekPage());
  const UINTN BlocksInUse = DriverBlockCount();
  RETURN_IF_ERROR(gBS->UnloadImage(Image));

  Report(u"%s forms: %d started, %d stopped, %d restarted, %d unloaded", Path.c_str(), Started, Stopped, Restarted,
         HasForms());
  Report(u"%s left: %d of %d blocks, %d protocols", Path.c_str(), DriverBlockCount(), BlocksInUse,
         FindHandles(DEBUG_LEVEL_MASK_PROTOCOL::GUID).Count + FindHandles(EFI_HII_CONFIG_ACCESS_PROTOCOL::GUID).Count);
  return EFI_SUCCESS;
}

void TryHash(const HASH_OPERATIONS &Hash, UINTN DigestSize) {
  BLOB Context(Hash.ContextSize());
  BLOB Digest(DigestSize);
  STRING Digits;
  if (Hash.Init(Context.data()) && Hash.Update(Context.data(), "abc", 3) && Hash.Final(Context.data(), Digest.data())) {
    for (CHAR16 Pair[3]; const UINT8 Byte : Digest) {
      Digits += Print(Pair, u"%02x", Byte);
    }
  }
  Report(u"digest %s", Digits.c_str());
}

void TryCrypto() {
  TryHash(SHA1_OPERATIONS, SHA1_DIGEST_SIZE);
  TryHash(SHA256_OPERATIONS, SHA256_DIGEST_SIZE);
  TryHash(SHA384_OPERATIONS, SHA384_DIGEST_SIZE);
  TryHash(SHA512_OPERATIONS, SHA512_DIGEST_SIZE);
  CHAR16 Path[16];
  for (UINTN Number = 0; const auto Certificate = ReadBootFile(STRING{Print(Path, u"\\%d.cer", Number)}); ++Number) {
    const POOL<CHAR8> Name = ReadSubjectName(View(*Certificate));
    Report(u"subject %a", Name ? Name.Get() : "(none)");
  }
  ReleaseCryptoLibrary();
}

}  // namespace

EFI_STATUS RunApplication() {
  RETURN_IF_ERROR(InstallPlatformServices({LoadVariable, nullptr}, nullptr));
  mOriginal = *gBS;
  gBS->AllocatePool = CountedAllocatePool;
  gBS->FreePool = CountedFreePool;
  RETURN_IF_ERROR(TryDriver(u"\\release.efi"));
  RETURN_IF_ERROR(TryDriver(u"\\debug.efi"));
  TryCrypto();

  // Last, because nothing here resumes from the breakpoint.
  RETURN_IF_ERROR(InitDebugSerialPorts());
  const void *Missing = nullptr;
  ASSERT_NOT_NULL(Missing);
  return EFI_SUCCESS;
}
