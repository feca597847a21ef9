/*
 * Writes an image to a file the caller has already opened, as an uncompressed bitmap or as a JPEG.
 * Both writers first convert the pixels to the fixed layout they hand on, then send the picture
 * row by row and report failure through the result and an error text. Neither closes the file. The
 * bitmap writer checks its own writes, while libjpeg reports errors by a jump back into the JPEG
 * writer.
 */
#include "pictures/bitmap_files.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "pictures/metafile_encoder.h"

bool WriteBmp(const QImage& image, std::FILE* file, std::string& error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const size_t headers = 14;
  LittleEndianBytes head;
  head.U8('B');
  head.U8('M');
  head.U32(uint32_t(headers + DibSize(rgb)));
  head.U32(0);
  // The pixels start after the file header and the 40-byte bitmap header, at byte 54.
  head.U32(uint32_t(headers + 40));
  AppendDibHeader(head, rgb);
  bool written = std::fwrite(head.data.data(), 1, head.data.size(), file) == head.data.size();
  // Row by row: at a high zoom the rows take hundreds of megabytes.
  std::vector<uint8_t> row(DibRowBytes(rgb));
  for (int32_t y = rgb.height() - 1; written && y >= 0; --y) {
    DibRow(rgb, y, row.data());
    written = std::fwrite(row.data(), 1, row.size(), file) == row.size();
  }
  if (!written) error = std::strerror(errno);
  return written;
}

namespace {

struct JpegErrors {
  // Must stay the first member: the error handler casts libjpeg's pointer to it back to the whole
  // struct.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg would end the process on an error: come back to the writer instead.
[[noreturn]] void ReturnToWriter(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

}  // namespace

bool WriteJpeg(const QImage& image, std::FILE* file, int32_t quality, std::string& error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = ReturnToWriter;
  // Set before the compressor is created, since creation can already fail. The zeroed info lets
  // the destroy call work even then.
  if (setjmp(errors.back)) {
    jpeg_destroy_compress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
    // Advances next_scanline, which ends the loop.
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}
