/*
 * Keeps a skin name and a native-style flag at two levels: one record for the whole program, which
 * every controller reads and writes, and one look per control, which falls back on that record for
 * a value not marked as assigned. Changes to a look run through SetAssignedValues, which tells the
 * listeners when no outer update is open. Changing the program's record notifies no listener.
 */
#include "platform/forms/styles/skins.h"

#include "platform/rtl/text_utils.h"

namespace System {

namespace {

// clang-format off
constexpr const wchar_t* kSkinNames[] = {
    L"Black", L"Blueprint", L"Caramel", L"Darkroom", L"Foggy", L"HighContrast", L"Lilian", L"MetropolisDark",
    L"Office2013DarkGray", L"Office2013LightGray", L"Office2016Colorful", L"Seven", L"Sharp", L"Silver", L"Springtime",
    L"TheBezier", L"VisualStudio2013Blue", L"VisualStudio2013Dark", L"VisualStudio2013Light",
};
// clang-format on

struct {
    UnicodeString skinName;
    bool nativeStyle = true;
} programLook;

} // namespace

std::span<const wchar_t* const> GetSkinPainterNames()
{
    return kSkinNames;
}

bool HasPainter(const UnicodeString& name)
{
    return SameText(name, kStylePainterName) ||
           std::ranges::any_of(kSkinNames, [&](const wchar_t* skin) { return SameText(name, skin); });
}

TcxLookAndFeel::~TcxLookAndFeel()
{
    Tell(&IcxLookAndFeelNotificationListener::LookAndFeelDestroying);
}

UnicodeString TcxLookAndFeel::GetSkinName() const
{
    return fAssigned.Contains(lfvSkinName) ? fSkinName : programLook.skinName;
}

void TcxLookAndFeel::SetSkinName(const UnicodeString& name)
{
    fSkinName = name;
    SetAssignedValues(fAssigned << lfvSkinName);
}

bool TcxLookAndFeel::GetNativeStyle() const
{
    return fAssigned.Contains(lfvNativeStyle) ? fNativeStyle : programLook.nativeStyle;
}

void TcxLookAndFeel::SetNativeStyle(bool native)
{
    fNativeStyle = native;
    SetAssignedValues(fAssigned << lfvNativeStyle);
}

void TcxLookAndFeel::SetAssignedValues(TcxLookAndFeelValues values)
{
    // On its own this takes the count from 0 to 1 and back, which notifies; within a caller's
    // update it goes from 1 to 2 and back to 1, and the caller's EndUpdate notifies instead.
    BeginUpdate();
    fAssigned = values;
    EndUpdate();
}

void TcxLookAndFeel::EndUpdate()
{
    if (--fUpdateCount == 0)
        Tell(&IcxLookAndFeelNotificationListener::LookAndFeelChanged);
}

void TcxLookAndFeel::Tell(void (IcxLookAndFeelNotificationListener::*notification)(TcxLookAndFeel*))
{
    // The loop runs over a copy because a listener may change the set while it is called. The
    // lookup in the real set skips one that an earlier listener has removed, which may no longer
    // exist.
    for (IcxLookAndFeelNotificationListener* listener : std::set(fListeners)) {
        if (fListeners.contains(listener))
            (listener->*notification)(this);
    }
}

DEFINE_CLASS(TdxSkinController)
{
    PUBLISH_PROPERTY(SkinName);
    PUBLISH_PROPERTY(NativeStyle);
}

UnicodeString TdxSkinController::GetSkinName() const
{
    return programLook.skinName;
}

void TdxSkinController::SetSkinName(const UnicodeString& name)
{
    programLook.skinName = name;
}

bool TdxSkinController::GetNativeStyle() const
{
    return programLook.nativeStyle;
}

void TdxSkinController::SetNativeStyle(bool native)
{
    programLook.nativeStyle = native;
}

} // namespace System
