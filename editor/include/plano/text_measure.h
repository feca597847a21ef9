#pragma once
// Measuring of texts as the compartment text layout does it: on a display context of the
// screen's fixed resolution, character by character.
#include <cstdint>
#include <QPaintDevice>
#include <memory>

#include "plano/export.h"

class QFontMetrics;

// The sum of the widths of the characters, each measured on its own.
PLANO_API int32_t TextWidthOfChars(const QFontMetrics& metrics, const char16_t* chars, int32_t n);
// A measuring device of the screen's fixed resolution with one unit per pixel.
PLANO_API std::unique_ptr<QPaintDevice> CreateDisplayIC();
