/*
 * Exercises the add-in's proxy objects against the development host. Each proxy stands for a peer
 * on the host's side, so many tests record the host calls that an action causes and compare the
 * list exactly. Others run a menu, a pick list, a transaction or a stream and look at what the
 * host, the database or the receiver ends up with. Several replace or fail host functions to see
 * what a proxy does with a bad answer.
 */
#include "devhost/services/transfers.h"
#include "devhost/window/pick_dialog.h"
#include "host/proxies/database.h"
#include "host/proxies/lists.h"
#include "host/proxies/menu_item.h"
#include "host/proxies/transfers.h"
#include "host/proxies/user_rights.h"
#include "host/records/copier.h"
#include "host/records/object_def.h"
#include "host_fixture.h"
#include "platform/data/data_set.h"
#include "support/dialogs.h"

using namespace AW;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Proxies = HostTest;

// Handle 0 with true asks the host for a new peer, and leaving the function releases it. Being a
// plain function, each instance fits into the table of cases below.
template <typename Proxy>
void MakeAndDestroy()
{
    const Proxy proxy(0, true);
}

TEST_F(Proxies, EachMakesOnePeerAndReleasesItThroughItsHostClass)
{
    // The two names differ where a base class does the releasing: a CLST_Inventory is made as
    // itself but released through CLST.
    const struct {
        void (*live)();
        std::string made, released;
    } cases[] = {
        {MakeAndDestroy<CScript>, "CScript", "CScript"},
        {MakeAndDestroy<CDatabase>, "CDatabase", "ADatabase"},
        {MakeAndDestroy<CLST>, "CLST", "CLST"},
        {MakeAndDestroy<CLST_Inventory>, "CLST_Inventory", "CLST"},
        {MakeAndDestroy<CLST_Customer>, "CLST_Customer", "CLST_Customer"},
        {[] { const ALST_Base list(0, true, 3); }, "ALST_Base", "CLST"},
        {MakeAndDestroy<CEvalItems>, "CEvalItems", "CEvalItems"},
        {MakeAndDestroy<CMenuItem>, "CMenuItem", "CMenuItem"},
        {MakeAndDestroy<CResults>, "CResults", "CResults"},
        {MakeAndDestroy<CTransfers>, "CTransfers", "CTransfers"},
        {MakeAndDestroy<CUserRights>, "CUserRights", "CUserRights"},
        {MakeAndDestroy<CValues>, "CValues", "CValues"},
        {MakeAndDestroy<CRoRecord>, "_CRoRecord", "_ARoObject"},
        {MakeAndDestroy<CRoContainer>, "_CRoContainer", "_ARoObject"},
        {MakeAndDestroy<CRoCursor>, "_CRoCursor", "_CRoCursor"},
        {MakeAndDestroy<CRoDatabase>, "_CRoDatabase", "_CRoDatabase"},
        {MakeAndDestroy<CRoDbToDbDataCopier>, "_CRoDbToDbDataCopier", "_CRoDbToDbDataCopier"},
    };
    // The match covers the whole list, so an extra host call during construction or destruction
    // fails too.
    for (const auto& [live, made, released] : cases)
        EXPECT_THAT(CallsOf(live), ElementsAre(made + ".NewLink", released + ".DelLink"));

    // The base class makes no peer, and the stream makes one without releasing it through a
    // DelLink.
    EXPECT_THAT(CallsOf(MakeAndDestroy<ADatabase>), IsEmpty());
    EXPECT_THAT(CallsOf(MakeAndDestroy<CStdTransferInStream>), ElementsAre("CStdTransferInStream.NewLink"));
    // A refused NewLink leaves no handle, so there is nothing to release and no second call may
    // follow.
    functions.FailCall(1, DevHost::Failure::Refusal);
    EXPECT_THAT(CallsOf(MakeAndDestroy<CScript>), ElementsAre("CScript.NewLink"));
}

TEST_F(Proxies, ThoseThatTheHostMakesAndDestroysNeverCallBack)
{
    for (const char* name : {"CScript", "CDatabase", "CLST", "CLST_Customer", "CLST_Inventory", "CEvalItems",
                             "CMenuItem", "CResults", "CStdTransferInStream", "CTransfers", "CUserRights", "CValues",
                             "CRoCursor", "CRoDatabase", "CRoDbToDbDataCopier"}) {
        // A proxy made by the host wraps a handle given to it, 0 or 77, and does not own it;
        // destroying it must not release the peer. Deleting a null pointer is accepted as well.
        const auto makeAndDestroy = [&] {
            for (const HostHandle handle : {0, 77})
                Export<void(void*)>(name, "DelObject")(Export<void*(HostHandle)>(name, "NewObject")(handle));
            Export<void(void*)>(name, "DelObject")(nullptr);
        };
        EXPECT_THAT(CallsOf(makeAndDestroy), IsEmpty()) << name;
    }
}

TEST_F(Proxies, AFailingReleaseDoesNotEndTheProcess)
{
    // The release now fails inside a destructor, where an escaping exception would end the
    // process.
    functions.Omit("CScript.DelLink");
    MakeAndDestroy<CScript>();
    EXPECT_EQ(host.GetPeers().CountLive(), 1);
    // The peer that could not be released is removed by hand, or the fixture's check for live
    // peers would fail.
    host.GetPeers().Clear();
}

TEST_F(Proxies, AMenuEntryBringsItsCurrentCommandToItsReceiver)
{
    struct : ACommandReceiver {
        void ExecuteCommand(int command) override { commands.push_back(command); }
        std::vector<int> commands;
    } receiver;
    const TMenuItem& place = host.GetMenuBar().GetPlace(5, 7);

    auto parent = CMenuItem::Create(&receiver, 200, L"Parent", 5, 7);
    const auto child = parent->AddNew(&receiver, 201, L"Child…");
    // Nothing can be placed at 5, 0, so this entry gets no parent; without a receiver its command
    // goes nowhere.
    const auto nowhere = CMenuItem::Create(nullptr, 202, L"", 5, 0);
    ASSERT_EQ(place.GetCount(), 1);
    EXPECT_THAT(place.GetItem(0)->GetItems(), ElementsAre(child->GetMenuItem()));
    EXPECT_EQ(child->GetMenuItem()->GetCaption(), L"Child…");
    EXPECT_EQ(nowhere->GetMenuItem()->GetParent(), nullptr);
    EXPECT_THAT(CallsOf([&] { host.RunCommand(202); }), IsEmpty());

    host.RunCommand(201);
    // Destroying the parent takes it out of the menu, but the child's proxy lives on and still
    // passes commands.
    parent.reset();
    EXPECT_EQ(place.GetCount(), 0);
    // The new number must reach the receiver: 203 arrives where 201 did before.
    child->SetCommand(203);
    host.RunCommand(203);
    EXPECT_THAT(receiver.commands, ElementsAre(201, 203));

    child->SetEnabled(false);
    child->SetVisible(false);
    EXPECT_FALSE(child->GetMenuItem()->GetEnabled() || child->GetMenuItem()->GetVisible());
}

TEST_F(Proxies, RightsAreThoseOfTheHostsUser)
{
    host.GetSettings().Rights = {6};
    const CUserRights rights(0, true);
    // The right counts only with this number and with the two names in this order.
    EXPECT_TRUE(rights.HasPrivilege(L"GLOBAL", L"TESTING", 6, -1));
    EXPECT_FALSE(rights.HasPrivilege(L"GLOBAL", L"TESTING", 5, -1));
    EXPECT_FALSE(rights.HasPrivilege(L"TESTING", L"GLOBAL", 6, -1));
}

TEST_F(Proxies, APickListGivesThePickedIdOrZero)
{
    Execute("INSERT INTO Customer (CUST_ID) VALUES (1), (5000000000); INSERT INTO DevType (TYPE_ID) VALUES (1), (4)");
    // The dialog's handling is set up beforehand, because the call that opens it returns only once
    // it is closed.
    const auto willPick = [](std::int64_t id) {
        ExpectForm<DevHost::PickDialog>([id](DevHost::PickDialog& dialog) { dialog.Pick(id); });
    };

    ExpectForm<TForm>([](TForm& dialog) { dialog.Close(); });
    EXPECT_EQ(CLST(CLST::kTestingPersons).ExecuteSelectLST(), 0);
    // Only device types were inserted above; the other two lists draw on what a new database
    // holds.
    for (const auto& [list, id] :
         {std::pair{CLST::kDeviceTypes, 4}, {CLST::kTestingPersons, 3}, {CLST::kTestDevices, 2}}) {
        willPick(id);
        EXPECT_EQ(CLST(list).ExecuteSelectLST(), id);
    }
    // This id needs more than 32 bits and must come back whole.
    willPick(5'000'000'000);
    EXPECT_EQ(CLST_Customer(0, true).ExecuteSelectLST(), 5'000'000'000);
}

TEST_F(Proxies, TheInventoryHandsOverTheCurrentDeviceList)
{
    Execute("INSERT INTO Device (DEV_ID, DEV_NO) VALUES (7, 'B'), (5000000000, 'A')");
    const CLST_Inventory list(0, true);
    EXPECT_EQ(list.RecordCount(), 2);

    std::vector<std::int64_t> ids;
    TDataSet& rows = *list.GetDataSet();
    for (rows.First(); !rows.GetEof(); rows.Next())
        ids.push_back(rows.FieldByName(L"DEV_ID")->GetAsLargeInt());
    // The rows come by device number, A before B, not by id.
    EXPECT_THAT(ids, ElementsAre(5'000'000'000, 7));
}

TEST_F(Proxies, TheDatabaseLanguageFollowsTheCountry)
{
    // The codes 0 and 40 lead to German just as 276 does, while the code itself is still reported
    // unchanged. Each round changes the setting, so neither answer may be kept from the round
    // before.
    for (const auto& [country, language] : {std::pair{276, L"de"}, {826, L"en_GB"}, {0, L"de"}, {40, L"de"}}) {
        host.GetSettings().Country = country;
        EXPECT_EQ(ReadCountryCode(), country);
        EXPECT_EQ(GetDatabaseLanguage(), language);
    }
}

TEST_F(Proxies, AnOddCountryQueryGivesGermanyOrRaises)
{
    const auto answerWith = [this](const wchar_t* field, Variant value) {
        // The host calls this after answerWith has returned, so field and value are captured by
        // copy.
        functions.Serve<Host::DatabaseBase::CreateQuery>([=](HostHandle, const UnicodeString&, bool) {
            auto* query = new TDataSet;
            query->AddField(field);
            query->AppendRecord({&value, 1});
            return query;
        });
    };
    // The answer has no CODE column, so its 826 is ignored and 276 stands in.
    answerWith(L"OTHER", 826);
    EXPECT_EQ(ReadCountryCode(), 276);
    answerWith(L"CODE", L"none");
    // A text that is no number raises, and the read transaction still has to be rolled back on the
    // way out.
    EXPECT_THAT(CallsOf([] { EXPECT_THROW(ReadCountryCode(), Exception); }), testing::Contains("ADatabase.Rollback"));
}

TEST_F(Proxies, AReadTransactionRollsBackOnlyWhatItStarted)
{
    CDatabase database(0, true);
    {
        const CTransaction outer(&database);
        Execute("DELETE FROM Employee");
        // Inside the outer transaction the inner one asks whether one is running and then does
        // nothing, not even at its end. The one without a database makes no call at all.
        EXPECT_THAT(CallsOf([&] { const CTransaction inner(&database), none(nullptr); }),
                    ElementsAre("ADatabase.GetInTransaction"));
    }
    // Leaving the outer scope rolled the deletion back, so the three employees are there again.
    EXPECT_EQ(Select("SELECT count(*) FROM Employee"), "3");

    // The rollback now fails while the first exception is already unwinding the stack. A second
    // exception leaving the destructor would end the process, so it is held back and the first
    // arrives.
    functions.FailFunction("ADatabase.Rollback", DevHost::Failure::Exception);
    const auto failTwice = [&] {
        const CTransaction transaction(&database);
        throw Exception(L"first");
    };
    EXPECT_THAT(failTwice, RaisesWith<Exception>("first"));
}

TEST_F(Proxies, ATransferStreamReadsAndSeeksInTheHostsBuffer)
{
    CStdTransferInStream stream(0, true);
    // Without a buffer the first read fails and sets the stream's error bits, which must be
    // cleared before it can read again.
    EXPECT_EQ(stream.get(), EOF);
    stream.clear();
    const HostHandle link = host.GetPeers().Add<DevHost::TransferBuffer>("\xFFghijklm").Handle;
    EXPECT_EQ(Export<HostHandle(void*, HostHandle)>("CStdTransferInStream", "SetStreambufLink")(&stream, link), link);

    // The byte 0xFF has to come out as 255; as a signed char it would be -1 and look like the end
    // of the stream.
    EXPECT_EQ(stream.peek(), 255);
    std::string bytes(5, '\0');
    stream.read(bytes.data(), 5);
    EXPECT_EQ(bytes, "\xFFghij");

    // A byte that was only peeked at neither moves the position nor survives a seek.
    EXPECT_EQ(stream.peek(), 'k');
    EXPECT_EQ(stream.tellg(), 5);
    EXPECT_EQ(stream.peek(), 'k');
    // Counted from 0, position 1 holds the g, and one before the end is the m; 99 lies past the
    // eight bytes and fails.
    EXPECT_EQ(stream.seekg(1).get(), 'g');
    EXPECT_EQ(stream.seekg(-1, std::ios::end).get(), 'm');
    EXPECT_TRUE(stream.seekg(99).fail());
}

TEST_F(Proxies, ReportTheirVersionsAndBuffers)
{
    EXPECT_EQ(Export<int(void*)>("CEvalItems", "GetVersion")(nullptr), 0);
    EXPECT_EQ(Export<int(void*)>("CResults", "GetVersion")(nullptr), 1);
    EXPECT_EQ(Export<int(void*)>("CRoDatabase", "GetVersion")(nullptr), 110);
    EXPECT_EQ(Export<int(void*)>("CRoDatabase", "GetAddInDBDefNo")(nullptr), 11904);

    CResults results(0, true);
    const auto getBuffer = Export<HostHandle(void*, void*)>("CResults", "GetTransferBuffer");
    // The object is taken from the second argument, and a null there gives handle 0.
    EXPECT_EQ(getBuffer(nullptr, &results), results.GetHandle());
    EXPECT_EQ(getBuffer(nullptr, nullptr), 0u);
}

} // namespace
