#pragma once

#include "platform/forms/controls/control.h"
#include "platform/forms/graphics/image_list.h"

namespace BTL {

/// The largest size of the picture's proportions that fits the control's client area. A picture without width or
/// height gives a hundred times its size.
BTL_API void GetKeepAspectRatioWidthHeight(TPicture* picture, TControl* control, int& width, int& height);
/// Draws in that size, at the top left or in the middle of the client area.
BTL_API void KeepAspectRatioDraw(TPicture* picture, TControl* control, TCanvas* canvas, bool center);

/// Lays the images out row by row in a nearly square grid, on the colour of the bitmap's brush.
BTL_API void BuildStripImage(TBitmap* bitmap, TImageList* images);

} // namespace BTL
