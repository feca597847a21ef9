// Reducing a deep picture to the GIF writer's 256 colours.
#include <cstdlib>

#include "plano/gif_writer.h"

namespace {

constexpr uint8_t kCounterFull = 255;
constexpr int32_t kEntries = 256;
// Above the largest possible distance, 3 * 255 = 765, so the first entry compared is always
// accepted.
constexpr int32_t kFarthest = 33000;
constexpr int32_t kLookupSlots = 7;

uint32_t KeyOf(uint32_t red, uint32_t green, uint32_t blue) { return red + green * 256 + blue * 65536; }

uint32_t KeyOf(QRgb pixel) { return KeyOf(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// Five bits per channel make 32768 cells. Red 255, green 128, blue 0 falls in 31 * 1024 + 16 * 32
// + 0 = 32256.
int32_t CellOf(QRgb pixel) { return (qRed(pixel) >> 3) * 1024 + (qGreen(pixel) >> 3) * 32 + (qBlue(pixel) >> 3); }

}  // namespace

TGIFPalette::TGIFPalette(QRgb background) : background_(KeyOf(background)) {}

void TGIFPalette::AddPixels(const QRgb* row, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t key = KeyOf(row[i]);
    // Black and the background have fixed entries of their own, so counting them would waste a
    // place on a near copy.
    if (key == 0 || key == background_) continue;
    uint8_t& counter = histogram_[size_t(CellOf(row[i]))];
    // A full counter stays at 255; one more step would wrap it to 0 and lose a frequent colour.
    if (counter == kCounterFull) continue;
    if (++counter == kCounterFull) ++saturated_;
  }
}

// Call after the last AddPixels: it uses up the counters. Entry 0 is the background and entry 1
// the black left by the fill. Three passes with falling thresholds then fill the rest, full
// counters first, then cells above 64, then above 16. Within a pass the cells go in index order,
// not by count, so a pass that runs out of entries favours low reds.
void TGIFPalette::Build() {
  cache_.fill(CacheSlot{});
  table_.fill(0);
  table_[0] = uint8_t(background_ & 0xFF);
  table_[1] = uint8_t((background_ >> 8) & 0xFF);
  table_[2] = uint8_t((background_ >> 16) & 0xFF);
  used_ = 2;
  TakeCells(kCounterFull - 1);
  TakeCells(64);
  TakeCells(16);
}

// Each cell counted more than `above` becomes the next entry, at the middle of its cell.
void TGIFPalette::TakeCells(int32_t above) {
  for (int32_t cell = 0; cell < kCells && used_ < kEntries; ++cell) {
    uint8_t& counter = histogram_[size_t(cell)];
    if (counter <= above) continue;
    // Cleared so that a later pass does not take the cell again.
    counter = 0;
    uint8_t* entry = &table_[size_t(used_) * 3];
    // Red step 31 becomes 31 * 8 + 4 = 252, the middle of 248 to 255.
    entry[0] = uint8_t((cell >> 10) * 8 + 4);
    entry[1] = uint8_t(((cell >> 5) & 31) * 8 + 4);
    entry[2] = uint8_t((cell & 31) * 8 + 4);
    ++used_;
  }
}

// The products may wrap in 32 bits, which does no harm: equal keys still give equal slots.
uint32_t TGIFPalette::SlotOf(uint32_t key) { return ((key % 65536u) * 3335u + (key * 347u) / 65536u) % kCacheSlots; }

int32_t TGIFPalette::Nearest(int32_t red, int32_t green, int32_t blue) const {
  int32_t best = 0;
  int32_t bestDistance = kFarthest;
  for (int32_t i = 0; i < used_; ++i) {
    const uint8_t* entry = &table_[size_t(i) * 3];
    const int32_t distance = std::abs(entry[0] - red) + std::abs(entry[1] - green) + std::abs(entry[2] - blue);
    // On a tie the lower index stays.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// Exact background and black are answered without a search, the background first, so a black
// background gives 0. Other colours are looked up in seven neighbouring slots, and a miss costs a
// walk over the palette whose answer is then cached.
uint8_t TGIFPalette::IndexOf(uint8_t red, uint8_t green, uint8_t blue) {
  const uint32_t key = KeyOf(red, green, blue);
  if (key == background_) return 0;
  if (key == 0) return 1;
  const uint32_t first = SlotOf(key);
  for (int32_t i = 0; i < kLookupSlots; ++i) {
    const CacheSlot& slot = cache_[(first + uint32_t(i)) % kCacheSlots];
    if (slot.key == key) return slot.index;
  }
  const auto index = uint8_t(Nearest(red, green, blue));
  // The first empty one of six slots; when all are taken the seventh gives way.
  uint32_t store = (first + kLookupSlots - 1) % kCacheSlots;
  for (int32_t i = 0; i < kLookupSlots - 1; ++i) {
    const uint32_t at = (first + uint32_t(i)) % kCacheSlots;
    if (cache_[at].key == kEmptyKey) {
      store = at;
      break;
    }
  }
  cache_[store] = CacheSlot{key, index};
  return index;
}
