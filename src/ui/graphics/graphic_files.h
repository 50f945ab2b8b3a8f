#pragma once

#include "platform/forms/graphics/bitmap.h"
#include "platform/rtl/dynamic_array.h"
#include "platform/rtl/variant.h"

// An unknown type is no error here: it gives kGT_None or null. A missing or damaged file raises. The graphics that are
// returned belong to the caller.
namespace BTL {

enum EGraphicType { kGT_None, kGT_Bmp, kGT_Jpg, kGT_Emf, kGT_Wmf, kGT_Ico, kGT_Png, kGT_Tif };

/// By class. A TWICImage counts as what it holds, and a GIF as JPEG.
BTL_API EGraphicType GetGraphicType(TGraphic* graphic);
/// By extension, in any case.
BTL_API EGraphicType GetGraphicType(const UnicodeString& fileName);
/// By the bytes at the stream's position, which stays as it is.
BTL_API EGraphicType GetGraphicType(TStream* stream);
/// Without the dot.
BTL_API UnicodeString GraphicExtension(EGraphicType type);
BTL_API TGraphic* CreateGraphic(EGraphicType type);

BTL_API TGraphic* LoadGraphic(TStream* stream);
BTL_API TGraphic* LoadGraphic(const UnicodeString& fileName);
BTL_API TGraphic* LoadGraphicFromBuffer(const DynamicArray<unsigned char>& bytes);
BTL_API TGraphic* LoadGraphicFromBuffer(const Variant& value);
/// A file of an unknown type clears the picture.
BTL_API void LoadGraphic(TPicture* picture, const UnicodeString& fileName);
/// The picture holds a bitmap afterwards, whatever the file's type; an empty one when that is unknown.
BTL_API void LoadBitmapW(TPicture* picture, const UnicodeString& fileName);
/// Does nothing when the module has no such bitmap resource.
BTL_API void LoadBitmapFromResource(TPicture* picture, HINSTANCE instance, const UnicodeString& name);

/// Converts to the type that the name's extension asks for; a name without a known one gets that of the graphic
/// appended. Raises for a graphic of an unknown class.
BTL_API void SaveGraphic(TGraphic* graphic, const UnicodeString& fileName);

} // namespace BTL
