#include "repository/my_heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "repository/messages.h"
#include "storage/large_pages.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kTextRecord = 2;
constexpr int64_t kRecordOverhead = 3;  // the kind byte and the closing zero code unit
constexpr size_t kUnitBytes = sizeof(char16_t);

MyHeap* modelHeap = nullptr;

// Units before the first zero unit among the first `available` ones. Units sit at odd offsets,
// so each is copied out before it is looked at; eight at a time where the processor allows,
// which keeps a value read from stepping through its text one branch per unit.
size_t UnitsBeforeZero(const unsigned char* units, size_t available) {
  size_t length = 0;
#if defined(__SSE2__)
  constexpr size_t kLanes = sizeof(__m128i) / kUnitBytes;
  for (; length + kLanes <= available; length += kLanes) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + length * kUnitBytes));
    const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, _mm_setzero_si128())));
    if (zeros != 0) return length + static_cast<size_t>(__builtin_ctz(zeros)) / kUnitBytes;
  }
#endif
  for (char16_t unit = 0; length < available; ++length) {
    std::memcpy(&unit, units + length * kUnitBytes, kUnitBytes);
    if (unit == 0) break;
  }
  return length;
}

// A block of a large page or more is whole large pages on their boundary: a model's heap of
// tens of megabytes then faults in once per large page. Smaller blocks, for tests and small
// projects, come from malloc.
bool OnLargePages(int64_t capacity) { return capacity >= static_cast<int64_t>(storage_detail::kLargePage); }

unsigned char* NewBlock(int64_t capacity) {
  const auto bytes = static_cast<size_t>(std::max<int64_t>(capacity, 1));
  return static_cast<unsigned char*>(OnLargePages(capacity) ? storage_detail::TakeLargePages(bytes)
                                                            : std::malloc(bytes));
}

void FreeBlock(unsigned char* block, int64_t capacity) {
  if (OnLargePages(capacity)) {
    storage_detail::GiveLargePages(block, static_cast<size_t>(capacity));
  } else {
    std::free(block);
  }
}

// The grown block with the first `capacity` bytes kept, or nullptr with the block left as it
// was. Neither path copies a large block: large pages are moved whole and realloc remaps.
unsigned char* GrownBlock(unsigned char* block, int64_t capacity, int64_t wanted) {
  if (!OnLargePages(wanted)) return static_cast<unsigned char*>(std::realloc(block, static_cast<size_t>(wanted)));
  if (OnLargePages(capacity)) {
    return static_cast<unsigned char*>(
        storage_detail::GrowLargePages(block, static_cast<size_t>(capacity), static_cast<size_t>(wanted)));
  }
  unsigned char* grown = NewBlock(wanted);
  if (grown == nullptr) return nullptr;
  std::memcpy(grown, block, static_cast<size_t>(capacity));
  std::free(block);
  return grown;
}

}  // namespace

MyHeap::MyHeap(int32_t capacity)
    : block_(NewBlock(capacity)), initialCapacity_(std::max(capacity, 0)), capacity_(initialCapacity_) {
  if (block_ == nullptr) throw std::bad_alloc();
}

MyHeap::~MyHeap() { FreeBlock(block_, capacity_); }

int32_t MyHeap::Store(std::u16string_view text) {
  const int64_t size = 2 * static_cast<int64_t>(text.size()) + kRecordOverhead;
  // Offsets are 32-bit: a record that would end beyond them cannot be stored.
  if (size > std::numeric_limits<int32_t>::max() - used_) {
    MXXW(u"MyHeap::Extend: Out of Memory.");
    return -1;
  }
  if (capacity_ - used_ < size && !Extend(static_cast<int32_t>(size))) return -1;
  const int32_t offset = used_;
  unsigned char* at = block_ + offset;
  *at++ = kTextRecord;
  std::memcpy(at, text.data(), text.size() * kUnitBytes);
  at += text.size() * kUnitBytes;
  std::memset(at, 0, kUnitBytes);
  used_ += static_cast<int32_t>(size);
  return offset;
}

bool MyHeap::HoldsText(int32_t offset) const {
  return offset >= 0 && offset < used_ && block_[offset] == kTextRecord;
}

size_t MyHeap::TextLength(int32_t offset, size_t limit) const {
  // The text ends at its zero unit or with the last whole unit of the used bytes.
  const size_t available = static_cast<size_t>(used_ - offset - 1) / kUnitBytes;
  return UnitsBeforeZero(block_ + offset + 1, std::min(available, limit));
}

std::optional<WideString> MyHeap::Text(int32_t offset) const {
  if (!HoldsText(offset)) return std::nullopt;
  return TextOrEmpty(offset);
}

WideString MyHeap::TextOrEmpty(int32_t offset) const {
  // Made at its length in one step, and in the caller's place: a value read is mostly this
  // string's making.
  WideString text;
  TextIn(offset, text);
  return text;
}

bool MyHeap::TextInto(int32_t offset, WideString& text) const {
  if (!HoldsText(offset)) {
    text.clear();
    return false;
  }
  // Resized from what the string held, so that a reused string is not cleared to zeros first.
  text.resize(TextIn(offset, text).size());
  return true;
}

std::u16string_view MyHeap::TextIn(int32_t offset, WideString& room) const {
  if (!HoldsText(offset)) return {};
  const size_t length = TextLength(offset);
  if (room.size() < length) room.resize(length);
  std::memcpy(room.data(), block_ + offset + 1, length * kUnitBytes);
  return {room.data(), length};
}

WideString MyHeap::TextHead(int32_t offset, size_t units) const {
  if (!HoldsText(offset)) return {};
  WideString head(TextLength(offset, units), u'\0');
  std::memcpy(head.data(), block_ + offset + 1, head.size() * kUnitBytes);
  return head;
}

int MyHeap::Extend(int32_t need) {
  const int64_t wanted = std::max((int64_t{need} + capacity_) * 4 / 3, 2 * int64_t{initialCapacity_});
  unsigned char* grown =
      wanted <= std::numeric_limits<int32_t>::max() ? GrownBlock(block_, capacity_, wanted) : nullptr;
  if (!grown) {
    MXXW(u"MyHeap::Extend: Out of Memory.");
    return 0;
  }
  block_ = grown;
  capacity_ = static_cast<int32_t>(wanted);
  return 1;
}

void SetModelHeap(MyHeap* heap) { modelHeap = heap; }

MyHeap* GetModelHeap() { return modelHeap; }
