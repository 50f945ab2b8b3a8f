/*
 * Keeps a decoded bitmap for drawing beside the bytes it came from, so that saving can choose
 * between copying and encoding.
 */
#include "platform/forms/graphics/encoded_images.h"

#include "platform/rtl/metaclass.h"

namespace System {

DEFINE_CLASS(TEncodedImage) {}

void TEncodedImage::Assign(const TPersistent* source)
{
    if (const auto* image = dynamic_cast<const TEncodedImage*>(source)) {
        fBitmap.Assign(&image->fBitmap);
        fLoaded = image->fLoaded;
        fLoadedFormat = image->fLoadedFormat;
    } else {
        fBitmap.Assign(source);
        // The old bytes no longer match the bitmap; without them, saving has to encode.
        fLoaded.clear();
    }
    Changed();
}

void TEncodedImage::LoadFromStream(TStream* stream)
{
    std::vector<BYTE> bytes = stream->ReadToEnd();
    fLoadedFormat = DecodeImage(bytes, fBitmap);
    // Stored only after decoding, so that an exception there leaves the earlier bytes in place.
    fLoaded = std::move(bytes);
    fBitmap.SetTransparent(false);
    Changed();
}

void TEncodedImage::SaveToStream(TStream* stream) const
{
    // A TPngImage that was assigned a JPEG holds JPEG bytes, so it encodes anew; a loaded PNG is
    // written back unchanged.
    const bool asLoaded = !fLoaded.empty() && fLoadedFormat == GetImageFormat();
    const std::vector<BYTE> bytes = asLoaded ? fLoaded : EncodeImage(fBitmap, GetImageFormat());
    stream->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

DEFINE_CLASS(TJPEGImage) {}

DEFINE_CLASS(TPngImage) {}

DEFINE_CLASS(TWICImage) {}

void TWICImage::Assign(const TPersistent* source)
{
    TEncodedImage::Assign(source);
    if (const auto* image = dynamic_cast<const TWICImage*>(source))
        fFormat = image->fFormat;
}

void TWICImage::LoadFromStream(TStream* stream)
{
    TEncodedImage::LoadFromStream(stream);
    fFormat = GetLoadedFormat();
}

} // namespace System
