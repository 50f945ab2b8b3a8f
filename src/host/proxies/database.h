#pragma once

#include "host/proxy.h"

#include <memory>

namespace AW {

/// The host's database as a connection. Records are reached through CRoDatabase instead.
class ADatabase : public GProxy<Host::DatabaseBase> {
public:
    /// Never makes a peer.
    ADatabase(HostHandle handle, bool create);

    void StartTransaction() { Call<Host::DatabaseBase::StartTransaction>(); }
    bool GetInTransaction() const { return Call<Host::DatabaseBase::GetInTransaction>(); }
    void Rollback() { Call<Host::DatabaseBase::Rollback>(); }

    /// The query is not open yet. Never null.
    std::unique_ptr<TDataSet> CreateQuery(const UnicodeString& sql, bool flag);
};

class CDatabase : public ADatabase {
public:
    CDatabase(HostHandle handle, bool create);
};

/// A transaction for reading: it is always rolled back. A transaction that is already running is left to its owner.
class [[nodiscard]] CTransaction {
public:
    /// Does nothing without a database.
    explicit CTransaction(ADatabase* database);
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    /// A failed rollback raises, unless another exception is already on its way.
    ~CTransaction() noexcept(false);

private:
    ADatabase* fDatabase = nullptr;
    int fExceptionsAtStart;
};

/// The numeric ISO 3166 code of the country that the host's database is set up for; Germany's when it does not tell.
int ReadCountryCode();

/// "en_GB" for the United Kingdom, "de" for any other country.
UnicodeString CountryCodeToLanguage(int code);

UnicodeString GetDatabaseLanguage();

} // namespace AW
