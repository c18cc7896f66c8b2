#pragma once
// Drives the window model from a test as a user would, on the headless backend's virtual clock.
//
// Modeless windows: give input (Click, Select, Tick ...), then run the loop (RunUntilIdle,
// RunUntil, RunFor). Input is posted like real input, so it takes effect when the loop runs.
//
// A modal dialog: RunModal(dialog, script) runs `script` inside the dialog's own loop once the
// dialog is up; the script gives input and runs the loop with the same calls, and ends the dialog
// (or leaves it to end by itself):
//
//   HeadlessBackend ui;
//   HeadlessDriver driver(ui);
//   const INT_PTR result = driver.RunModal(dialog, [&] {
//       driver.Tick(driver.FindControl(IDC_CONFIRM), true);
//       driver.Click(driver.FindControl(IDOK));
//   });
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowState.h"

#include <cstdint>
#include <functional>
#include <string>

class HeadlessDriver
{
  public:
    // How far RunUntil lets the virtual clock run by default.
    static constexpr std::uint64_t kDefaultRunLimitMs = 60 * 60 * 1000;
    // How many messages one run may dispatch before it is taken for a message storm.
    static constexpr std::size_t kMessageLimit = 1'000'000;

    explicit HeadlessDriver(HeadlessBackend& backend) : m_backend(backend) {}

    // Finding windows (null when there is none).
    // The newest live dialog made from template `templateId`.
    HWND FindDialog(int templateId) const;
    // A live control with `id`: the first one on screen, else the first one at all.
    HWND FindControl(int id) const;
    HWND FindControl(HWND dialog, int id) const;

    // Reading any window's state. The window must be live.
    const WindowState& State(HWND window) const;
    bool IsOnScreen(HWND window) const;
    std::wstring Text(HWND window) const;
    int Check(HWND window) const;
    std::uint64_t NowMs() const { return m_backend.NowMs(); }

    // Input as a user gives it; false when the window cannot take it (hidden, disabled, inside a
    // disabled window, or of the wrong kind).
    bool Click(HWND control);
    // Clicks the box unless it already shows `ticked`.
    bool Tick(HWND checkBox, bool ticked);
    bool Select(HWND comboBox, const std::wstring& entry);
    bool PressKey(HWND topLevel, WPARAM virtualKey);
    bool CloseWindow(HWND topLevel);

    // Running the loop. RunUntilIdle dispatches what is waiting and leaves the clock alone;
    // RunUntil also lets virtual time pass (timers, box answers) until `done` holds, nothing can
    // happen any more, or `maxMs` have passed; RunFor lets exactly `ms` pass.
    std::size_t RunUntilIdle();
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxMs = kDefaultRunLimitMs);
    void RunFor(std::uint64_t ms);

    // Runs `dialog` modally with `script` as its first idle step; returns DoModal's result.
    INT_PTR RunModal(CDialog& dialog, std::function<void()> script);

  private:
    void CountMessage(std::size_t& count) const;

    HeadlessBackend& m_backend;
};
