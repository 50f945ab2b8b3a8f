/*
 * Turns the rows of a tester's results into the items of a host test report, one item with one
 * value for each row. The function descriptions are read beforehand by ReadFunctionDescriptions
 * and handed to ImportMeasuredValues, which uses them for the item's text. The row's function code
 * then decides whether its value is written as a pass or fail or as a measurement with limits and
 * unit.
 */
#include "exchange/import/measured_values.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "exchange/host_text.h"

namespace CVAPP {

namespace {

constexpr const wchar_t* kFunctionCodes[] = {
    L"MSGOKF",   L"S3PFUNC",   L"MSG",      L"MANMW",      L"S3PRSL",    L"S3PRISO",   L"S3PUIL",    L"S3PIEL",
    L"S3PIDIFF", L"S3PUPRB",   L"S3PIPRB",  L"S3PIP",      L"S3PIPNAT",  L"S3PIEP",    L"S3PI",      L"S3PU",
    L"S3PP",     L"S3PUNPE",   L"S3PIDC",   L"S3PTEMP",    L"S3PICLAMP", L"S3PROT",    L"S3PUXCH",   L"S3PPOL",
    L"S3PRCDI",  L"S3PRCDT",   L"S3PRCDON", L"S3PRCDSTAT", L"S3PSNR",    L"S3PCDAT",   L"S3PDATTIM", L"S3PSFLG",
    L"S3PREL",   L"S3PPAT",    L"S3PCMD",   L"S3PUHV",     L"WAIT",      L"CLRMX",     L"LABEL",     L"SETVAR",
    L"SETVV",    L"SETFLTQRY", L"VARRES",   L"EVAVAR",     L"CNTR",      L"JUMP",      L"DJNZ",      L"CMPRES",
    L"CMPVAL",   L"CMPVAR",    L"CMPVV",    L"CMPPAR",     L"MSGYN",     L"CALL",      L"RETURN",    L"RMSGOKF",
    L"RMSG",     L"RMANMW",    L"PMSGYN",   L"PMSG",       L"PMSGOKF",   L"PMSGOKFDC", L"PMANMW",    L"S3PCAL",
    L"S3PCALM",  L"UDMMCAL",   L"DMM",      L"SRELAY",     L"SGPIB",     L"PRNT",      L"S3PFLSH",   L"EMPTY",
    L"SVIS",     L"SRSL",      L"SRISO",    L"SIDIFF",     L"SIPRB",     L"SRESET",    L"SUON",      L"SUXCHG",
    L"SSEND"};

// These numbers go into the host's record as they are, so they cannot be renumbered freely.
enum EValueType { kVT_Measured = 0, kVT_PassFail = 2 };

UnicodeString StepText(const CResult& result, const CFuncDscrMap& descriptions)
{
    // A code that is not in the map, or whose description is empty, stands for itself in the text.
    const auto described = descriptions.find(result.FunctionName);
    UnicodeString text =
        described == descriptions.end() || described->second.IsEmpty() ? result.FunctionName : described->second;
    // Empty parameters leave no gap: "S3PRSL" without a description, with "A", "" and "B", gives
    // "S3PRSL A B".
    for (const UnicodeString* parameter : {&result.Parameter1, &result.Parameter2, &result.Parameter3})
        if (!parameter->IsEmpty())
            text += L" " + *parameter;
    return text;
}

void WritePassFail(HKRO::AwCTestRslt& value, const CResult& result)
{
    value.SetValueType(kVT_PassFail);
    // With both limits at 1, a passed step's 1 lies within them and a failed step's 0 below.
    value.SetLimitMax(1);
    value.SetLimitMin(1);
    value.SetRsltValue(IsResultOk(result.OK) ? 1 : 0);
}

void WriteMeasurement(HKRO::AwCTestRslt& value, const CResult& result)
{
    value.SetValueType(kVT_Measured);
    // An empty limit is not set at all, so that a row without one does not get a limit made from
    // an empty text.
    if (!result.Max.IsEmpty())
        value.SetLimitMax(ParseMeasuredValue(result.Max).SignedValue());
    if (!result.Min.IsEmpty())
        value.SetLimitMin(ParseMeasuredValue(result.Min).SignedValue());
    const CValue measured = ParseMeasuredValue(result.Result);
    value.SetRsltValue(measured.Value);
    value.SetRsltPrefix(ToHostText(measured.Prefix));
    value.SetUnit(ToHostText(measured.Unit));
}

} // namespace

CFuncDscrMap ReadFunctionDescriptions()
{
    CFuncDscrMap descriptions;
    // Each code gets an entry, even one whose text is empty; StepText treats that like a missing
    // one.
    for (const wchar_t* code : kFunctionCodes)
        descriptions[code] = DatabaseText(L"dscr", code);
    return descriptions;
}

void ImportMeasuredValues(ImportRun& run, HKRO::AwCTestReport& report, const CResultList& results,
                          const CFuncDscrMap& descriptions)
{
    auto& steps = ImportRun::Required(report.GetTestReportItemList());
    for (const CResult& result : results) {
        // A record that cannot be created raises and ends the loop; the items of earlier rows stay
        // in the report's list, as nothing here removes them.
        auto& step = run.CreateOrRaise<HKRO::AwCTestReportItem>();
        steps.AddItem(&step);
        step.SetWsDscr(ToHostText(StepText(result, descriptions)));

        auto& value = run.CreateOrRaise<HKRO::AwCTestRslt>();
        ImportRun::Required(step.GetTestRsltList()).AddItem(&value);
        // The host's item number has 16 bits, so numbers up to 32767 keep their value.
        value.SetItemNo(static_cast<std::int16_t>(result.ResultNumber));
        if (result.FunctionName == L"MSGOKF" || result.FunctionName == L"S3PFUNC")
            WritePassFail(value, result);
        else
            WriteMeasurement(value, result);
        // The verdict is the tester's own, taken from the row's text and not worked out from value
        // and limits.
        value.SetTestRslt(StepResultFromText(result.OK));
    }
}

} // namespace CVAPP
