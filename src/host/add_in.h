#pragma once

#include "foundation/containers/simple_vector.h"
#include "host/protocol/host_functions.h"

namespace AW {

/// The base of the one object that the host talks to. The virtual operations are the host's "AAddIn.*" calls, and
/// their order is part of the interface.
class AAddIn {
public:
    /// Becomes the module's add-in object. It starts unattached, whatever the arguments say.
    explicit AAddIn(HostHandle handle = 0, bool create = false);
    AAddIn(const AAddIn&) = delete;
    AAddIn& operator=(const AAddIn&) = delete;
    virtual ~AAddIn();

    virtual void Init() {}
    virtual void AfterInit() {}
    virtual void BeforeDelete() {}
    virtual UnicodeString GetAddInName() const = 0;
    virtual UnicodeString GetGroupName() const { return {}; }
    /// The application's title, unless overridden.
    virtual UnicodeString GetCaption() const;
    virtual std::int64_t GetVersionNo() const { return 0; }
    virtual UnicodeString GetVersionText() const = 0;
    virtual UnicodeString GetCopyrightText() const = 0;
    virtual int DoCommandLine(HostValue) { return 0; }
    /// Runs DoCommandLine, and gives its result in both widths.
    virtual int DoCommandLine64(HostValue value, std::int64_t* result);
    virtual int DoCommandLineEx(HostValue, HostValue) { return 0; }
    virtual int DoXMLCommand(HostValue, HostValue) { return 0; }
    virtual bool HasHelp() const { return false; }
    virtual void ExecuteHelp(HostValue) {}
    virtual bool HasOptionsDialog() const { return false; }
    virtual void ExecuteOptionsDialog() {}
    virtual bool HasTesterDetection() const { return true; }
    virtual int ExecuteTableAddInDialog(HostValue, HostValue, HostValue, HostValue) { return 0; }
    virtual int ExecuteRecordAddInDialog(HostValue, HostValue, HostValue, HostValue) { return 0; }
    virtual void OnOpenDB() {}
    virtual void OnCloseDB() {}
    virtual void OnShowStartDialog(bool) {}
    virtual void OnOpenDialog(HostValue) {}
    virtual void OnCloseDialog(HostValue) {}
    virtual void OnDialogEvent(HostValue, HostValue, HostValue, HostValue) {}
    /// In the host's log folder. Built once per process.
    virtual UnicodeString GetLogFileName() const;
    virtual UnicodeString GetLogFileSuffix() const { return {}; }
    virtual int OnReceiveFrom(HostValue, HostValue, HostValue) { return 0; }
    virtual int OnReceiveFromModule(HostValue, HostValue, HostValue, HostValue) { return 0; }
    virtual int OnReceiveFromPrintModule(HostValue, HostValue, HostValue) { return 0; }

    /// The add-in object that was constructed last; null when there is none.
    static AAddIn* GetModuleAddIn();

    /// Enters this object and the export lookup into the block, and introduces the object to the host.
    void Attach(CHostBlock& block);
    /// 0 while the add-in is not attached.
    HostHandle GetHandle() const { return fHandle; }

    /// The host's "AAddIn.Init": runs the late registrars and Init, then hands over the collected form classes.
    void HostInit();

    /// Keeps a text for the host. The result is never null, and valid until the next call.
    const wchar_t* Reply(const UnicodeString& text);

    // Questions to the host. Folders end with a backslash.

    void GetAppVersionInfo(CAppVersionInfo& info) const;
    UnicodeString GetAppVersionNo() const;
    /// Empty when the host does not tell.
    UnicodeString GetAddInFileName() const;
    /// Empty when the host does not tell.
    UnicodeString GetAddInFileNameWithoutExt() const;
    /// The folder of our own module while the add-in is not attached.
    UnicodeString GetAddInPath() const;
    UnicodeString GetAddInDataPath() const;
    UnicodeString GetLogPath() const;
    /// Why the host refused the last call. The text belongs to the host, and may be null.
    const wchar_t* GetLastErrorMessage() const;

private:
    HostHandle fHandle = 0;
    UnicodeString fReplyText;
};

/// A module's chance to register its exports when the host initialises the add-in. Listed for as long as it lives.
class ALateRegistrar {
public:
    ALateRegistrar();
    ALateRegistrar(const ALateRegistrar&) = delete;
    ALateRegistrar& operator=(const ALateRegistrar&) = delete;

    virtual void Register() = 0;

protected:
    ~ALateRegistrar();
};

using CClassVector = UTL::GSimpleVector<const TMetaClass*>;

/// Tells the host of a form class. Without an add-in object or a host, the class waits for AAddIn::HostInit.
void RegisterFormClass(const AAddIn* addIn, const TMetaClass* formClass);

} // namespace AW
