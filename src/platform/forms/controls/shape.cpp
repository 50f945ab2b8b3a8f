#include "platform/forms/controls/shape.h"

#include "platform/forms/graphics/device_context.h"

namespace System {

DEFINE_CLASS(TPen)
{
    PUBLISH_PROPERTY(Color);
    PUBLISH_PROPERTY(Mode);
    PUBLISH_LENGTH(Width);
}

DEFINE_CLASS(TShape)
{
    PUBLISH_PART(Brush);
    PUBLISH_PART(Pen);
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner)
{
    InitSize(65, 65);
}

void TShape::Paint()
{
    const HDC target = GetCanvas()->GetHandle();
    const UniqueGdiObject<HPEN> pen(CreatePen(PS_INSIDEFRAME, fPen.GetWidth(), ColorToRGB(fPen.GetColor())));
    const SavedContext saved(target);
    SelectObject(target, pen.get());
    SelectObject(target, fFill.GetStyle() == bsSolid ? fFill.GetHandle() : GetStockObject(NULL_BRUSH));
    SetROP2(target, fPen.GetMode() == pmNotXor ? R2_NOTXORPEN : R2_COPYPEN);
    Rectangle(target, 0, 0, GetWidth(), GetHeight());
}

} // namespace System
