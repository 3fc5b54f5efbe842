// Ownership of a buffer or a handle, so that an early return is always right.
#pragma once

#include <utility>

template <class T, auto RELEASE>
class OWNER {
 public:
  constexpr OWNER() = default;
  constexpr explicit OWNER(T *Owned) : mOwned(Owned) {}
  OWNER(OWNER &&Other) noexcept : mOwned(Other.Release()) {}
  ~OWNER() { Reset(); }

  OWNER &operator=(OWNER &&Other) noexcept {
    Reset(Other.Release());
    return *this;
  }

  T *Get() const { return mOwned; }
  T *operator->() const { return mOwned; }
  auto &operator[](std::size_t Index) const { return mOwned[Index]; }
  explicit operator bool() const { return mOwned != nullptr; }

  // Hands the object to someone else.
  [[nodiscard]] T *Release() { return std::exchange(mOwned, nullptr); }

  void Reset(T *Owned = nullptr) {
    if (T *Old = std::exchange(mOwned, Owned)) {
      RELEASE(Old);
    }
  }

  // For an out parameter of a routine that leaves it null, or valid, when it fails.
  T **Out() {
    Reset();
    return &mOwned;
  }

 private:
  T *mOwned = nullptr;
};
