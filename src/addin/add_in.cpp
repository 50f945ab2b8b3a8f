#include "addin/command_receiver.h"
#include "addin/dialogs/database_path_dialog.h"
#include "addin/dialogs/options_dialog.h"
#include "addin/dialogs/progress_dialog.h"
#include "addin/dialogs/task_kind_dialog.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "host/attach.h"
#include "host/form_creator.h"
#include "host/registration.h"

namespace CVAPP {

/// The object that the host attaches.
class CAddIn final : public AWU::AAddIn, public CCmdReceiver {
public:
    UnicodeString GetAddInName() const override { return L"Corvanta::Quillon_App"; }
    bool HasOptionsDialog() const override { return true; }
    void ExecuteOptionsDialog() override { ExecuteCommand(kCmd_Options); }
    bool HasTesterDetection() const override { return false; }

    void OnInitAddIn() override
    {
        OpenTexts();
        BuildMenus();
    }

private:
    /// Both text files or neither.
    static void OpenTexts()
    {
        if (CIDS texts; OpenIdsFiles(texts))
            UseTexts(std::move(texts));
    }
};

namespace {

struct Registration {
    Registration()
    {
        AW::RegisterObjectClass("CVAPP::CAddIn", [](AW::HostHandle) -> void* { return new CAddIn; });
        AW::RegisterHostInterface();
    }
};

/// A form variable with its creator, whose construction makes the form's class known.
template <template <typename> typename Creator, typename Form>
struct KnownForm {
    Form* form = nullptr;
    Creator<Form> creator{form, false, false};
};

// What happens while the DLL loads, in this order. None of it makes a window or calls the host.
const Registration gRegistration;
CAddIn gAddIn;
KnownForm<AWE::GAuto_FormCreator, TDLG_PREFS> gOptionsDialog;
KnownForm<AWE::GAuto_FormCreator, TDLG_PROGBAR> gProgressDialog;
KnownForm<AWE::GAuto_FormCreator, TDLG_ReadDBPath> gDatabasePathDialog;
KnownForm<BTL::GAuto_FormCreator, TDLG_TaskKind> gTaskKindDialog;

} // namespace

} // namespace CVAPP
