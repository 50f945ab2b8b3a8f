/*
 * Converts between the bytes of picture files and TBitmap through the Windows Imaging Component.
 * DecodeImage and EncodeImage each create their own Imaging, work on a stream in memory, and pass
 * the results of COM calls through Check, which turns a failure into EInvalidGraphic. Decoding
 * ends in premultiplied pixels, whereas encoding starts from straight alpha or, where no alpha is
 * kept, from flattened pixels.
 */
#include "platform/forms/graphics/imaging.h"

#include "platform/rtl/com_apartment.h"

#include <shlwapi.h>
#include <wincodec.h>
#include <wrl/client.h>

namespace System {
namespace {

using Microsoft::WRL::ComPtr;

// That is 134,217,728 pixels, or 512 MiB at 4 bytes each, so the products width * 4 and width *
// height * 4 in DecodeImage still fit a UINT.
constexpr std::uint64_t kMostPixels = 1 << 27;

const std::pair<ImageFormat, const GUID*> kContainers[] = {{ImageFormat::Bmp, &GUID_ContainerFormatBmp},
                                                           {ImageFormat::Png, &GUID_ContainerFormatPng},
                                                           {ImageFormat::Jpeg, &GUID_ContainerFormatJpeg},
                                                           {ImageFormat::Gif, &GUID_ContainerFormatGif},
                                                           {ImageFormat::Tiff, &GUID_ContainerFormatTiff}};

void Check(HRESULT result)
{
    if (FAILED(result))
        throw EInvalidGraphic(L"The picture is damaged, or of a format that is not supported");
}

/// The imaging factory, with COM initialised for as long as it lives.
class Imaging {
public:
    Imaging()
    {
        Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(fFactory.GetAddressOf())));
    }
    IWICImagingFactory* operator->() const { return fFactory.Get(); }

    ComPtr<IWICFormatConverter> Convert(IWICBitmapSource* source, const GUID& format,
                                        IWICPalette* palette = nullptr) const
    {
        ComPtr<IWICFormatConverter> converter;
        Check(fFactory->CreateFormatConverter(converter.GetAddressOf()));
        Check(converter->Initialize(source, format, WICBitmapDitherTypeNone, palette, 0, WICBitmapPaletteTypeCustom));
        return converter;
    }

private:
    // Must stay before fFactory: members are built in this order and destroyed in reverse, so COM
    // is ready when the factory is created and still there when it is released.
    ComApartment fApartment;
    ComPtr<IWICImagingFactory> fFactory;
};

ComPtr<IStream> MemoryStream(std::span<const BYTE> data)
{
    ComPtr<IStream> stream;
    // The new stream already carries one reference, which Attach takes over without adding
    // another. It holds its own copy of the data; an empty span gives an empty stream that grows
    // as an encoder writes to it.
    stream.Attach(SHCreateMemStream(data.data(), static_cast<UINT>(data.size())));
    Check(stream ? S_OK : E_OUTOFMEMORY);
    return stream;
}

std::vector<BYTE> ContentsOf(IStream* stream)
{
    STATSTG status{};
    Check(stream->Stat(&status, STATFLAG_NONAME));
    std::vector<BYTE> bytes(status.cbSize.LowPart);
    // Writing has left the position elsewhere, so without this the read would not start at the
    // first byte.
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    ULONG read = 0;
    Check(stream->Read(bytes.data(), status.cbSize.LowPart, &read));
    return bytes;
}

std::vector<std::uint32_t> PixelsOnWhite(const TBitmap& bitmap)
{
    TBitmap flat(bitmap.GetWidth(), bitmap.GetHeight());
    // Where alpha is ignored, the pixels are copied as they are; otherwise drawing blends them
    // over the background of the new bitmap.
    if (bitmap.GetAlphaFormat() == afIgnored)
        std::ranges::copy(bitmap.GetPixels(), flat.GetPixels().begin());
    else
        flat.GetCanvas()->Draw(0, 0, &bitmap);
    return flat.GetBlendedPixels();
}

} // namespace

ImageFormat DecodeImage(std::span<const BYTE> data, TBitmap& bitmap)
{
    // Declared before the COM pointers below, so that they are released while COM is still
    // initialised.
    const Imaging imaging;
    ComPtr<IWICBitmapDecoder> decoder;
    Check(imaging->CreateDecoderFromStream(MemoryStream(data).Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                           decoder.GetAddressOf()));
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.GetAddressOf()));
    GUID container{};
    Check(decoder->GetContainerFormat(&container));

    UINT width = 0;
    UINT height = 0;
    Check(frame->GetSize(&width, &height));
    // Multiplied in 64 bits, because two 32-bit sides could overflow a UINT and slip under the
    // limit. A picture without pixels is refused as well.
    const std::uint64_t count = std::uint64_t{width} * height;
    Check(count > 0 && count <= kMostPixels ? S_OK : E_OUTOFMEMORY);
    std::vector<std::uint32_t> pixels(count);
    Check(imaging.Convert(frame.Get(), GUID_WICPixelFormat32bppPBGRA)
              ->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(pixels.data())));
    // The decoding calls that can raise come before this, so a damaged picture leaves the caller's
    // bitmap as it was.
    bitmap.SetPixels(width, height, pixels);

    const auto known = std::ranges::find_if(kContainers, [&](const auto& entry) { return *entry.second == container; });
    return known == std::end(kContainers) ? ImageFormat::Other : known->first;
}

std::vector<BYTE> EncodeImage(const TBitmap& bitmap, ImageFormat format)
{
    // ImageFormat::Other has no entry in the table and therefore raises here.
    const auto container = std::ranges::find_if(kContainers, [&](const auto& entry) { return entry.first == format; });
    if (container == std::end(kContainers) || bitmap.IsEmpty())
        throw EInvalidGraphic(L"The picture is empty, or cannot be saved in this format");

    const bool keepsAlpha =
        bitmap.GetAlphaFormat() == afPremultiplied && (format == ImageFormat::Png || format == ImageFormat::Tiff);
    // The source below is declared as BGRA with straight alpha, so premultiplied colours have to
    // be divided back first, or half-transparent pixels would come out too dark.
    std::vector<std::uint32_t> pixels = keepsAlpha ? bitmap.GetStraightPixels() : PixelsOnWhite(bitmap);
    const UINT width = bitmap.GetWidth();
    const UINT height = bitmap.GetHeight();

    const Imaging imaging;
    ComPtr<IWICBitmap> source;
    Check(imaging->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppBGRA, width * 4, width * height * 4,
                                          reinterpret_cast<BYTE*>(pixels.data()), source.GetAddressOf()));
    const ComPtr<IStream> stream = MemoryStream({});
    ComPtr<IWICBitmapEncoder> encoder;
    Check(imaging->CreateEncoder(*container->second, nullptr, encoder.GetAddressOf()));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(encoder->CreateNewFrame(frame.GetAddressOf(), nullptr));
    Check(frame->Initialize(nullptr));
    Check(frame->SetSize(width, height));

    // The encoder answers with the nearest pixel format that it has.
    GUID pixelFormat = keepsAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    Check(frame->SetPixelFormat(&pixelFormat));
    ComPtr<IWICPalette> palette;
    // This is the case for GIF: 24-bit colour is asked for and indexed colour is answered. A
    // palette of up to 256 colours is derived from the picture, and the frame and the converter
    // must share it for the indices to mean the same colours.
    if (pixelFormat == GUID_WICPixelFormat8bppIndexed) {
        Check(imaging->CreatePalette(palette.GetAddressOf()));
        Check(palette->InitializeFromBitmap(source.Get(), 256, FALSE));
        Check(frame->SetPalette(palette.Get()));
    }
    Check(frame->WriteSource(imaging.Convert(source.Get(), pixelFormat, palette.Get()).Get(), nullptr));
    // The frame has to be committed before the encoder, and the stream is complete only after
    // both.
    Check(frame->Commit());
    Check(encoder->Commit());
    return ContentsOf(stream.Get());
}

} // namespace System
