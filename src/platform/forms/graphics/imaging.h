#pragma once

#include "platform/forms/graphics/bitmap.h"

namespace System {

enum class ImageFormat { Bmp, Png, Jpeg, Gif, Tiff, Other };

/// Decodes the first frame of a picture with the codecs of Windows. Raises EInvalidGraphic.
FRAMEWORK_API ImageFormat DecodeImage(std::span<const BYTE> data, TBitmap& bitmap);
/// Raises EInvalidGraphic, also for an empty bitmap. Formats without transparency get a white background.
FRAMEWORK_API std::vector<BYTE> EncodeImage(const TBitmap& bitmap, ImageFormat format);

} // namespace System
