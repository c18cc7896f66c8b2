#pragma once
// What the status reads learn about the controller.
#include <string>
#include <string_view>

// The controller status record that the wizard frame holds.
struct stPlcStatus
{
    std::wstring PlcType;  // model code "00" to "09"
    std::wstring FirmVer;  // four version digits, "0440" for 4.40
    int RunFlag = 0;       // 1 while the controller runs its program
    std::wstring UnitType; // "00", "01" or "02"
};

// Block 01 of the controller's status: four settings and one text.
struct stPlcInfoEx
{
    int nInfo1 = 0;
    int nInfo2 = 0;
    int nInfo3 = 0;
    int nInfo4 = 0;
    std::wstring strInfo5;
};

// Controller kinds (CComManager::m_nPlcKind). The frame maps them to a target generation.
inline constexpr int kPlcKindUnknown = 0;
inline constexpr int kPlcKindLC = 1;
inline constexpr int kPlcKindEarlyModel = 2;
inline constexpr int kPlcKindV3 = 3;
inline constexpr int kPlcKindV4 = 4;

// The kind of a controller that answered the status read normally.
int PlcKindOf(std::wstring_view unitType, std::wstring_view plcType);
// The kind that the detail of error reply 42 names; kinds are known for "0000" and "0001" only,
// otherwise the current kind stays.
int PlcKindOfError42(std::string_view detail, int currentKind);
