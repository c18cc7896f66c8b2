#pragma once
// A backend that stands in front of another one: selected in its place, it passes every call on,
// and a derived class changes only the calls it is about.
#include "platform/ui/Backend.h"

class ForwardingBackend : public UiBackend
{
  public:
    // Takes the place of `inner`, which must be the selected backend; no window may exist yet
    // (std::logic_error otherwise). `inner` is selected again when this goes.
    explicit ForwardingBackend(UiBackend& inner);
    ~ForwardingBackend() override;
    ForwardingBackend(const ForwardingBackend&) = delete;
    ForwardingBackend& operator=(const ForwardingBackend&) = delete;

    std::uint64_t NowMs() override { return m_inner.NowMs(); }
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override { m_inner.WaitForInput(deadlineMs); }
    void ShowMessageBox(MessageBoxRequest& box) override { m_inner.ShowMessageBox(box); }
    void CloseMessageBox(MessageBoxRequest& box) override { m_inner.CloseMessageBox(box); }
    void WindowChanged(HWND window, WindowChange change) override { m_inner.WindowChanged(window, change); }
    SIZE DialogBaseUnits(const std::wstring& fontName, int pointSize) override
    {
        return m_inner.DialogBaseUnits(fontName, pointSize);
    }
    SIZE TextExtent(HWND window, const std::wstring& text) override
    {
        return m_inner.TextExtent(window, text);
    }
    void OpenUrl(const std::wstring& url) override { m_inner.OpenUrl(url); }

  private:
    UiBackend& m_inner;
};
