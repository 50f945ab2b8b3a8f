#pragma once

#include "platform/forms/styles/skins.h"
#include "platform/rtl/string_list.h"

// An index is that of the manager's present skin in the list, or -1.

namespace VclStyles {

/// The skin of all controls that have none of their own.
class BTL_API CSkinManager {
public:
    CSkinManager() = delete;

    /// Made on first use; the application owns it.
    static TdxSkinController* GetSkinController();
    /// From now on skinned controls follow the framework's style.
    static void InitVclStyleAdapter();

    /// The skins, and the name that stands for the framework's style.
    static int GetSkinNames(TStrings* list);
    static int GetSkinIndex(TStrings* list);
    static bool Exists(const UnicodeString& name);
    static UnicodeString GetSkinName();
    /// The empty name is the native look.
    static void SetSkin(const UnicodeString& name);
    /// Leaves one control without any skin.
    static void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel);

private:
    static TdxSkinController* SkinController;
};

/// A second skin, for the controls that subscribe to it.
class BTL_API CPrimarySkinManager {
public:
    using CLookAndFeelSet = std::set<TcxLookAndFeel*>;

    /// Ends the subscription of an object that is destroyed.
    class BTL_API TLookAndFeelListener : public IcxLookAndFeelNotificationListener {
    public:
        ~TLookAndFeelListener() override;
        void LookAndFeelDestroying(TcxLookAndFeel* sender) override;
    };

    CPrimarySkinManager() = delete;

    static int GetSkinNames(TStrings* list);
    static int GetSkinIndex(TStrings* list);
    static UnicodeString GetSkinName();
    static void SetSkin(const UnicodeString& name);
    /// Ignores null, and an object without an owner or with one that is being designed.
    static void SubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel);
    static void UnsubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel);

    /// Exists while there is a subscriber.
    static std::unique_ptr<TLookAndFeelListener> LookAndFeelListener;

private:
    static UnicodeString SkinName;
    static CLookAndFeelSet ChangeListener;
};

} // namespace VclStyles
