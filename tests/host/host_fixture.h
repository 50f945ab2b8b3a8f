#pragma once

#include "devhost/host.h"
#include "host/add_in.h"
#include "host/attach.h"
#include "host/registration.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/rows.h"

#include <gmock/gmock.h>

class TestAddIn : public AW::AAddIn {
public:
    UnicodeString GetAddInName() const override { return L"Test::AddIn"; }
    UnicodeString GetVersionText() const override { return L"Version 1"; }
    UnicodeString GetCopyrightText() const override { return L"Copyright"; }
};

/// A development host with a new database. The add-in's side keeps what it has learnt of its host for the life of the
/// process, so these tests rely on CTest giving each a process of its own.
class UnattachedHostTest : public testing::Test {
protected:
    void Attach()
    {
        AW::RegisterHostInterface();
        host.AttachAddIn(LUMID, LUMID_RO);
    }

    template <typename Signature>
    Signature* Export(const char* className, const char* methodName)
    {
        return host.GetAddIn().GetExport<Signature>(className, methodName);
    }

    std::vector<std::string> CallsOf(const std::function<void()>& action) { return functions.Record(action); }

    std::string Select(const std::string& sql) { return RowsOf(host.GetDatabase(), sql); }

    void Execute(const std::string& script) { host.GetDatabase().ExecuteScript(script); }

    TempFolder folder;
    DevHost::Host host{{.DataFolder = folder.Path()}};
    DevHost::FunctionTable& functions = host.GetFunctions();
};

/// The same with an add-in attached. It fails when the test leaves a peer or a transaction behind.
class HostTest : public UnattachedHostTest {
protected:
    HostTest() { Attach(); }

    ~HostTest() override
    {
        EXPECT_EQ(host.GetPeers().CountLive(), 0);
        EXPECT_FALSE(host.GetDatabase().InTransaction());
    }

    TestAddIn addIn;
};

template <typename Error>
auto RaisesWith(const char* part)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}
