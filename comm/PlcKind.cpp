// The controller kind from what the status reads report.
#include "comm/PlcStatus.h"

int PlcKindOf(std::wstring_view unitType, std::wstring_view plcType)
{
    // Unit types "01" and "02" give V4 whatever the model code; the model code counts only under
    // unit type "00".
    if (unitType == L"01" || unitType == L"02")
    {
        return kPlcKindV4;
    }
    if (unitType != L"00")
    {
        return kPlcKindUnknown;
    }
    if (plcType == L"00" || plcType == L"01" || plcType == L"02")
    {
        return kPlcKindEarlyModel;
    }
    // Under unit type "00", model "09" gives LC, and any code not listed, "05" say, gives V3.
    return plcType == L"09" ? kPlcKindLC : kPlcKindV3;
}

int PlcKindOfError42(std::string_view detail, int currentKind)
{
    if (detail == "0000")
    {
        return kPlcKindLC;
    }
    if (detail == "0001")
    {
        return kPlcKindV4;
    }
    return currentKind;
}
