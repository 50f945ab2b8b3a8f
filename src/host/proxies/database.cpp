/*
 * Wraps the host's database connection and reads the database's language through it. CTransaction
 * spans a block and ends in a rollback, so it suits reading: changes made under it are not kept.
 */
#include "host/proxies/database.h"

#include "platform/data/data_set.h"

#include <exception>

namespace AW {
namespace {

constexpr int kGermany = 276;
constexpr int kUnitedKingdom = 826;

} // namespace

ADatabase::ADatabase(HostHandle handle, bool)
{
    LinkToHost<Host::DatabaseBase>(false, handle, this);
}

std::unique_ptr<TDataSet> ADatabase::CreateQuery(const UnicodeString& sql, bool flag)
{
    std::unique_ptr<TDataSet> query(Call<Host::DatabaseBase::CreateQuery>(sql, flag));
    if (!query)
        throw EHostError(L"The host made no query for: " + sql);
    return query;
}

CDatabase::CDatabase(HostHandle handle, bool create) : ADatabase(handle, false)
{
    // The base constructor passes false for creation, so a new peer can come only from this call.
    LinkToHost<Host::Database>(create, handle, this);
}

CTransaction::CTransaction(ADatabase* database) : fExceptionsAtStart(std::uncaught_exceptions())
{
    // Inside a running transaction nothing is started, and the outer one is left alone.
    if (database && !database->GetInTransaction()) {
        database->StartTransaction();
        fDatabase = database;
    }
}

CTransaction::~CTransaction() noexcept(false)
{
    // Compares counts, since the object may itself be made during unwinding. An exception that
    // left the destructor while another unwinds would end the program.
    const bool unwinding = std::uncaught_exceptions() > fExceptionsAtStart;
    try {
        if (fDatabase)
            fDatabase->Rollback();
    } catch (...) {
        if (!unwinding)
            throw;
    }
}

int ReadCountryCode()
{
    // Declared first and so destroyed last: the query goes before the rollback, and the rollback
    // before the connection.
    CDatabase database(0, true);
    const CTransaction transaction(&database);

    const auto query = database.CreateQuery(L"select CODE from SP_GET_COUNTRY", false);
    query->EnableControls();
    query->Open();
    const TField* field = query->FindField(L"CODE");
    const int code = field ? static_cast<int>(field->GetValue()) : kGermany;
    query->DisableControls();
    query->Close();
    return code;
}

UnicodeString CountryCodeToLanguage(int code)
{
    return code == kUnitedKingdom ? UnicodeString(L"en_GB") : UnicodeString(L"de");
}

UnicodeString GetDatabaseLanguage()
{
    return CountryCodeToLanguage(ReadCountryCode());
}

} // namespace AW
