#pragma once

#include "platform/forms/graphics/encoded_images.h"
#include "platform/forms/graphics/metafile.h"

// Each function replaces the target's picture. Where a metafile or an icon leaves the background free, a bitmap and a
// JPEG image are white, while PNG and TIFF images stay transparent.
namespace BTL {

BTL_API void ConvertGraphic2Graphic(TGraphic* source, TGraphic* target);
BTL_API void ConvertGraphic2Bitmap(TGraphic* source, TBitmap* target);
BTL_API void ConvertGraphic2Jpeg(TGraphic* source, TJPEGImage* target);
BTL_API void ConvertGraphic2Metafile(TGraphic* source, TMetafile* target);
/// Unless the source is an icon too, it is scaled to the size that the target has, and white becomes transparent.
BTL_API void ConvertGraphic2Icon(TGraphic* source, TIcon* target);

/// A target of a class that the library does not know is left unchanged.
BTL_API void ConvertMetafile2Graphic(TMetafile* source, TGraphic* target);
BTL_API void ConvertMetafile2Bitmap(TMetafile* source, TBitmap* target);
BTL_API void ConvertMetafile2Jpeg(TMetafile* source, TJPEGImage* target);

/// A target of a class that the library does not know is left unchanged.
BTL_API void ConvertIcon2Graphic(TIcon* source, TGraphic* target);
BTL_API void ConvertIcon2Bitmap(TIcon* source, TBitmap* target);
BTL_API void ConvertIcon2Jpeg(TIcon* source, TJPEGImage* target);

} // namespace BTL
