#include "host/add_in.h"

#include "host/attach.h"
#include "host/registration.h"

namespace CVAPP {
namespace {

class CAddIn : public AW::AAddIn {
public:
    UnicodeString GetAddInName() const override { return L"Corvanta::Quillon_App"; }
    UnicodeString GetVersionText() const override { return {}; }
    UnicodeString GetCopyrightText() const override { return {}; }
};

/// What happens while the DLL loads.
struct Module {
    Module()
    {
        AW::RegisterObjectClass("CVAPP::CAddIn", [](AW::HostHandle) -> void* { return new CAddIn; });
        AW::RegisterHostInterface();
    }

    CAddIn AddIn;
} gModule;

} // namespace
} // namespace CVAPP
