#pragma once

#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

namespace CVAPP {

/// The description of each of the tester's function codes.
using CFuncDscrMap = std::map<UnicodeString, UnicodeString>;

/// In the language of the host's database.
CFuncDscrMap ReadFunctionDescriptions();

/// Adds one step with one measured value to the report for each result. They are stored with the report.
void ImportMeasuredValues(ImportRun& run, HKRO::AwCTestReport& report, const CResultList& results,
                          const CFuncDscrMap& descriptions);

} // namespace CVAPP
