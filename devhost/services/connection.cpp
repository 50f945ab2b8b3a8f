/*
 * Serves the database functions to the add-in. Each link becomes a peer with a transaction object
 * of its own, while all of them work on the host's one connection.
 */
#include "devhost/database/query.h"
#include "devhost/services/services.h"
#include "devhost/services/transaction.h"

namespace DevHost {
namespace {

struct ConnectionPeer : Peer {
    explicit ConnectionPeer(Connection& database) : OwnTransaction(database) {}

    Transaction OwnTransaction;
};

/// In Kalvoran this is a stored procedure.
void PublishCountry(Connection& database, int country)
{
    // A temporary view stays out of the database file. The old one is dropped first, since
    // creating it twice would fail; for country 276 the new one selects 276 AS CODE.
    database.ExecuteScript("DROP VIEW IF EXISTS temp.SP_GET_COUNTRY;"
                           "CREATE TEMP VIEW SP_GET_COUNTRY AS SELECT " +
                           std::to_string(country) + " AS CODE");
}

} // namespace

void ServeConnection(Host& host)
{
    using Database = Protocol::DatabaseBase;
    Connection& database = host.GetDatabase();

    ServeNewLink<Protocol::Database, ConnectionPeer>(host, std::ref(database));
    ServeDelLink<Database, ConnectionPeer>(host);

    PeerService<ConnectionPeer> service(host);
    service.Serve<Database::StartTransaction>([](ConnectionPeer& peer) { peer.OwnTransaction.Start(); });
    service.Serve<Database::Rollback>([](ConnectionPeer& peer) { peer.OwnTransaction.Rollback(); });
    service.Serve<Database::GetInTransaction>([&](ConnectionPeer&) { return database.InTransaction(); });
    service.Serve<Database::CreateQuery>([&](ConnectionPeer&, const UnicodeString& sql, bool) -> TDataSet* {
        // The country may change while the host runs, so the view is made anew before each query.
        PublishCountry(database, host.GetSettings().Country);
        return new Query(database, UTF8String(sql).c_str());
    });
}

} // namespace DevHost
