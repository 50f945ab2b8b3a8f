#pragma once

#include "devhost/database/connection.h"
#include "platform/data/data_set.h"

namespace DevHost {

/// The rows of a statement as they were when it was opened.
class Query : public TDataSet {
public:
    Query(Connection& database, std::string sql, Row parameters = {})
        : fDatabase(database), fSql(std::move(sql)), fParameters(std::move(parameters))
    {}

protected:
    void Load() override;

private:
    Connection& fDatabase;
    std::string fSql;
    Row fParameters;
};

} // namespace DevHost
