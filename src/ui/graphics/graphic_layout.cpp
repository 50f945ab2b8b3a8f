/*
 * Fits a picture into a control's client area, measuring first and then placing and stretching it,
 * and separately paints an image list into one bitmap as a grid.
 */
#include "ui/graphics/graphic_layout.h"

#include <cmath>

namespace BTL {

void GetKeepAspectRatioWidthHeight(TPicture* picture, TControl* control, int& width, int& height)
{
    // 64-bit operands keep the products below from overflowing an int.
    const std::int64_t pictureWidth = picture->GetWidth();
    const std::int64_t pictureHeight = picture->GetHeight();
    // The factor stays a fraction, so that rounding cannot take a pixel from the side that fits exactly.
    const auto scale = [&](std::int64_t numerator, std::int64_t denominator) {
        width = static_cast<int>(pictureWidth * numerator / denominator);
        height = static_cast<int>(pictureHeight * numerator / denominator);
    };
    // A zero side has to be caught first, as it could become the divisor. The cross products then
    // compare the proportions without dividing: for a 200 x 100 picture in a 100 x 100 client
    // area, 10000 < 20000, so the width decides and the result is 100 x 50.
    if (pictureWidth == 0 || pictureHeight == 0)
        scale(100, 1);
    else if (control->GetClientWidth() * pictureHeight < control->GetClientHeight() * pictureWidth)
        scale(control->GetClientWidth(), pictureWidth);
    else
        scale(control->GetClientHeight(), pictureHeight);
}

void KeepAspectRatioDraw(TPicture* picture, TControl* control, TCanvas* canvas, bool center)
{
    int width = 0;
    int height = 0;
    GetKeepAspectRatioWidthHeight(picture, control, width, height);
    TRect rect = Bounds(0, 0, width, height);
    if (center)
        rect = rect.Moved((control->GetClientWidth() - width) / 2, (control->GetClientHeight() - height) / 2);
    canvas->StretchDraw(rect, picture->GetGraphic());
}

void BuildStripImage(TBitmap* bitmap, TImageList* images)
{
    const int count = images->GetCount();
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // Five images give 3 columns and (5 + 2) / 3 = 2 rows. Without images there are 0 columns,
    // which cannot divide.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    bitmap->SetSize(columns * images->GetWidth(), rows * images->GetHeight());
    bitmap->SetAlphaFormat(afIgnored); // A brush paints no alpha.

    TCanvas* canvas = bitmap->GetCanvas();
    canvas->FillRect(Bounds(0, 0, bitmap->GetWidth(), bitmap->GetHeight()));
    for (int index = 0; index < count; ++index)
        images->Draw(canvas, index % columns * images->GetWidth(), index / columns * images->GetHeight(), index);
}

} // namespace BTL
