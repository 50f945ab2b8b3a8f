#pragma once

#include "platform/forms/components/component.h"

#include <set>

// Which skin controls are asked to wear. This is state only: every skin is drawn in the active style's palette.

namespace System {

/// The painter that follows the active style. It is no skin.
inline constexpr wchar_t kStylePainterName[] = L"VCLStyle";

FRAMEWORK_API std::span<const wchar_t* const> GetSkinPainterNames();
/// Whether the name, in any letter case, is that of a skin or of the style painter.
FRAMEWORK_API bool HasPainter(const UnicodeString& name);

class TcxLookAndFeel;

/// A listener may remove itself, or be destroyed, while it is called.
class IcxLookAndFeelNotificationListener {
public:
    virtual ~IcxLookAndFeelNotificationListener() = default;
    virtual void LookAndFeelChanged(TcxLookAndFeel* /*sender*/) {}
    virtual void LookAndFeelDestroying(TcxLookAndFeel* /*sender*/) {}
};

enum TcxLookAndFeelValue : unsigned char { lfvNativeStyle, lfvSkinName };
using TcxLookAndFeelValues = Set<TcxLookAndFeelValue>;

/// One control's look. A value that has not been assigned is the skin controller's.
class FRAMEWORK_API TcxLookAndFeel : public TPersistent {
public:
    explicit TcxLookAndFeel(TComponent* owner) : fOwner(owner) {}
    ~TcxLookAndFeel() override;

    TComponent* GetOwner() const { return fOwner; }
    UnicodeString GetSkinName() const;
    void SetSkinName(const UnicodeString& name);
    bool GetNativeStyle() const;
    void SetNativeStyle(bool native);
    /// The two setters add their value here.
    TcxLookAndFeelValues GetAssignedValues() const { return fAssigned; }
    void SetAssignedValues(TcxLookAndFeelValues values);

    /// Between these, which nest, the listeners hear nothing; they are told once at the end.
    void BeginUpdate() { ++fUpdateCount; }
    void EndUpdate();
    void AddChangeListener(IcxLookAndFeelNotificationListener* listener) { fListeners.insert(listener); }
    void RemoveChangeListener(IcxLookAndFeelNotificationListener* listener) { fListeners.erase(listener); }

private:
    void Tell(void (IcxLookAndFeelNotificationListener::*notification)(TcxLookAndFeel*));

    TComponent* fOwner;
    std::set<IcxLookAndFeelNotificationListener*> fListeners;
    UnicodeString fSkinName;
    TcxLookAndFeelValues fAssigned;
    int fUpdateCount = 0;
    bool fNativeStyle = true;
};

/// Sets the look of the whole program, which all controllers share. At first it is native, without a skin.
class FRAMEWORK_API TdxSkinController : public TComponent {
    DECLARE_CLASS(TdxSkinController, TComponent)

    explicit TdxSkinController(TComponent* owner) : TComponent(owner) {}
    UnicodeString GetSkinName() const;
    void SetSkinName(const UnicodeString& name);
    bool GetNativeStyle() const;
    void SetNativeStyle(bool native);
};

} // namespace System
