// The whole update, step by step, as the figures run it.
#include "bench/UpdateSteps.h"

#include "comm/ResultCodes.h"
#include "transfer/RomFile.h"

namespace
{

// One step on the port opened for it.
bool OnOpenPort(CComManager& link, const std::wstring& port, const std::function<int(CComManager&)>& step)
{
    // A failed open skips the step. Otherwise the port is closed after the step whatever it
    // returned, so the next step can open it again.
    if (link.OpenPort(port) != kResultOk)
    {
        return false;
    }
    const int result = step(link);
    link.ClosePort();
    return result == kResultOk;
}

int SendWebContent(CComManager& link)
{
    // Blocks go out from 1 until SendWebBlock fails or raises percent past 99; the first failure
    // code is returned, or kResultOk.
    int percent = 0;
    int result = kResultOk;
    for (std::uint16_t block = 1; result == kResultOk && percent <= 99; ++block)
    {
        result = link.SendWebBlock(block, percent);
    }
    return result;
}

} // namespace

stSimConfig UpdateConfig()
{
    stSimConfig config = DefaultSimConfig();
    config.update.forcedR = 100;
    config.update.restartSilenceMs = 0;
    config.web.challenge1 = 0x1234;
    config.web.challenge2 = 0xABCD;
    return config;
}

stLinkAreas ReadLinkAreas(const stBenchSetup& setup)
{
    CSimLine line(UpdateConfig(), setup, false);
    CComManager link;
    // The backup must fill both areas; an empty one fails the figure just as a failed read does.
    if (!OnOpenPort(link, line.Sim().PortName(), [](CComManager& open) { return open.BackupWLWR(); }) ||
        link.m_strBkupWL.empty() || link.m_strBkupWR.empty())
    {
        FailFigure("the word areas cannot be read");
    }
    return {link.m_strBkupWL, link.m_strBkupWR};
}

bool RunUpdate(const std::wstring& port, const stUpdatePayloads& payloads, const stLinkAreas& areas,
               const std::function<void()>& afterStep)
{
    CComManager link;
    // The areas are set by hand because this run has no backup step, yet its fourth step writes
    // them back.
    link.m_strBkupWL = areas.wl;
    link.m_strBkupWR = areas.wr;
    stPlcStatus status;
    const auto onOpenPort = [&](const std::function<int(CComManager&)>& work)
    { return OnOpenPort(link, port, work); };
    // Steps run in this order and the first failure stops the rest; afterStep runs only after a
    // success, which lets a caller mark where each step's frames end.
    const std::function<bool()> steps[] = {
        [&] { return onOpenPort([](CComManager& open) { return open.EnterFWUpdateMode(L"V4", L"04.40"); }); },
        [&]
        {
            return onOpenPort(
                [&](CComManager& open) {
                    return open.SendBinaryImage(static_cast<std::uint32_t>(payloads.image.size()),
                                                payloads.image.data());
                });
        },
        [&] { return onOpenPort([&](CComManager& open) { return open.ReadPlcInfo(status); }); },
        [&] { return onOpenPort([](CComManager& open) { return open.RestoreWLWR(); }); },
        // The work file is written before the port is opened for the web content.
        [&]
        {
            return WriteROMFile(static_cast<std::uint32_t>(payloads.archive.size()),
                                payloads.archive.data()) == kResultOk &&
                   onOpenPort(SendWebContent);
        },
    };
    for (const std::function<bool()>& step : steps)
    {
        if (!step())
        {
            return false;
        }
        afterStep();
    }
    // Success also needs the status read in the third step to report firmware version 0440.
    return status.FirmVer == L"0440";
}
